// What stays locked until the player has come far enough.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/Singleton.h"
#include "config/values/Parame.h"

namespace pelmora {

struct Open_t {
    std::string feature;  // "panel", "panelBtn", "skill" or "practiceDay"
    std::string desc;     // the message, shown as it stands
    parame_t parame;      // "id,battle,level,chapter,stages" or "id,vip,level"
};

class OpenConfig : public GetInstance<OpenConfig> {
public:
    virtual ~OpenConfig() = default;
    virtual bool init();

    // The lock that holds, or null when the feature is open.
    const Open_t* testIfEx(std::string_view feature, int id, bool showTip) const;
    // Its message, or empty text.
    std::string testIf(std::string_view feature, int id, bool showTip) const;

private:
    void loadConfig();

    std::vector<Open_t> locks_;
};

}  // namespace pelmora
