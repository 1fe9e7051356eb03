// The controls laid over the map: joystick, attack, skills, jump, rage, pause and automatic battle. They steer the
// current hero, and their layout also carries the HUD's panels.
#pragma once

#include <array>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/hud/ControlCode.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class LoadingBar;
}  // namespace engine

namespace pelmora {

class BattleSceneBase;
class BattleSkillCD;
class HRocker;
class RoleSprite;

class BattleUI : public engine::Node {
public:
    // The skills that have a button.
    static constexpr std::array kSkills{1, 2, 3, kTransformedSkill, kJumpSkill};

    static engine::Ref<BattleUI> create(BattleSceneBase& battle) { return engine::make<BattleUI>(battle); }
    explicit BattleUI(BattleSceneBase& battle) : battle_(battle) {}
    bool init() override;
    void update(float dt) override;
    void buttonClick(engine::Widget& sender, engine::TouchEvent event);

    // Steers this hero from now on, and shows its skills.
    void setHero(RoleSprite& hero);
    // `skill` is one of kSkills.
    engine::Button& buttonOf(int skill) const { return *slotOf(skill).button; }
    BattleSkillCD& dialOf(int skill) const { return *slotOf(skill).dial; }
    void showSkillButtons(bool transformed);
    void setAngryNum(float percent);
    // "Henshin" is the transformation.
    void setHenshinLoadingBar(float percent);

    bool isSkillLocked(int skill) const;
    void unlockSkill(int skill);
    // Flies in the skills that this stage unlocks, and turns automatic battle on if it was left on.
    void testOpen();

    bool isAuto() const { return isAuto_; }
    // What a tap on the automatic-battle button does.
    void toggleAuto();

    // For the newbie course: allows only the control of a ControlCode, or hides them all until shown again.
    void tiroUseButton(int code);
    void tiroHide() { showControls(false); }
    void tiroShow() { showControls(true); }

    // A node of the layout for the course to point at.
    Node* findControl(std::string_view name) const;
    // Measures, in window points, each piece that the HUD draws in the top half of the window: the pictures, words
    // and buttons of the portraits, the clock and counters, the boss's bar, the combo plate and the buttons there.
    // The battle measures once a step, as the portraits and the boss's bar come and go.
    void measureTopPieces();
    const std::vector<engine::Rect>& topPieces() const { return topPieces_; }
    // The lowest edge of the pieces that stand over a box, in window points: those across its width that reach above
    // its bottom. The window's top where there are none. Words floating over the map keep below it.
    float ceilingOver(const engine::Rect& box) const;

    Node* layoutNode = nullptr;
    HRocker* rocker = nullptr;
    engine::Button* attackBtn = nullptr;
    engine::Button* angryBtn = nullptr;
    engine::Button* stopBtn = nullptr;
    engine::Button* automaticBtn = nullptr;
    Node* angryNode = nullptr;  // the time left of a transformation

private:
    struct SkillSlot {
        int skill = 0;
        int controlCode = 0;
        engine::Button* button = nullptr;
        BattleSkillCD* dial = nullptr;
    };

    const SkillSlot& slotOf(int skill) const;
    engine::Button* takeButton(const std::string& name);
    void showControls(bool shown);
    void setUpSkills();
    void setUpRage();
    void setUpRocker();
    void showLock(engine::Button& button);

    bool heroTakesOrders() const;
    void activate(const engine::Widget& button);
    void useSkill(const SkillSlot& slot);
    void transform();
    void flyInSkill(int skill, int iconSkill);

    BattleSceneBase& battle_;
    RoleSprite* nowRole_ = nullptr;
    Node* rightButtons_ = nullptr;
    std::array<SkillSlot, kSkills.size()> slots_;
    engine::LoadingBar* rageBar_ = nullptr;
    engine::LoadingBar* transformBar_ = nullptr;
    Node* rageEffect_ = nullptr;
    float attackRepeatTime_ = 0;  // seconds until a held attack button strikes again
    bool isAuto_ = false;
    int tiroButton_ = ControlCode::All;
    std::vector<engine::Rect> topPieces_;
};

}  // namespace pelmora
