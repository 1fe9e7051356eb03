#include "screens/LayerPracticeDayDesc.h"

#include "engine/ui/ScrollView.h"
#include "shell/PanelManager.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kTitleTag = 10;
constexpr int kTextTag = 11;
constexpr int kViewTag = 150;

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
    view.setContentSize(body.size());
    body.setAnchor({0, 1});
    body.setPosition({0, view.content().size().height});
    // A text that fits has nothing to scroll, so a touch on it closes the popup like any other.
    if (view.maxOffset() <= 0) view.stopListeningToTouches();
}

}  // namespace pelmora
