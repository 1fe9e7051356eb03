/*
 * Places its visible items one after another from the top or the left. `layOut` sets the content's
 * size first, then positions the items within the size the scroll view settled on, which may be
 * larger. Adding, clearing, a new gap and a new size all end there.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <utility>

namespace engine {

void ListView::addItem(Ref<Node> item) {
    if (!item) return;
    content().addChild(item);
    items_.push_back(std::move(item));
    layOut();
}

void ListView::removeAllItems() {
    for (const Ref<Node>& item : std::exchange(items_, {})) item->removeFromParent();
    layOut();
}

void ListView::setGap(float gap) {
    gap_ = gap;
    layOut();
}

void ListView::setSize(Size size) {
    ScrollView::setSize(size);
    layOut();
}

void ListView::layOut() {
    // Forgets items that have since been taken out of the content.
    std::erase_if(items_, [this](const Ref<Node>& item) { return item->parent() != &content(); });

    // Makes one gap fewer than items: lengths 40 and 60 with gap 10 give -10 + 50 + 70 = 110.
    float total = -gap_;
    for (const Ref<Node>& item : items_) {
        if (item->visible()) total += lengthOf(item->box().size()) + gap_;
    }
    const bool vertical = axis() == Axis::Vertical;
    setContentSize(vertical ? Size{0, total} : Size{total, 0});

    const Size whole = content().size();
    float start = 0;
    for (const Ref<Node>& item : items_) {
        if (!item->visible()) continue;
        const Rect box = item->box();
        const float middle = start + lengthOf(box.size()) / 2;
        const Vec2 centre = vertical ? Vec2{whole.width / 2, whole.height - middle} : Vec2{middle, whole.height / 2};
        // Shifting by the distance between centres works for any anchor.
        item->setPosition(item->position() + centre - box.centre());
        start += lengthOf(box.size()) + gap_;
    }
}

void ListView::centreOnItem(int index, float seconds) {
    if (index < 0 || index >= std::ssize(items_)) return;
    const Vec2 centre = items_[index]->box().centre();
    const float fromStart = axis() == Axis::Vertical ? content().size().height - centre.y : centre.x;
    // In a view 200 long, an item centred at 250 asks for offset 150.
    scrollToOffset(fromStart - lengthOf(size()) / 2, seconds);
}

}  // namespace engine
