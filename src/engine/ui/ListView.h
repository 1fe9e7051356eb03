// A scroll view that lines its items up along its axis, centred across it.
#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

class ListView : public ScrollView {
public:
    const std::vector<Ref<Node>>& items() const { return items_; }
    void addItem(Ref<Node> item);
    void removeAllItems();
    void setGap(float gap);
    void setSize(Size size) override;

    // Lines the items up again after their sizes or visibility changed. Hidden items take no room.
    void layOut();
    // Brings the item as near to the middle as the ends allow.
    void centreOnItem(int index, float seconds = 0);

private:
    std::vector<Ref<Node>> items_;
    float gap_ = 0;
};

}  // namespace engine
