/*
 * Switches a button's pair of child marks and starts or releases the red dot animation on a node,
 * keeping no state of its own.
 */
#include "screens/widgets/Marks.h"

#include "shell/MainScene.h"

namespace pelmora {
using namespace engine;

void showSelected(Node& button, bool selected) {
    button.need("select").setVisible(selected);
    button.need("unselect").setVisible(!selected);
}

void showRedDot(Node& node, bool shown, Vec2 offset) {
    if (shown) {
        MainScene::createAni(node, true, offset, 1);
    } else {
        MainScene::releaseAni(node);
    }
}

}  // namespace pelmora
