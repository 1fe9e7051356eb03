// The rewards for signing in.
#pragma once

#include <string>
#include <vector>

#include "config/Singleton.h"
#include "config/values/ItemMap.h"

namespace pelmora {

// A reward for the number of days signed this month ("lj": cumulative).
struct SigninLj_t {
    int day = 0;
    std::string icon;
    std::string guize;  // word key of its rule
    ItemMap item;
};

struct SigninDay_t {
    int day = 1;
    ItemMap item;
};

class SigninConfig : public GetInstance<SigninConfig> {
public:
    virtual ~SigninConfig() = default;
    virtual bool init();

    const std::vector<SigninLj_t>& cumulativeRewards() const { return cumulativeRewards_; }
    const std::vector<SigninDay_t>& dailyRewards() const { return dailyRewards_; }
    // The price of making up a missed day.
    const ItemMap& needItem() const { return needItem_; }

private:
    void loadConfig();

    std::vector<SigninLj_t> cumulativeRewards_;
    std::vector<SigninDay_t> dailyRewards_;
    ItemMap needItem_;
};

}  // namespace pelmora
