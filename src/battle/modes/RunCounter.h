// A display at the right edge of the battle that rolls a run's result beside the best one.
#pragma once

#include "config/values/GInt.h"
#include "engine/ui/Layout.h"

namespace pelmora {

class BattleSceneBase;
class BattleUI;
class ChangeTextNode;

class RunCounter : public engine::Node {
public:
    engine::Size getContentSizeWH() const { return layout_->need(1).size(); }
    int value() const { return value_.getInt(); }

protected:
    // Loads the layout and takes its place among the battle's controls.
    void build(BattleSceneBase& battle, const std::string& layoutPath);
    void rollTo(int value);
    void rollBy(int amount);

    engine::Layout* layout_ = nullptr;
    ChangeTextNode* bestRoll_ = nullptr;
    ChangeTextNode* currentRoll_ = nullptr;

private:
    void placeComboBeside(BattleUI& controls);

    GInt value_;
};

// The floor of the tower, or the wave of the elite fight.
class BattleWaveNode : public RunCounter {
public:
    static BattleWaveNode& create(BattleSceneBase& owner, int best);
    void setWaveMax(int wave);
    void setWaveInNum(int wave) { rollTo(wave); }
    void setWave(int more) { rollBy(more); }
};

// The score of the money tree ("Yqs"), the gold rain or the endless fight.
class YqsBattleUiScore : public RunCounter {
public:
    static YqsBattleUiScore& create(BattleSceneBase& owner, int best);
    void setScore(int more) { rollBy(more); }
};

}  // namespace pelmora
