/*
 * Switches a tab between two looks, each an image, a font size and a title colour, and announces
 * taps through a named custom event.
 */
#include "shell/widgets/UIShopBtn.h"

namespace pelmora {
using namespace engine;

Ref<UIShopBtn> UIShopBtn::create(std::string normalImage, float normalFontSize, std::string selectedImage,
                                 float selectedFontSize, std::string title, std::string eventName) {
    auto tab = make<UIShopBtn>();
    tab->normal_ = {std::move(normalImage), normalFontSize, kWhite};
    tab->selected_ = {std::move(selectedImage), selectedFontSize, kYellow};
    tab->eventName_ = std::move(eventName);
    tab->setTitle(std::move(title));
    tab->setButttonState(Normal);
    return tab;
}

void UIShopBtn::setButttonState(int state) {
    // Any value but Selected gives the normal look.
    const Look& look = state == Selected ? selected_ : normal_;
    setImages(look.image);
    title().setFontSize(look.fontSize);
    title().setColor(look.color);
}

void UIShopBtn::touched(TouchEvent event, const Touch& touch) {
    Button::touched(event, touch);
    if (event != TouchEvent::Ended) return;
    // The event goes out before the tab is selected, so a listener that sets the tabs back to
    // Normal while it handles the event still leaves this one selected.
    customEvents().post(eventName_, this);
    setButttonState(Selected);
}

}  // namespace pelmora
