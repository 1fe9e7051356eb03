// The panel that ends a stage: its stars, loot and experience after a win, and ways to grow stronger after a loss.
#pragma once

#include "battle/results/StageOutcome.h"
#include "shell/UIBase.h"

namespace pelmora {

class ChangeTextNode;
struct CopyCheckPoint_t;

class LayerChallengeResults : public UIBase {
public:
    // The battle has paid the stage already.
    static engine::Ref<LayerChallengeResults> create(BattleSceneBase& battle, bool won);
    LayerChallengeResults(BattleSceneBase& battle, bool won);
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

private:
    void showStars(Node& page);
    void showLoot(Node& page);
    void showHeroes(Node& page);
    void showHero(Node& row, const StageOutcome::HeroGain& gain);
    void showEarnings(Node& earnings);
    ChangeTextNode& rollUp(Node& parent, const char* digitsName, int target);

    const CopyCheckPoint_t* nextStage() const;
    void replay();
    void playNextStage();
    void leaveFor(int panelId, int param);
    void describeHeroes();

    BattleSceneBase& battle_;
    const CopyCheckPoint_t& stage_;
    bool won_;
    StageOutcome outcome_;
};

}  // namespace pelmora
