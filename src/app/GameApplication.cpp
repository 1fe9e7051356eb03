/*
 * Brings the game up and takes it down for its host, and passes key, pause and quit events on to
 * the parts that handle them. Starting opens the save first, then hooks the end of every step,
 * links the shell to the game and shows the logo scene. The destructor undoes the hook and the
 * scene before it frees the shared managers they use.
 */
#include "app/GameApplication.h"

#include <algorithm>

#include "app/Screens.h"
#include "config/tables/LanguageConfig.h"
#include "db/LocalDBManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Stage.h"
#include "shell/GameManager.h"
#include "shell/GameShellLink.h"
#include "shell/LogoScene.h"
#include "shell/services/AudioResource.h"
#include "shell/services/ServerProtocol.h"
#include "shell/services/TimeManager.h"
#include "shell/widgets/UIPackageManager.h"

namespace pelmora {
using namespace engine;
namespace {

constexpr float kDesignHeight = 640;
constexpr float kLeastDesignWidth = 960;

Size designSizeFor(Size frame) {
    // The height stays 640 and the width follows the frame's shape: 1280x640 gives 1280, while
    // 1024x768 would give 853 and is raised to 960.
    return {std::max(kLeastDesignWidth, kDesignHeight * frame.width / frame.height), kDesignHeight};
}

}  // namespace

GameApplication::~GameApplication() {
    // The hook holds this object's address and calls the save, so it goes before either does.
    stage().setAfterStep(nullptr);
    stage().runScene(nullptr);
    setShellLink(nullptr);
    UIPackageManager::deleteInstance();
    TimeManager::purgeInstance();
    GameManager::purgeInstance();
    LocalDBManager::purgeInstance();
}

Failure GameApplication::start(Size framePixels) {
    stage().setWindowSize(designSizeFor(framePixels));
    if (const std::string& error = LocalDBManager::sharedInstance()->startupError(); !error.empty()) return error;
    // What one step of the game changes reaches the save as one.
    stage().setAfterStep([this] {
        // The save closes the step before the quit guard looks, since the guard may flush it.
        LocalDBManager::sharedInstance()->endStep();
        quitGuard_.afterStep();
    });
    // Static, because the shell keeps using its address after this method returns.
    static GameShellLink link;
    setShellLink(&link);
    layouts::setWordLookup(word);
    http::setResponder(server::answerLocally);
    registerScreens();
    GameManager::sharedInstance();
    AudioResource::shareAudioResource();
    stage().runScene(LogoScene::create());
    return {};
}

void GameApplication::enterBackground() {
    audio::pauseMusic();
}

void GameApplication::enterForeground() {
    audio::resumeMusic();
}

void GameApplication::keyChanged(std::string_view key, bool down) {
    keys_.keyChanged(key, down);
}

bool GameApplication::mayEnd() {
    return quitGuard_.mayEnd();
}

void GameApplication::mustEnd() {
    quitGuard_.mustEnd();
}

}  // namespace pelmora
