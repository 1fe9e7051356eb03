#include "screens/LayerPracticeDayDesc.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "shell/PanelManager.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kTitleTag = 10;
constexpr int kTextTag = 11;
constexpr int kViewTag = 150;
constexpr float kTallestView = 300;
constexpr float kRoomAbove = 64;  // for the title plate, which hangs over the frame's top edge
constexpr float kRoomBelow = 36;
constexpr float kPlateDrop = 4;  // of the plate's centre below the frame's top edge

}  // namespace

LayerPracticeDayDesc& LayerPracticeDayDesc::show(const std::string& text) {
    const auto popup = create();
    popup->setDesc(text);
    PanelManager::sharedInstance()->addToPanelRoot(popup, PanelManager::kTipsZ);
    return *popup;
}

LayerPracticeDayDesc::LayerPracticeDayDesc() : UIBase(PanelId::Popup, "UINode/Community/nodechild/NodeSmDesc.csb") {}

bool LayerPracticeDayDesc::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    return true;
}

void LayerPracticeDayDesc::onTouchEnded(const Touch&) {
    if (isOpened()) closeBtnClick();
}

void LayerPracticeDayDesc::setTitle(const std::string& title) {
    root().need<Text>(kTitleTag).setText(title);
}

void LayerPracticeDayDesc::setDesc(const std::string& text) {
    auto& view = root().need<ScrollView>(kViewTag);
    Text& body = view.need<Text>(kTextTag);
    body.setText(text);
    body.setSize({view.size().width, 0});
    fitTo(body.size().height);
    view.setContentSize(body.size());
    body.setAnchor({0, 1});
    body.setPosition({0, view.content().size().height});
    // A text that fits has nothing to scroll, so a touch on it closes the popup like any other.
    if (view.maxOffset() <= 0) view.stopListeningToTouches();
}

// A short text gets a small frame; a long one scrolls in the tallest.
void LayerPracticeDayDesc::fitTo(float textHeight) {
    auto& view = root().need<ScrollView>(kViewTag);
    const float viewHeight = std::min(textHeight, kTallestView);
    const float height = viewHeight + kRoomAbove + kRoomBelow;
    const float top = height / 2;
    Node& frame = root().need("frame");
    frame.setSize({frame.size().width, height});
    frame.setPosition({0, 0});
    root().need("titlePlate").setPosition({0, top - kPlateDrop});
    root().need(kTitleTag).setPosition({0, top});
    view.setSize({view.size().width, viewHeight});
    view.setPosition({-view.size().width / 2, top - kRoomAbove - viewHeight});
}

}  // namespace pelmora
