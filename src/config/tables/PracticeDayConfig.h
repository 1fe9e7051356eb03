// The daily practice modes, and the settings of the gold rain.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/Singleton.h"
#include "config/values/ItemMap.h"

namespace pelmora {

struct PracticeDay_t {
    int ID = 0;              // tries are counted by it
    int CopyCheckPoint = 0;  // the special battle it plays
    int ratio = 1;           // divides the money tree's score
    int endMonsterID = 0;
    std::string name;
    std::string icon;
    std::string desc;
    ItemMap drop;
    ItemMap needItem;                  // the price of one entry
    std::vector<std::string> endItem;  // score rewards: "min-max-value", then perhaps "-m1" and "-m2"

    // The value of the first range that holds the score, or 0. A multiplier that the range lacks is left alone.
    int getScoreReward(int score, int& m1, int& m2) const;
};

// One thing that falls in the gold rain.
struct dropList_t {
    int itemID = 0;  // 0 leaves a gap
    int weight = 0;
    int score = 0;
    float scale = 0;
};

struct CollectGold_t {
    int dropCount = 6;                       // items to a fall
    std::vector<std::pair<int, int>> speed;  // seconds from which it holds, and fall speed
    std::vector<dropList_t> drops;

    float getSpeed(int seconds) const;
    // Appends one fall: `dropCount` items, and the gaps drawn among them.
    void getDropItem(std::vector<dropList_t>& fall) const;
};

class PracticeDayConfig : public GetInstance<PracticeDayConfig> {
public:
    virtual ~PracticeDayConfig() = default;
    virtual bool init();

    const std::vector<PracticeDay_t>& days() const { return days_; }
    const CollectGold_t& collectGold() const { return collectGold_; }
    // The mode that plays a special battle, or null.
    const PracticeDay_t* getConfigDay(int stageId) const;

private:
    void loadConfig();

    std::vector<PracticeDay_t> days_;
    CollectGold_t collectGold_;
};

}  // namespace pelmora
