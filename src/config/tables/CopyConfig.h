// The stages, by difficulty level and chapter, and the texts of their star conditions. The special battles are
// the stages of level 0, chapter 1.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/Singleton.h"
#include "config/values/GInt.h"
#include "config/values/ItemMap.h"
#include "engine/core/Geometry.h"

namespace pelmora {

struct ItemConfig_t;

inline constexpr int kDifficultyCount = 3;
inline constexpr int kChapterCount = 5;
inline constexpr int kStagesPerChapter = 8;

inline constexpr int kSpecialLevel = 0;
inline constexpr int kSpecialChapter = 1;
enum class SpecialBattle { Tutorial = 1, Tower = 2, Demo = 3, MoneyTree = 4, GoldRain = 5, Endless = 6, Elite = 9 };

// One stage.
struct CopyCheckPoint_t {
    int ID = 0;          // within its chapter
    int checkpoint = 0;  // in CheckpointConfig
    std::string name;
    std::string desc;
    GInt LV;  // the base level of its monsters
    GInt exp;
    GInt gold;
    int bossID = 0;
    int suggestAbility = 0;
    std::vector<int> suggestHero;
    ItemMap dropItem;
    ItemMap firstItem;              // given on the first clear
    std::vector<int> conditionId;   // the three star conditions
    engine::Vec2 battleType{0, 0};  // its clock: x = 0 counts up, x = 1 counts down from y seconds
    int level = 0;
    int chapter = 0;
};

struct CopyChapter_t {
    int chapter = 0;
    std::string name;
    std::string background;
    std::string itembg;
    std::map<int, CopyCheckPoint_t> stages;
    int level = 0;

    const CopyCheckPoint_t* getCopyCheckPoint(int id) const;
};

// One difficulty.
struct CopyLevel_t {
    int level = 0;
    std::map<int, CopyChapter_t> chapters;

    const CopyChapter_t* getCopyChapter(int chapter) const;
};

struct Condition_t {
    int ID = 0;
    std::string desc;
};

class CopyConfig : public SharedInstance<CopyConfig> {
public:
    virtual ~CopyConfig() = default;
    virtual bool init();

    const CopyLevel_t* getCopyLevel(int id) const;
    const Condition_t* getCondition(int id) const;

    // Null when the level, the chapter or the stage is absent.
    const CopyCheckPoint_t* getStage(int level, int chapter, int id) const;
    const CopyCheckPoint_t* getSpecialStage(SpecialBattle battle) const;
    // The first campaign stage that drops the item, or null.
    const CopyCheckPoint_t* getItemOutputTo(const ItemConfig_t* item) const;

private:
    void LoadConfig();

    std::map<int, CopyLevel_t> levels_;
    std::map<int, Condition_t> conditions_;
};

}  // namespace pelmora
