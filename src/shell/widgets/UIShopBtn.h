// A shop's tab. A tap sends its custom event, which carries the tab as a UIShopBtn*, and then selects it.
#pragma once

#include "engine/ui/Button.h"

namespace pelmora {

class UIShopBtn : public engine::Button {
public:
    enum State { Normal = 1, Selected = 2 };

    static engine::Ref<UIShopBtn> create(std::string normalImage, float normalFontSize, std::string selectedImage,
                                         float selectedFontSize, std::string title, std::string eventName);
    void setButttonState(int state);

protected:
    void touched(engine::TouchEvent event, const engine::Touch& touch) override;

private:
    struct Look {
        std::string image;
        float fontSize = 0;
        engine::Color color;
    };

    Look normal_;
    Look selected_;
    std::string eventName_;
};

}  // namespace pelmora
