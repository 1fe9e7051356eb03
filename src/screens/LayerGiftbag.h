// The popup that offers one gift bag: its picture, with the buttons where the bag's data puts them. Closing it may
// bring up the next bag of its chain.
#pragma once

#include "engine/ui/Button.h"

namespace pelmora {

struct Giftbag_t;
struct GiftbagButton_t;

class LayerGiftbag : public engine::Node {
public:
    using CloseAction = std::function<void()>;

    // Shows the popup, which borrows the bag. Null when there is no bag or it has no picture.
    static LayerGiftbag* create(const Giftbag_t* bag, CloseAction closed = {});
    // The same for the offers that nobody asked for, which the server can switch off.
    static LayerGiftbag* OpenGift(const Giftbag_t* bag, CloseAction closed = {});

    LayerGiftbag(const Giftbag_t* bag, CloseAction closed) : bag_(bag), closeAction_(std::move(closed)) {}
    bool init() override;
    void close();

private:
    void addCloseButton();
    void addTitledButton(const char* name, const char* titleKey, engine::Vec2 corner, const GiftbagButton_t& place);
    // `corner` is one of the picture's, as -1 or 1 on each axis.
    void placeButton(engine::Button& button, engine::Vec2 corner, const GiftbagButton_t& place);

    void btnTouchEvent(engine::Widget& sender, engine::TouchEvent event, float restingScale);
    void buy();
    void leave();
    void offerNextBag() const;

    const Giftbag_t* bag_;
    CloseAction closeAction_;
    engine::Node* root_ = nullptr;
    engine::Size pictureSize_;
    bool closing_ = false;
};

}  // namespace pelmora
