/*
 * Puts a hidden logo layout on the stage and uses it to run the action that starts the game scene.
 */
#include "shell/LogoScene.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"
#include "shell/GameManager.h"
#include "shell/NodeUtil.h"

namespace pelmora {
using namespace engine;

Ref<Node> LogoScene::create() {
    auto scene = make<Node>();
    scene->add<LogoScene>();
    return scene;
}

bool LogoScene::init() {
    setPosition(windowSize().centre());
    Layout& logo = add<Layout>("UINode/Community/logoScene.csb");
    ToolUtil::EnableOutlineChildrens(logo);
    logo.setOpacity(20);
    logo.setVisible(false);
    // Even a delay of zero moves the call out of init(), so the scenes do not change while this
    // one is still being built.
    logo.run(act::sequence(act::delay(0), act::call([] { GameManager::sharedInstance()->runSceneLoad(); })));
    return true;
}

}  // namespace pelmora
