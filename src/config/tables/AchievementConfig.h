// The achievements, in groups, with the player's progress toward each.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/Singleton.h"
#include "config/values/ItemMap.h"
#include "config/values/Parame.h"

namespace pelmora {

enum class AchievementState { Open = 0, Reached = 1, Claimed = 2 };

inline constexpr int kDailyAchievements = 1;
inline constexpr int kHeroAchievements = 2;
inline constexpr int kVipAchievements = 3;
inline constexpr int kChapterAchievements = 4;
inline constexpr int kPracticeAchievements = 5;
inline constexpr int kCounterAchievements = 6;

struct AchievementDec_t {
    int id = 0;  // within its group
    std::string title;
    std::string desc;
    std::string icon;
    ItemMap item;         // the reward
    std::string execute;  // the kind of event that it waits for
    parame_t parame;
    AchievementState state = AchievementState::Open;
    std::string percent;  // the progress text; never saved

    void setPercent(int progress, int target);
    // Stores `state`.
    void save() const;
};

struct Achievement_t {
    std::string name;
    std::vector<AchievementDec_t> entries;
};

class AchievementConfig : public GetInstance<AchievementConfig> {
public:
    virtual ~AchievementConfig() = default;
    virtual bool init();

    std::map<int, Achievement_t>& groups() { return groups_; }
    Achievement_t* getAchievement(int group);
    // The group that holds the entry; the daily one when none does.
    int getAchievementId(const AchievementDec_t* entry) const;

    // Matches an event against the open achievements of a group.
    void execute(int group, std::string_view trigger, const parame_t& params);
    // Checks the achievements that no event announces.
    void execute();
    // Opens the daily group again.
    void clearDay();

private:
    void loadConfig();

    std::map<int, Achievement_t> groups_;
};

}  // namespace pelmora
