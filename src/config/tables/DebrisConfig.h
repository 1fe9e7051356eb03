// The pictures that fly apart when something shatters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/Singleton.h"

namespace pelmora {

struct Debris_t {
    std::string id;
    std::vector<std::string> dieSprite;  // without ".png"
};

class DebrisConfig : public GetInstance<DebrisConfig> {
public:
    virtual ~DebrisConfig() = default;
    virtual bool init();

    const std::vector<std::string>* getDebris(std::string_view key) const;

private:
    void loadConfig();

    std::vector<Debris_t> sets_;
};

}  // namespace pelmora
