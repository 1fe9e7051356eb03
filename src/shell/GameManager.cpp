/*
 * Builds one scene with a screen layer and a top layer, and refills the screen layer each time the
 * game changes screens. init() loads the shared pictures, runSceneLoad() makes the layers, and
 * replaceScene() returns null until they exist. A switch empties the layer, frees unused resources
 * and only then builds the next screen. When the scene leaves the stage it calls exit(), which
 * clears the layer pointers again.
 */
#include "shell/GameManager.h"

#include "config/DataFile.h"
#include "config/tables/ResourcesConfig.h"
#include "engine/core/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"
#include "shell/LoadScene.h"
#include "shell/MainScene.h"
#include "shell/PanelManager.h"
#include "shell/ScreenTable.h"
#include "shell/UIAnimationCache.h"
#include "shell/UIBase.h"
#include "shell/course/TiroCourse.h"
#include "shell/tips/SceneLayerTop.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kTopLayerZ = 1000;
constexpr int kCourseTag = 1000;
constexpr int kCourseZ = 10000;
constexpr int kRippleZ = 1000000;
constexpr int kRipplePriority = -1;
constexpr const char* kRipplePicture = "effectPlist/effect_dianji.png";

struct SharedSheet {
    const char* key;
    const char* probeFrame;  // proves that the sheet loaded
};

constexpr SharedSheet kSharedSheets[] = {
    {"cobattle_plist", "cobattle1.png"},     {"effect_ui_plist", "effect_dizzy1.png"},
    {"head_png_plist", "head_png_0001.png"}, {"item_color_png_plist", "item_color_00.png"},
    {"item_png_plist", "item_VIP_001.png"},  {"main_ui_plist", "main_icon_1.png"},
    {"ui_public_plist", "ui_a.png"},
};

class GameScene : public Node {
    void onExit() override { GameManager::sharedInstance()->exit(); }
};

// Null when the record names no battle.
Ref<Node> createBattle(const CopyCheckPoint_t& record) {
    constexpr int kLevelWithoutBattles = 4;
    const ScreenTable::CreateBattle* create = nullptr;
    if (record.level == kSpecialLevel && record.chapter == kSpecialChapter) {
        create = findRecord(screenTable().specialBattles, static_cast<SpecialBattle>(record.ID));
    } else if (record.level != kSpecialLevel && record.level != kLevelWithoutBattles) {
        create = &screenTable().campaignBattle;
    }
    // Null covers two cases: no entry was chosen, or the chosen entry holds an empty function.
    return create && *create ? (*create)(record.level, record.chapter, record.ID) : nullptr;
}

void addTipsOverlay(Node& topLayer) {
    constexpr int kTipsTag = 1;
    // The tag check allows this to be called for each new home screen without adding a second
    // overlay.
    if (!topLayer.child(kTipsTag)) topLayer.add<SceneLayerTop>().setTag(kTipsTag);
}

// Layouts hold frames and frames hold textures, so this order frees them all in one pass.
void purgeUnusedResources() {
    logInfo("GameManager::replaceScene 13");
    layouts::purge();
    logInfo("GameManager::replaceScene 14");
    spriteFrames().purgeUnused();
    logInfo("GameManager::replaceScene 15");
    textures().purgeUnused();
}

}  // namespace

GameManager::~GameManager() {
    UIAnimationCache::destoyInstance();
}

bool GameManager::init() {
    for (const auto& [key, probeFrame] : kSharedSheets) {
        spriteFrames().addSheet(resource(key));
        // The probe frame leads to the sheet's texture, whose frames are pinned against the purge
        // at each screen switch. A sheet whose probe is not found is passed over.
        if (const auto probe = spriteFrames().find(resource(probeFrame))) spriteFrames().pinFramesOf(*probe->texture);
    }
    UIAnimationCache::createInstance()->beginSpace("default");
    UIAnimationCache::createInstance()->registerAni("effect_level");
    textures().load(kRipplePicture);
    panelBackdrop_ = textures().load(kPanelBackdrop);
    return true;
}

