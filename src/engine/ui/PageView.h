// Pages as large as the view, side by side. A drag settles on a page.
#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

class PageView : public ScrollView {
public:
    PageView();

    void setSize(Size size) override;
    void addPage(Ref<Node> page);
    int pageCount() const { return static_cast<int>(content().children().size()); }

    // The page it rests on or is gliding to, from 0.
    int currentPage() const { return currentPage_; }
    // Both clamp the index to the pages there are.
    void scrollToPage(int index);
    void jumpToPage(int index);

protected:
    void letGo(float speed) override;

private:
    void layOut();
    void turnTo(int index, float seconds);

    int currentPage_ = 0;
};

}  // namespace engine
