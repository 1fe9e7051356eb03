// What the heroes' skills cost and give, level by level.
#pragma once

#include <map>
#include <string>

#include "config/Singleton.h"
#include "config/values/AttrMap.h"
#include "config/values/ItemMap.h"
#include "engine/core/Geometry.h"

namespace pelmora {

constexpr int skillIdOf(int heroId, int index) {
    return heroId * 1000 + index;
}

struct SkillLevel_t {
    int lv = 0;
    int mp = 0;
    float cd = 0;                     // cooldown in seconds
    ItemMap needItem;                 // the price of reaching it
    engine::Vec2 personChange{0, 0};  // a transformation: person id and seconds
    AttrMap attr_ratio;               // multipliers of the hero's attributes, per mille
    AttrMap attr;
    AttrMap effect;
};

struct Skill_t {
    int ID = 0;
    std::string name;
    std::string desc;
    std::string icon;
    bool isopen = true;
    std::map<int, SkillLevel_t> levels;

    const SkillLevel_t* getLevel(int lv) const;
};

class SkillConfig : public SharedInstance<SkillConfig> {
public:
    virtual ~SkillConfig() = default;
    virtual bool init();

    const Skill_t* getSkillConfig(int id) const;
    const std::map<int, Skill_t>& skills() const { return skills_; }

private:
    void LoadConfig();

    std::map<int, Skill_t> skills_;
};

}  // namespace pelmora
