// What the game tells and asks the app's activity: analytics, the version name, and that it has loaded.
#pragma once

#include <string>

#include "config/Singleton.h"

namespace pelmora {

class SDKManager : public GetInstance<SDKManager> {
public:
    virtual ~SDKManager() = default;
    virtual bool init() { return true; }

    void staticsEvents(const std::string& id, const std::string& key, const std::string& params);
    // In-game currency was spent.
    void onPurchase(const std::string& itemName, const std::string& count, const std::string& price);

    // A mission is named "difficulty-chapter-stage".
    void missionBegin(const std::string& name);
    void missionCompleted(const std::string& name);
    void missionFailed(const std::string& name);

    std::string getLocalVersionName();
    void gameIsLoaded();

private:
    int loadedCalls_ = 0;
};

}  // namespace pelmora
