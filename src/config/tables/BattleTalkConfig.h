// The dialogues shown between waves.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/Singleton.h"

namespace pelmora {

struct TalkString_t {
    std::string image;  // resource key of the speaker's picture
    int imagePos = 0;   // 1 puts it on the right, mirrored
    std::string str;    // word key of the line
};

struct BattleTalk_t {
    int ID = 0;
    std::vector<TalkString_t> lines;
};

class BattleTalkConfig : public SharedInstance<BattleTalkConfig> {
public:
    virtual ~BattleTalkConfig() = default;
    virtual bool init();

    const BattleTalk_t* getBattleTalk(int id) const;

private:
    void LoadConfig();

    std::map<int, BattleTalk_t> talks_;
};

}  // namespace pelmora
