// Owns the one engine scene and swaps the game's screens inside it.
#pragma once

#include <string>

#include "config/Singleton.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace pelmora {

struct CopyCheckPoint_t;

enum class KSceneType { Load = 1, Main = 3, Battle = 4 };

class GameManager : public SharedInstance<GameManager> {
public:
    virtual ~GameManager();
    // Loads the sheets that every screen shares.
    virtual bool init();

    // Builds the game scene and shows the load screen in it.
    void runSceneLoad();
    // Removes the current screen and every panel, and shows another. A battle needs its stage record; the home screen
    // takes that of the battle just left, if any. Null before the game scene exists.
    engine::Node* replaceScene(KSceneType type, const CopyCheckPoint_t* record = nullptr);
    // Starts the newbie course, unless it is finished or runs already.
    void tiroCourse();
    // Drops every picture, when the game scene leaves the stage.
    void exit();

    // Every touch anywhere; a release leaves a ripple.
    virtual bool onTouchBegan(const engine::Touch&) { return true; }
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual void onTouchCancelled(const engine::Touch&) {}

    std::string pendingPanel;  // "id,param" of a panel for the next home screen to open
    int trialHeroId = 0;       // the hero whom the demo battle lends
    engine::Node* rootNode = nullptr;
    engine::Node* topLayer = nullptr;    // outlives the screen switches
    engine::Node* sceneLayer = nullptr;  // the current screen and its panels
    bool battleIsCurrent = false;

private:
    engine::Ref<engine::Node> createScreen(KSceneType type, const CopyCheckPoint_t* record);

    engine::Subscription rippleListener_;
    // Most panels and every battle lie over it, so it stays decoded rather than being read again for each.
    engine::Ref<engine::Texture> panelBackdrop_;
};

}  // namespace pelmora
