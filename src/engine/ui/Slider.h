// A knob dragged along a track to choose a whole percentage, anchored at its centre.
#pragma once

#include "engine/gfx/SpriteFrame.h"
#include "engine/ui/Widget.h"

namespace engine {

class Slider : public Widget {
public:
    Slider();

    void setImages(const std::string& track, const std::string& fill, const std::string& knob);
    void setSlice(Insets borders) { borders_ = borders; }

    int percent() const { return percent_; }
    // Kept within 0 to 100. Only the player's changes are reported.
    void setPercent(int percent);
    void onChange(std::function<void(Slider& sender)> handler) { onChange_ = std::move(handler); }

protected:
    void touched(TouchEvent event, const Touch& touch) override;
    Rect touchArea() const override;
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    void slideTo(Vec2 world);

    Ref<SpriteFrame> track_;
    Ref<SpriteFrame> fill_;
    Ref<SpriteFrame> knob_;
    Insets borders_;
    int percent_ = 0;
    std::function<void(Slider&)> onChange_;
};

}  // namespace engine
