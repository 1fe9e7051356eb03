// The decision trees of the fighters that nobody steers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/Singleton.h"

namespace pelmora {

struct AIJudge_t {
    int judgeValue = 0;
    int childId = 0;
};

struct AIPolicy_t {
    int policyResult = 1;
    // By default the range spans 0 to 100.
    int randStart = 0;
    int randEnd = 100;
    float parame = 30;
};

// Judges and policies sit side by side in one type, so the reader needs no separate node types.
struct TreeNode_t {
    int nodeID = 0;
    std::string nodeType;
    int judgeType = 5;
    float judgeParame = 0;
    std::vector<AIJudge_t> judges;
    std::vector<AIPolicy_t> policies;
};

struct AITree_t {
    int ID = 0;
    // The key is the same attribute that fills TreeNode_t::nodeID, so the two agree.
    std::map<int, TreeNode_t> nodes;
};

class ActionAIConfig : public SharedInstance<ActionAIConfig> {
public:
    virtual ~ActionAIConfig() = default;
    virtual bool init();

    const AITree_t* getAITreeConfig(int id) const;

private:
    void LoadConfig();

    // Filled by LoadConfig and handed out only through const pointers.
    std::map<int, AITree_t> trees_;
};

}  // namespace pelmora
