// A touchable picture with an optional title, anchored at its centre.
#pragma once

#include "engine/gfx/SpriteFrame.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
public:
    Button();

    // Without pictures of their own the pressed and disabled states show the normal one. The button takes the
    // normal picture's size, unless `setSize` has fixed another.
    void setImages(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    void setSlice(Insets borders) { borders_ = borders; }
    void setSize(Size size) override;

    // The title is a child, made on first use and kept centred. It shrinks rather than spill over the button.
    Label& title();
    bool hasTitle() const { return title_ != nullptr; }
    void setTitle(std::string text);
    void setTitleOffset(Vec2 offset);

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    void placeTitle();

    Ref<SpriteFrame> normal_;
    Ref<SpriteFrame> pressed_;
    Ref<SpriteFrame> disabled_;
    Insets borders_;
    Ref<Label> title_;
    Vec2 titleOffset_{0, 0};
    bool sizeFixed_ = false;
};

}  // namespace engine
