// The bodies of fighters, with their attacks. The file counts 60 frames a second; these records count the
// battle's 40.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/Singleton.h"
#include "engine/core/Geometry.h"

namespace pelmora {

// One step of the attacker's own movement.
struct Move_t {
    int ID = 0;
    float frame = 0;  // how long it lasts
    engine::Vec2 speed{0, 0};
    engine::Vec2 speedAdd{0, 0};  // acceleration
};

// One hit of an attack.
struct Action_t {
    int ID = 0;
    float frame = 0;  // how long the victim keeps `beHitSpeedAdd`
    engine::Vec2 beHitSpeed{0, 0};
    engine::Vec2 beHitSpeedAdd{0, 0};
    float beHitDelayTime = 0;  // seconds that the victim reels or lies
    engine::Vec4 shake{0, 0, 0, 0};
    int beHitType = 0;  // the victim's reaction
    std::string music;
    std::string beHitMusic;
    int arrowID = 0;  // the projectile it launches; 0 for none
    std::string effectPath;
    float ratio = 1;             // of the damage
    int canAttackOnLand = 0;     // 1: it also lands on a victim who is down
    engine::Vec2 slowNum{0, 0};  // slow motion: factor and seconds
};

struct Attack_t {
    int ID = 0;
    bool isSkill = false;
    std::string startMusic;
    int loopToEnd = 0;                     // 1: a jump attack repeats until the fighter lands
    int battleType = 1;                    // the element
    engine::Vec4 scaleAction{0, 0, 0, 0};  // camera zoom
    std::vector<Move_t> moves;
    std::vector<Action_t> actions;
};

struct Person_t {
    int ID = 0;
    float gravity = 1.5f;
    std::string filePath;         // resource key of the body animation
    std::string filePath_tx;      // of the effect layer, if any
    std::string filePath_standy;  // of the standing figure
    std::string filePath_parts;   // of the weapon layer
    engine::Rect bodySize{-50, 0, 100, 100};
    // How wide the drawn figure is at most, standing, running or hit, about the fighter's position and before the
    // fighter's scale; 0 when it is no wider than the body. The wave's bounds hold the whole figure in view.
    float figureWidth = 0;
    float runSpeed = 0;
    float jumpSpeed = 0;
    std::string dieMusic;
    int unBeHit = 0;                        // not 0: it cannot be hit
    engine::Vec2 elasticityDown{0.6f, 10};  // bounce on landing: factor and threshold speed
    engine::Vec2 elasticitySide{0.6f, 3};   // the same off the side bounds
    std::vector<std::string> dieSprite;
    std::map<int, Attack_t> attacks;
    std::map<int, Attack_t> jumpAttacks;
    std::map<int, Attack_t> skillAttacks;
    std::vector<std::string> preload;
};

class PersonConfig : public SharedInstance<PersonConfig> {
public:
    virtual ~PersonConfig() = default;
    virtual bool init();

    const Person_t* getPersonConfig(int id) const;
    const std::map<int, Person_t>& persons() const { return persons_; }

private:
    void LoadConfig();

    std::map<int, Person_t> persons_;
};

}  // namespace pelmora
