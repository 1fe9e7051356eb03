// The base of every screen and panel: one layout, an opening and a closing animation, one protocol for all its
// buttons, and an optional modal backdrop.
#pragma once

#include <map>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "shell/PanelId.h"
#include "shell/course/TiroCourseTrigger.h"

namespace engine {
class Sprite;
}

namespace pelmora {

// The picture that lies dimmed behind a modal panel.
inline constexpr const char* kPanelBackdrop = "BigJPG/background.jpg";

// Adds that picture, dimmed, with its corner at the parent's origin and at least as wide as the window.
engine::Sprite& addPanelBackdrop(engine::Node& parent);

// Marks a button that answers its own taps, such as an item icon, so that panels leave it alone.
class SelfHandlingButton : public engine::Button {};

class UIBase : public engine::Node, public TiroCourseTrigger {
public:
    // Without a layout path there is no layout, no opening animation and no buttons.
    UIBase(int panelId, std::string layoutPath);
    ~UIBase() override;

    // Centres the panel in the window and loads its layout.
    bool init() override;

    // A button was released while the panel is open.
    virtual void buttonClick(engine::Button& /*sender*/, engine::TouchEvent /*event*/) {}
    // The touches that a modal panel keeps from what lies below it.
    virtual bool onTouchBegan(const engine::Touch&) { return true; }
    virtual void onTouchEnded(const engine::Touch&) {}
    // Starts the closing animation.
    virtual void closeBtnClick();
    // Leaves at once. Unless the call comes from one of the panel's own callbacks, this destroys it.
    virtual void closeThis();
    virtual void openEnd();
    // Receives the argument it was opened with.
    virtual void openLayer(int /*param*/) {}

    int getTriggerId() override { return panelId_; }
    void executeBegin(Context_t* step) override;
    engine::Node* getNodeByName(const std::string& name) override;

    int panelId() const { return panelId_; }
    // From the end of the opening animation until the close starts. Buttons react only then.
    bool isOpened() const { return opened_; }
    engine::Layout& root() const { return *root_; }

    // For a container that shows the panel inside itself: `close` then replaces the whole close.
    void setCloseCallback(std::function<void()> close) { closeCallback_ = std::move(close); }

    // Bobs a node up or down for ever.
    static void setAnimForNode(engine::Node& node, bool up);

protected:
    void onEnter() override;

    // Registers every button below a node; call it for rows added later.
    void addAllTouchEvent(engine::Node& node);
    // Forgets them all and registers the whole layout again, after buttons were renamed.
    void registerButtonsAnew();
    void allTouchEvent(engine::Widget& sender, engine::TouchEvent event);
    // The registered buttons that still exist, in name order, one to a name.
    std::vector<engine::Button*> buttons() const;
    static void enableOutlineChildrens(engine::Node& node);

    // Makes the panel modal, optionally over the backdrop picture and a black shade.
    void setBlackBG(bool withPicture, int shadeOpacity = 0);
    void enableEvent();

    void openActionCallBack();
    void setOpened(bool opened) { opened_ = opened; }
    void setPanelId(int panelId) { panelId_ = panelId; }

private:
    std::string layoutPath_;
    int panelId_;
    engine::Ref<engine::Layout> root_;
    std::map<std::string, engine::Weak<engine::Button>> buttons_;
    std::vector<const engine::Widget*> heldDown_;  // the buttons shrunk by a finger; only ever compared
    std::function<void()> closeCallback_;
    bool opened_ = false;
};

}  // namespace pelmora
