// The paths of pictures, sheets, layouts and sounds, by key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "config/Singleton.h"

namespace pelmora {

class ResourcesConfig : public SharedInstance<ResourcesConfig> {
public:
    virtual ~ResourcesConfig() = default;
    virtual bool init();

    // An unknown key stands for itself, so a plain path may be given wherever a key is expected.
    std::string getResources(std::string_view key) const;

private:
    void LoadConfig();

    std::map<std::string, std::string, std::less<>> paths_;
};

inline std::string resource(std::string_view key) {
    return ResourcesConfig::sharedInstance()->getResources(key);
}

}  // namespace pelmora
