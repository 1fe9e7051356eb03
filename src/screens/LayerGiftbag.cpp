/*
 * Builds a gift bag popup from the bag's data and runs it until it is closed. init places the
 * picture and buttons, whose touches all go through btnTouchEvent to close, buy or tryHero. close
 * plays the shrinking animation, and its last step, leave, takes the popup down and may open
 * another for the next bag. closing_ blocks further input from the first close on.
 */
#include "screens/LayerGiftbag.h"

#include <utility>

#include "config/tables/GiftbagConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "screens/widgets/Offers.h"
#include "shell/PanelManager.h"
#include "shell/UIBase.h"
#include "shell/services/AudioResource.h"
#include "shell/services/TimeManager.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kFirstChargeBag = 99;
constexpr float kFullScale = 1;
constexpr float kPressShrink = 0.2f;
constexpr Size kButtonSize{100, 40};
constexpr float kTitleFontSize = 30;
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomRight{1, -1};
constexpr Vec2 kBottomLeft{-1, -1};

// Stops a bounce still under way and starts from a given scale, so quick presses can't add up to a
// wrong size.
void bounce(Node& button, float from, float to, float seconds) {
    button.stopAllActions();
    button.setScale(from);
    button.run(act::scaleTo(seconds, to, Ease::BounceInOut));
}

}  // namespace

LayerGiftbag* LayerGiftbag::create(const Giftbag_t* bag, CloseAction closed) {
    PanelManager& panels = *PanelManager::sharedInstance();
    // No popup is made without a panel root to hold it. When the result is null, `closed` is never
    // called, since only leave does that.
    const auto popup = panels.panelRoot() ? make<LayerGiftbag>(bag, std::move(closed)) : nullptr;
    if (popup) panels.addToPanelRoot(popup, PanelManager::kPanelZ);
    return popup.get();
}

LayerGiftbag* LayerGiftbag::OpenGift(const Giftbag_t* bag, CloseAction closed) {
    return TimeManager::sharedInstance()->giftOffersOn ? create(bag, std::move(closed)) : nullptr;
}

bool LayerGiftbag::init() {
    if (!bag_ || bag_->img.empty()) return false;
    setName("giftbag");
    addPanelBackdrop(*this);
    root_ = &add();
    root_->setName(bag_->img);
    root_->setPosition(windowSize().centre());
    Sprite& picture = root_->add<Sprite>();
    picture.setFrame(giftbagPicture(*bag_));
    pictureSize_ = picture.size();

    addCloseButton();
    addTitledButton("buyBtn", bag_->id == kFirstChargeBag ? "getfirstcharge" : "buy", kBottomRight, bag_->buyBtn);
    if (bag_->hero != 0) addTitledButton("demoBtn", "demo", kBottomLeft, bag_->demoBtn);

    root_->setScale(0.1f);
    root_->run(act::scaleTo(0.2f, kFullScale));
    // Taking and swallowing each touch keeps it from the panels beneath.
    listenToTouches({.began = [](const Touch&) { return true; }, .swallows = true});
    return true;
}

void LayerGiftbag::addCloseButton() {
    // Added before the button so that it is drawn behind it; it copies the button's place and
    // scale once those are set.
    Sprite& plate = root_->add<Sprite>("ui_close_bg.png");
    Button& button = root_->add<Button>();
    button.setName("closeBtn");
    button.setImages(resource("ui_close_btn"));
    placeButton(button, kTopRight, bag_->closeBtn);
    plate.setPosition(button.position());
    plate.setScale(button.scale());
}

void LayerGiftbag::addTitledButton(const char* name, const char* titleKey, Vec2 corner, const GiftbagButton_t& place) {
    Button& button = root_->add<Button>();
    button.setName(name);
    button.setImages(resource("ui_default_btn"), resource("ui_default_btn"), resource("ui_gray_btn"));
    // The size has to be set before placeButton, which works with it.
    button.setSize(kButtonSize);
    button.title().setFontSize(kTitleFontSize);
    button.title().setColor(kBlack);
    button.title().setOutline(kBlack, 1);
    button.setTitle(word(titleKey));
    placeButton(button, corner, place);
}

void LayerGiftbag::placeButton(Button& button, Vec2 corner, const GiftbagButton_t& place) {
    // Positions count from the picture's middle. For a 600 x 400 picture and a 100 x 40 button,
    // the corner (1, -1) gives (250, -180), which sets the button flush inside the bottom right;
    // the bag's own offset is added to that.
    button.setPosition(corner * (pictureSize_.centre() - button.size().centre()) + Vec2{place.x, place.y});
    button.setScale(place.scale);
    button.onTouch(
        [this, scale = place.scale](Widget& sender, TouchEvent event) { btnTouchEvent(sender, event, scale); });
}

void LayerGiftbag::btnTouchEvent(Widget& sender, TouchEvent event, float restingScale) {
    // Once closing has begun, a press during the 0.3 seconds of animation can't buy anything.
    if (event == TouchEvent::Moved || closing_) return;
    if (event == TouchEvent::Began) return bounce(sender, restingScale, restingScale - kPressShrink, 0.1f);
    bounce(sender, restingScale - kPressShrink, restingScale, 0.2f);
    // A cancelled touch gives the button its size back but triggers nothing.
    if (event == TouchEvent::Cancelled) return;

    const bool closes = sender.name() == "closeBtn";
    playSound(closes ? "snd_closeBtn" : "snd_clickBtn");
    if (closes) {
        close();
    } else if (sender.name() == "buyBtn") {
        buy();
    } else {
        tryHero(bag_->hero);
    }
}

// A shortage leaves the offer up, beneath the guide to what is missing.
void LayerGiftbag::buy() {
    if (takeGiftbag(*bag_) || bag_->isGetbag()) close();
}

void LayerGiftbag::close() {
    // Makes a second call harmless, so leave runs once per popup.
    if (std::exchange(closing_, true)) return;
    root_->run(
        act::sequence(act::scaleTo(0.2f, kFullScale + 0.2f), act::scaleTo(0.1f, 0), act::call([this] { leave(); })));
}

void LayerGiftbag::leave() {
    if (closeAction_) closeAction_();
    root_->removeAllChildren();
    removeFromParent();
    // Comes before offerNextBag, because the next popup fetches its own picture while it is being
    // created.
    dropGiftbagPictures();
    offerNextBag();
}

// The position is kept in the bag, so it outlasts the popup. With a chain of two, the first close
// of this bag offers entry 0, the second entry 1, and the third offers nothing and starts over at
// 0. An entry already taken uses up its turn without a popup.
void LayerGiftbag::offerNextBag() const {
    if (!bag_->next || bag_->chainPosition >= bag_->chain.size()) {
        bag_->chainPosition = 0;
        return;
    }
    const Giftbag_t& following = bag_->chain[bag_->chainPosition++];
    if (!following.isGetbag()) create(&following);
}

}  // namespace pelmora
