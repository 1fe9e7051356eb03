/*
 * Draws a sliced picture chosen by state, with a title over it. New sizes, a new offset and the
 * title's own creation all pass through `placeTitle`, so the title sits at the centre plus its
 * offset in whatever order they come. The title works out its shrink whenever it is drawn or its
 * ink is measured, from the button's width at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

// The share of the button's width that its title may fill.
constexpr float kTitleRoom = 0.86f;

class Title : public Label {
public:
    Rect inkBox() const override { return fitting().apply(Label::inkBox()); }

protected:
    void draw(Renderer& renderer, const Paint& paint) override {
        Paint fitted = paint;
        // The shrink applies first, in the title's own space.
        fitted.transform = paint.transform * fitting();
        Label::draw(renderer, fitted);
    }

private:
    // Shrinks the title about its centre when it is wider than the button has room for.
    Transform fitting() const {
        const float room = parent() ? parent()->size().width * kTitleRoom : 0;
        if (room <= 0 || size().width <= room) return {};
        const float shrink = room / size().width;
        // In a button 200 wide the room is 172, so a title 215 wide shrinks by 0.8 and starts at
        // 107.5 * 0.2 = 21.5.
        return {{shrink, 0}, {0, shrink}, size().centre() * (1 - shrink)};
    }
};

}  // namespace

Button::Button() {
    setAnchor(kCentreAnchor);
    setTouchable(true);
}

void Button::setImages(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    normal_ = spriteFrames().picture(normal);
    pressed_ = spriteFrames().picture(pressed);
    disabled_ = spriteFrames().picture(disabled);
    if (sizeFixed_ || !normal_) return;
    // Goes past `Button::setSize`, which would mark the size as fixed and keep later pictures from
    // changing it.
    Widget::setSize(normal_->size);
    placeTitle();
}

void Button::setSize(Size size) {
    sizeFixed_ = true;
    Widget::setSize(size);
    placeTitle();
}

Label& Button::title() {
    if (!title_) {
        title_ = make<Title>();
        title_->setAlign(Align::Centre);
        addChild(title_);
        placeTitle();
    }
    return *title_;
}

void Button::setTitle(std::string text) {
    title().setText(std::move(text));
}

void Button::setTitleOffset(Vec2 offset) {
    titleOffset_ = offset;
    placeTitle();
}

void Button::placeTitle() {
    if (title_) title_->setPosition(size().centre() + titleOffset_);
}

void Button::draw(Renderer& renderer, const Paint& paint) {
    const SpriteFrame* look = !isEnabled() ? disabled_.get() : isPressed() ? pressed_.get() : nullptr;
    if (!look) look = normal_.get();
    if (look) renderer.drawSliced(*look, borders_, Rect::of({}, size()), paint);
}

}  // namespace engine
