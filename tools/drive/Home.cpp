// Commands that arrange the home screen and the player's belongings.
#include "config/tables/CopyConfig.h"
#include "config/tables/ItemConfig.h"
#include "db/Bag.h"
#include "db/LocalDBManager.h"
#include "db/records/DBItem.h"
#include "db/records/DBPoint.h"
#include "db/records/DBUser.h"
#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "engine/scene/Stage.h"
#include "shell/GameManager.h"
#include "shell/MainScene.h"
#include "shell/PanelManager.h"
#include "shell/course/TiroCourse.h"
#include "shell/widgets/UIPackageManager.h"

using namespace pelmora;

namespace drive {
namespace {

// Gets to the home screen from wherever the game has come to. It first waits until a scene layer
// exists, no fade is running and the tables are loaded, as the steps after that use the player's
// records and replace the scene.
void goHome(Driver& driver, const Arguments&) {
    GameManager& game = *GameManager::sharedInstance();
    const auto hasStarted = [&] {
        return game.sceneLayer && !engine::stage().isFading() && LocalDBManager::sharedInstance()->isLoaded();
    };
    if (!driver.stepUntil(hasStarted)) throw Error("the game has not started");
    // A running course is taken away as well as recorded as finished: the record alone would leave
    // the present course node in place.
    if (TiroCourse::s_tiroCourse) TiroCourse::s_tiroCourse->removeFromParent();
    DBUser::sharedInstance()->setTiroId(std::to_string(TiroCourse::kFinished));
    MainScene::s_bFirstIn = false;
    game.replaceScene(KSceneType::Main);
    // The instance is tested first, because it can be null while the scene is being replaced.
    if (!driver.stepUntil([] { return MainScene::s_pInstance && MainScene::s_pInstance->isOpened(); })) {
        throw Error("the home screen did not open");
    }
}

void give(Driver&, const Arguments& arguments) {
    // Checked up front, so that an unknown item gives a clear failure and nothing is added.
    if (!ItemConfig::sharedInstance()->getItemConfig(arguments.number(0))) throw Error("there is no such item");
    // Any third word asks for the tip; its spelling is not looked at.
    addItemToBag(arguments.number(0), arguments.number(1), arguments.count() > 2);
}

void open(Driver& driver, const Arguments& arguments) {
    // Held weakly, because the panel may close and be freed during the steps below. The wait then
    // ends instead of touching a dead node.
    const engine::Weak<UIBase> panel =
        engine::refTo(PanelManager::sharedInstance()->openPanel(arguments.number(0), arguments.number(1, 0)));
    driver.stepUntil([&] { return panel.expired() || panel.lock()->isOpened(); });
}

void showBag(Driver&, const Arguments& arguments) {
    // The grid is hung on the home screen's own node, so this needs `home` or the like to have run
    // before.
    if (!MainScene::s_pInstance) throw Error("the home screen is not showing");
    UIPackageManager& lender = *UIPackageManager::getInstance();
    engine::Node& holder = MainScene::s_pInstance->add();
    holder.setPosition({-180, -180});
    lender.setPushNode(holder, nullptr);
    lender.package().heroId = arguments.number(0);
    const auto kind = static_cast<kItemType>(arguments.number(1));
    lender.package().setItems(DBItem::sharedInstance()->getPackageItems(arguments.number(0), kind), [](int, auto&) {});
}

// Walks the stages in order, with the point changing fastest and the level slowest. For "cleared 1
// 2 3" it records all of chapter 1 on level 1, then points 1 to 3 of chapter 2, and stops.
void markCleared(Driver&, const Arguments& arguments) {
    constexpr int kAllStars = 3;
    // All three are read before the first record is written, so a word that is not a number
    // changes nothing.
    const std::array last{arguments.number(0), arguments.number(1), arguments.number(2)};
    CopyCheckPoint_t stage;
    for (stage.level = 1; stage.level <= kDifficultyCount; ++stage.level) {
        for (stage.chapter = 1; stage.chapter <= kChapterCount; ++stage.chapter) {
            for (stage.ID = 1; stage.ID <= kStagesPerChapter; ++stage.ID) {
                DBPoint::sharedInstance()->setPointStar(&stage, kAllStars);
                // Compared after recording, so the named stage is itself included.
                if (last == std::array{stage.level, stage.chapter, stage.ID}) return;
            }
        }
    }
    // Reached when no stage matched, for example with a chapter of 0, since counting starts at 1.
    throw Error("there is no such campaign stage");
}

// A panel counts as opening until it says that it is opened; a node that is not a `UIBase` never
// does.
const OpeningCheck panelIsOpening([](engine::Node& node) {
    const auto* panel = dynamic_cast<const UIBase*>(&node);
    return panel && !panel->isOpened();
});

const Commands commands{
    {"home", "set-up: marks the course finished and shows the home screen with nothing over it", goHome},
    {"give ITEM N [tips]", "set-up: adds to the bag or wallet, with its tip when asked", give},
    {"open PANEL [ARG]", "set-up: opens a panel as its button would, locks included", open},
    {"bag HERO KIND", "set-up: shows the bag grid alone on the home screen; 1 is props, 2 equipment", showBag},
    {"cleared LEVEL CHAPTER POINT", "set-up: records every campaign stage up to that one as won", markCleared},
};

}  // namespace
}  // namespace drive
