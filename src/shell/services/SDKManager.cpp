/*
 * Forwards game events to Java methods of the Android activity, logging the arguments of each
 * event first. Every call names its Java method and gives a JNI signature, and both must agree
 * with the Java side. The three mission events share one helper, since they differ only in the
 * method's name.
 */
#include "shell/services/SDKManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Activity.h"

namespace pelmora {
using namespace engine;

namespace {

// One "Ljava/lang/String;" stands for each argument, and V means no result. A changed argument
// list needs a changed signature.
constexpr const char* kTakesOneText = "(Ljava/lang/String;)V";
constexpr const char* kTakesThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// The method name is also the log label: missionBegin with "1-2-3" logs
// "missionBegin:missionName|1-2-3".
void reportMission(const char* method, const std::string& name) {
    logInfo("%s:missionName|%s", method, name.c_str());
    activity::call(method, kTakesOneText, {name});
}

}  // namespace

void SDKManager::staticsEvents(const std::string& id, const std::string& key, const std::string& params) {
    logInfo("staticsEvents:eventId|%s,eventKey|%s,eventParams|%s", id.c_str(), key.c_str(), params.c_str());
    activity::call("staticsEvents", kTakesThreeTexts, {id, key, params});
}

void SDKManager::onPurchase(const std::string& itemName, const std::string& count, const std::string& price) {
    logInfo("onPurchase:itemName|%s,itemNum|%s,needNum|%s", itemName.c_str(), count.c_str(), price.c_str());
    // Count and price travel as text, because the signature takes three strings.
    activity::call("onPurchase", kTakesThreeTexts, {itemName, count, price});
}

void SDKManager::missionBegin(const std::string& name) {
    reportMission("missionBegin", name);
}

void SDKManager::missionCompleted(const std::string& name) {
    reportMission("missionCompleted", name);
}

void SDKManager::missionFailed(const std::string& name) {
    reportMission("missionFailed", name);
}

std::string SDKManager::getLocalVersionName() {
    std::string version = activity::call("getLocalVersionName", "()Ljava/lang/String;");
    logInfo("getLocalVersionName:%s", version.c_str());
    return version;
}

void SDKManager::gameIsLoaded() {
    ++loadedCalls_;
    activity::call("gameIsLoaded", "()V");
}

}  // namespace pelmora
