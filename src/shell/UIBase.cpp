/*
 * Takes a panel from a shrunken layout through its opening animation to the open state, and back
 * again on closing. The opened flag changes at the end of the opening and at the start of the
 * close, and presses and clicks count only in between. Every registered button reports to
 * allTouchEvent, which handles the press effect, the course step and the sound before buttonClick
 * gets its turn.
 */
#include "shell/UIBase.h"

#include "config/ShellLink.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "shell/NodeUtil.h"
#include "shell/PanelManager.h"
#include "shell/course/Context.h"
#include "shell/services/AudioResource.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr float kClosedScale = 0.1f;
constexpr float kPressShrink = 0.15f;
constexpr int kBackdropOpacity = 200;

}  // namespace

UIBase::UIBase(int panelId, std::string layoutPath) : layoutPath_(std::move(layoutPath)), panelId_(panelId) {}

UIBase::~UIBase() {
    // The manager holds plain pointers, so a panel destroyed without closeThis must still leave
    // its list. Erasing it a second time does nothing.
    PanelManager::sharedInstance()->erasePanel(this);
}

bool UIBase::init() {
    setPosition(windowSize().centre());
    if (layoutPath_.empty()) return true;

    root_ = make<Layout>(layoutPath_);
    addChild(root_);
    enableOutlineChildrens(*root_);
    addAllTouchEvent(*root_);
    root_->setScale(kClosedScale);
    return true;
}

void UIBase::onEnter() {
    // Without a layout nothing here marks the panel as open; a derived class has to do that
    // itself.
    if (!root_) return;
    root_->run(act::sequence(act::scaleTo(0.2f, 1), act::delay(0.1f), act::call([this] { openActionCallBack(); })));
}

void UIBase::openActionCallBack() {
    opened_ = true;
    PanelManager::sharedInstance()->pushPanel(this);
    openEnd();
}

void UIBase::openEnd() {
    resumeTrigger(this);
}

void UIBase::closeBtnClick() {
    // Calls a copy, so the function stays whole even if it replaces the stored callback or
    // destroys the panel.
    if (const auto close = closeCallback_) return close();
    // Cleared before the animation, so a second tap during its 0.4 seconds cannot start another
    // close.
    opened_ = false;
    if (!root_) return closeThis();
    root_->run(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 0), act::call([this] { closeThis(); })));
}

void UIBase::closeThis() {
    PanelManager::sharedInstance()->erasePanel(this);
    // This may release the last reference to the panel, so nothing after it touches a member.
    removeFromParent();
    shellLink().refreshRedDot();
}

void UIBase::addAllTouchEvent(Node& node) {
    node.forEachDescendant([this](Node& descendant) {
        auto* button = dynamic_cast<Button*>(&descendant);
        if (!button || dynamic_cast<SelfHandlingButton*>(button)) return;
        // A row may be lent on to another screen, so the handler does not count on the panel being there.
        button->onTouch([panel = Weak<UIBase>(refTo(this))](Widget& sender, TouchEvent event) {
            if (const auto alive = panel.lock()) alive->allTouchEvent(sender, event);
        });
        // Two buttons of the same name both keep their handlers, but only the later one can be
        // found by name.
        buttons_[button->name()] = refTo(button);
    });
}

void UIBase::registerButtonsAnew() {
    buttons_.clear();
    addAllTouchEvent(*root_);
}

void UIBase::allTouchEvent(Widget& sender, TouchEvent event) {
    auto* button = dynamic_cast<Button*>(&sender);
    if (!button || event == TouchEvent::Moved) return;

    if (event == TouchEvent::Began) {
        if (!opened_) return;
        // Works relative to the current scale, so a button laid out at 0.8 goes to 0.65 and
        // returns to 0.8.
        button->setScale(button->scale() - kPressShrink);
        heldDown_.push_back(button);
        return;
    }
    // Only what was shrunk grows back: the panel may have opened, or begun to close, while the finger was down.
    if (std::erase(heldDown_, button) > 0) button->setScale(button->scale() + kPressShrink);
    if (event == TouchEvent::Cancelled || !opened_) return;

    executeNext();
    const bool closes = button->name() == "closeBtn";
    playSound(closes ? "snd_closeBtn" : "snd_clickBtn");
    // The close button also reaches buttonClick, after its close has begun. The reference locked
    // in the touch handler keeps the panel alive until then, even if the close removed it.
    if (closes) closeBtnClick();
    buttonClick(*button, event);
}

std::vector<Button*> UIBase::buttons() const {
    std::vector<Button*> alive;
    for (const auto& [name, weak] : buttons_) {
        if (const auto button = weak.lock()) alive.push_back(button.get());
    }
    return alive;
}

Node* UIBase::getNodeByName(const std::string& name) {
    const auto found = buttons_.find(name);
    return found == buttons_.end() ? nullptr : found->second.lock().get();
}

void UIBase::executeBegin(Context_t* step) {
    // A step that waits for a button is moved on by the tap in allTouchEvent; the others move on
    // at once.
    if (step->execute != "click_btn") executeNext();
}

void UIBase::enableOutlineChildrens(Node& node) {
    ToolUtil::EnableOutlineChildrens(node);
}

Sprite& addPanelBackdrop(Node& parent) {
    Sprite& backdrop = parent.add<Sprite>(kPanelBackdrop);
    backdrop.setAnchor({0, 0});
    backdrop.setOpacity(kBackdropOpacity);
    // Only the width is compared: a picture at least as wide as the window keeps its own size.
    if (backdrop.size().width < windowSize().width) backdrop.setSize(windowSize());
    return backdrop;
}

void UIBase::setBlackBG(bool withPicture, int shadeOpacity) {
    const auto modalLayer = make<ColorLayer>(Color{0, 0, 0, static_cast<std::uint8_t>(shadeOpacity)});
    // The panel's origin lies at the window's centre, so in a window of 1280 by 720 the layer goes
    // to -640, -360 to cover it from corner to corner.
    modalLayer->setPosition(-windowSize().centre());
    if (withPicture) addPanelBackdrop(*modalLayer);
    addChild(modalLayer, -1);
    enableEvent();
}

void UIBase::enableEvent() {
    listenToTouches({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .swallows = true,
    });
}

void UIBase::setAnimForNode(Node& node, bool up) {
    const Vec2 bob{0, up ? 10 : -10};
    // The second move undoes the first, 10 points out in 0.4 seconds and back in 0.2, so the node
    // does not drift however long it bobs.
    node.run(act::forever(act::sequence(act::moveBy(0.4f, bob), act::moveBy(0.2f, -bob))));
}

}  // namespace pelmora