void GameManager::runSceneLoad() {
    const auto scene = make<GameScene>();
    rootNode = &scene->add();
    sceneLayer = &rootNode->add();
    topLayer = &rootNode->add();
    topLayer->setZ(kTopLayerZ);
    // Set before any screen is built, because a screen may add to the panel root while it
    // initialises, as MainScene does with its status bars.
    PanelManager::sharedInstance()->setPanelRoot(refTo(sceneLayer));
    sceneLayer->addChild(createScreen(KSceneType::Load, nullptr));
    addTipsOverlay(*topLayer);

    rippleListener_ = stage().touches().addFixedListener(
        kRipplePriority, {.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                          .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                          .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); }});

    // A fade needs a scene to leave, such as the one that holds LogoScene.
    if (stage().scene()) {
        stage().fadeToScene(scene, 0.5f);
    } else {
        stage().runScene(scene);
    }
}

Node* GameManager::replaceScene(KSceneType type, const CopyCheckPoint_t* record) {
    logInfo("GameManager::replaceScene 1");
    if (!sceneLayer) return nullptr;

    logInfo("GameManager::replaceScene 11");
    PanelManager::sharedInstance()->clearPanels();
    sceneLayer->removeAllChildren();
    logInfo("GameManager::replaceScene 12");
    sceneLayer->stopAllActions();
    // Has to follow the removal of the old screen, whose pictures would otherwise still count as
    // used.
    purgeUnusedResources();
    // Only the battle branch of createScreen() sets this, so without the reset the ripples would
    // stay off after a battle.
    battleIsCurrent = false;

    logInfo("GameManager::replaceScene 2");
    const Ref<Node> screen = createScreen(type, record);
    logInfo("GameManager::replaceScene 3");
    sceneLayer->addChild(screen, 0);
    // The old screen is gone, and so is what the new one needed only while it was built.
    returnSpareMemorySoon();
    logInfo("GameManager::replaceScene 4");
    // A screen without a parent by now was taken out again while it was being added. The caller
    // then gets null instead of a pointer that dies with the local reference.
    return screen && screen->parent() ? screen.get() : nullptr;
}

Ref<Node> GameManager::createScreen(KSceneType type, const CopyCheckPoint_t* record) {
    if (type == KSceneType::Load) return LoadScene::create();
    if (type == KSceneType::Main) {
        addTipsOverlay(*topLayer);
        return MainScene::create(record);
    }
    if (type != KSceneType::Battle) return nullptr;

    Ref<Node> battle = record ? createBattle(*record) : nullptr;
    // Stays false when no battle could be built, so the home screen shown instead has its ripples.
    battleIsCurrent = battle != nullptr;
    if (battle) return battle;
    if (record) logError("no battle for stage %d-%d-%d", record->level, record->chapter, record->ID);
    if (!record) logError("no battle without a stage record");
    // Recurses only once, since the home screen is handled above. The record is dropped because no
    // battle was fought.
    return createScreen(KSceneType::Main, nullptr);
}

// The course lives in the top layer, so replaceScene() does not remove it when it changes the
// screen under it.
void GameManager::tiroCourse() {
    if (TiroCourse::s_tiroCourse) return;
    const auto course = TiroCourse::create();
    if (course) course->setTag(kCourseTag);
    topLayer->addChild(course, kCourseZ);
}

void GameManager::exit() {
    // The release handler adds to topLayer, so it is cancelled before that pointer is cleared.
    rippleListener_.cancel();
    rootNode = topLayer = sceneLayer = nullptr;
    panelBackdrop_ = nullptr;
    layouts::purge();
    spriteFrames().clear();
    textures().clear();
}

void GameManager::onTouchEnded(const Touch& touch) {
    if (battleIsCurrent) return;
    const auto ripple = make<Sprite>(kRipplePicture);
    ripple->setScale(0.1f);
    ripple->setPosition(touch.location);
    // Each ripple grows for 0.5 seconds, fades for 0.35 and removes itself, so quick taps can
    // overlap without any bookkeeping.
    ripple->run(act::sequence(act::scaleTo(0.5f, 0.6f), act::fadeTo(0.35f, 10), act::removeSelf()));
    topLayer->addChild(ripple, kRippleZ);
}

}  // namespace pelmora
