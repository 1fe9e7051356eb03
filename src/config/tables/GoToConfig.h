// Where the player is sent to find an item.
#pragma once

#include <map>
#include <string>

#include "config/Singleton.h"

namespace pelmora {

struct GoToLayer_t {
    int itemID = 0;
    int layer = 0;     // a panel id
    int parame = 0;    // its opening argument
    std::string gift;  // the name of a gift bag to offer there
};

class GoToConfig : public SharedInstance<GoToConfig> {
public:
    virtual ~GoToConfig() = default;
    virtual bool init();

    const GoToLayer_t* getGoToLayer(int id) const;
    // Opens the item's panel and offers its gift bag.
    void GotoLayerForItemID(int itemId) const;

private:
    void LoadConfig();

    std::map<int, GoToLayer_t> sources_;
};

}  // namespace pelmora
