/*
 * Passes requests from the layers below to the parts of the shell that answer them, and keeps no
 * state of its own. Refreshes for the home screen are dropped while there is none, whereas tips,
 * panels and purchases go to their own services whatever screen is up.
 */
#include "shell/GameShellLink.h"

#include "shell/MainScene.h"
#include "shell/PanelManager.h"
#include "shell/ScreenTable.h"
#include "shell/course/TiroCourse.h"
#include "shell/services/SDKManager.h"
#include "shell/services/TimeManager.h"
#include "shell/tips/SceneLayerTop.h"

namespace pelmora {

void GameShellLink::showTip(const std::string& text) {
    SceneLayerTop::pushTipMsg(text);
}

void GameShellLink::showRichTip(const std::vector<TipPiece>& pieces, const ItemConfig_t* item) {
    SceneLayerTop::pushTipMsg(pieces, item);
}

void GameShellLink::openPanel(int panelId, int param) {
    PanelManager::sharedInstance()->openPanel(panelId, param);
}

void GameShellLink::offerGiftbag(const Giftbag_t& bag) {
    screenTable().showGiftbag(&bag);
}

void GameShellLink::refreshRedDot() {
    // The pointer is set late in MainScene::init(), so a refresh that arrives earlier is skipped;
    // init() does its own.
    if (MainScene::s_pInstance) MainScene::s_pInstance->refreshRedDot();
}

void GameShellLink::refreshNetwork() {
    if (MainScene::s_pInstance) MainScene::s_pInstance->refreshNetwork();
}

std::optional<std::time_t> GameShellLink::serverTime() const {
    const TimeManager& clock = *TimeManager::sharedInstance();
    // Empty until the clock has the server's time, so a caller can tell an unknown time from a
    // real one.
    return clock.isGetServerTime() ? std::optional<std::time_t>(clock.getServerTime()) : std::nullopt;
}

bool GameShellLink::isCourseRunning() const {
    return TiroCourse::s_tiroCourse != nullptr;
}

std::string GameShellLink::localVersionName() const {
    return SDKManager::getInstance()->getLocalVersionName();
}

void GameShellLink::reportPurchase(int itemId, int count, int crystals) {
    SDKManager::getInstance()->onPurchase(std::to_string(itemId), std::to_string(count), std::to_string(crystals));
}

}  // namespace pelmora
