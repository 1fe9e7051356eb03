/*
 * Hands tips to a column of floating messages and queues an icon for each item given with one. The
 * static push methods reach the current overlay through s_pInstance, which init sets. A repeating
 * timer then sends the queued icons, one at a time, to the place that the home screen names for
 * their item.
 */
#include "shell/tips/SceneLayerTop.h"

#include <utility>

#include "engine/scene/Stage.h"
#include "shell/MainScene.h"
#include "shell/widgets/ItemIcon.h"

namespace pelmora {
using namespace engine;

namespace {

// With all 20 showing, the next tip takes over the oldest one's slot.
constexpr int kTipCapacity = 20;
constexpr int kTipFontSize = 26;
constexpr float kTipSeconds = 2;
constexpr float kColumnBelowTop = 150;
constexpr int kColumnZ = 1;
// Checked only on ticks of about 0.1 seconds, so a queue really leaves about every 0.2 seconds:
// 0.1 is too early, 0.2 is enough.
constexpr float kSecondsBetweenIcons = 0.12f;

}  // namespace

SceneLayerTop::~SceneLayerTop() {
    // A newer overlay may have registered itself already, and its pointer must stay.
    if (s_pInstance == this) s_pInstance = nullptr;
}

bool SceneLayerTop::init() {
    s_pInstance = this;
    setName("SceneLayerTop");
    every("SceneLayerTop::_update", 0.1f, [this](float dt) { _update(dt); });
    const auto column = MdlTipmsg::create(kTipCapacity, "", kTipFontSize, kRed, kTipSeconds);
    column->setPosition({windowSize().width / 2, windowSize().height - kColumnBelowTop});
    // Over the icons flying from the window's centre, so that they never cross a tip's words.
    addChild(column, kColumnZ);
    // A plain pointer is enough, as the column is a child of this node.
    column_ = column.get();
    return true;
}

void SceneLayerTop::pushTipMsg(std::string text, const ItemConfig_t* item) {
    if (!s_pInstance) return;
    s_pInstance->column_->pushTipMsg(std::move(text));
    s_pInstance->_addItem(item);
}

void SceneLayerTop::pushTipMsg(Ref<RichText> text, const ItemConfig_t* item) {
    if (!s_pInstance) return;
    s_pInstance->column_->pushTipMsg(std::move(text));
    s_pInstance->_addItem(item);
}

void SceneLayerTop::pushTipMsg(const std::vector<TipPiece>& pieces, const ItemConfig_t* item) {
    const auto text = make<RichText>();
    for (const TipPiece& piece : pieces) text->append(MdlTipmsg::createRichElementText(piece.text, piece.color));
    pushTipMsg(text, item);
}

void SceneLayerTop::_addItem(const ItemConfig_t* item) {
    // Without the home screen there is no counter to fly to, so no icon is made.
    if (!item || !MainScene::s_pInstance) return;
    auto& icon = add<ItemIcon>();
    icon.setItemConfigID(item->ID);
    icon.setScale(ItemIcon::kSmallScale);
    icon.showOperationButtons = false;
    icon.setTouchable(false);  // or it would take the taps meant for the panel below
    icon.setPosition(windowSize().centre());
    if (waiting_.empty()) flyTimer_ = 1;  // the first leaves with the next tick
    waiting_.push_back(&icon);
}

void SceneLayerTop::_update(float dt) {
    if (!MainScene::s_pInstance) {
        // The queue is emptied before its icons go, so it keeps no pointers to removed nodes. The
        // empty check below then also guards the later use of the home screen.
        for (ItemIcon* icon : std::exchange(waiting_, {})) icon->removeFromParent();
    }
    if (waiting_.empty()) return;
    flyTimer_ += dt;
    if (flyTimer_ < kSecondsBetweenIcons) return;

    flyTimer_ = 0;
    // The newest icon leaves first.
    ItemIcon& icon = *waiting_.back();
    // Off the queue before it flies, because the icon removes itself on arrival.
    waiting_.pop_back();
    const Vec2 counter = MainScene::s_pInstance->getMoveItemPos(icon.itemId());
    icon.run(act::sequence(act::moveTo(0.3f, counter), act::removeSelf()));
}

}  // namespace pelmora
