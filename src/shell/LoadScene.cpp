/*
 * Waits for the save, then lets the player start, either in the course's battle or on the home
 * screen. init() hides the start button and turns updates on; update() polls the database, shows
 * the button once and turns itself off. Meanwhile a version query settles whether gift offers are
 * on.
 */
#include "shell/LoadScene.h"

#include <rapidjson/document.h>

#include "config/ShellLink.h"
#include "db/LocalDBManager.h"
#include "shell/GameManager.h"
#include "shell/course/TiroCourse.h"
#include "shell/services/AudioResource.h"
#include "shell/services/HttpLoading.h"
#include "shell/services/SDKManager.h"
#include "shell/services/ServerProtocol.h"
#include "shell/services/TimeManager.h"

namespace pelmora {
using namespace engine;

LoadScene::LoadScene() : UIBase(PanelId::Load, "UINode/Community/LoadScene.csb") {}

bool LoadScene::init() {
    if (!UIBase::init()) return false;
    setName("LoadScene");
    setUpdating(true);
    AudioResource::shareAudioResource()->playBgSound("mp3/background");
    root().setScale(1);
    root().timeline().playFromStart(Loop::Yes);
    root().need("gameBtn").setVisible(false);
    openActionCallBack();
    // The result is unused; the call makes sure that the time service exists.
    TimeManager::sharedInstance();
    callVersion();
    return true;
}

void LoadScene::update(float) {
    if (!LocalDBManager::sharedInstance()->isLoaded()) return;
    root().need("gameBtn").setVisible(true);
    setUpdating(false);
    SDKManager::getInstance()->gameIsLoaded();
}

void LoadScene::buttonClick(Button& sender, TouchEvent) {
    if (sender.name() != "gameBtn") return;
    GameManager& game = *GameManager::sharedInstance();
    // Noted before the course may start, so that only a course begun by this tap is executed here.
    const bool wasRunning = TiroCourse::s_tiroCourse != nullptr;
    game.tiroCourse();
    if (TiroCourse* course = TiroCourse::s_tiroCourse; course && !wasRunning) {
        course->execute();
        // The course has already switched to its battle, and going on would replace it with the
        // home screen. If no battle could be built the flag is false and the home screen follows.
        // This screen may be gone after execute(), so only locals are used from there on.
        if (course->currentTiro() && course->currentTiro()->execute == "battle" && game.battleIsCurrent) return;
    }
    game.replaceScene(KSceneType::Main);
}

void LoadScene::callVersion() {
    const std::string version = SDKManager::getInstance()->getLocalVersionName();
    if (version == kVersionWithoutOffers) TimeManager::sharedInstance()->giftOffersOn = false;
    HttpLoading::create()->setParames(version_callback, "version_gift", "version=" + version);
}

// Static, so the answer may arrive after this screen has been removed. Only a JSON true turns the
// offers on; a 1 or a string counts as off.
void LoadScene::version_callback(const rapidjson::Value& data) {
    TimeManager::sharedInstance()->giftOffersOn = server::member(data, "result").IsTrue();
}

}  // namespace pelmora
