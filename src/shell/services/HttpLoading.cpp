/*
 * Posts one request, covers the screen while it is pending, and takes itself away on completion,
 * whatever the result. The callback hears only of success, so a caller learns nothing from here
 * about a failure.
 */
#include "shell/services/HttpLoading.h"

#include <rapidjson/document.h>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "shell/NodeUtil.h"
#include "shell/PanelManager.h"
#include "shell/services/ServerProtocol.h"

namespace pelmora {
using namespace engine;

bool HttpLoading::init() {
    if (!UIBase::init()) return false;
    setName("HttpLoading");
    addChild(ToolUtil::CreatEffect("effect_loading", false, 1.f / 15));
    const auto backdrop = make<ColorLayer>(Color{0, 0, 0, 155});
    // Half a window back from this node's origin, so that the layer is centred on it.
    backdrop->setPosition(-windowSize().centre());
    addChild(backdrop, -1);
    enableEvent();
    setOpened(true);
    return true;
}

void HttpLoading::setParames(Callback callback, const std::string& request, const std::string& extra) {
    constexpr int kTimeoutSeconds = 5;
    callback_ = std::move(callback);
    http::setTimeouts(kTimeoutSeconds, kTimeoutSeconds);
    // With request "a" and extra "b=1" the body is "request=a&b=1".
    request_ = http::post(
        {.path = server::kAskPath, .body = "request=" + request + (extra.empty() ? "" : "&" + extra), .tag = "ask"},
        [this](const http::Response& response) { onHttpRequestCompleted(response); });
    PanelManager::sharedInstance()->addToPanelRoot(refTo(this), PanelManager::kTipsZ);
}

void HttpLoading::onHttpRequestCompleted(const http::Response& response) {
    // closeThis may drop the last reference to this node, so it is held until the method ends.
    const KeepAlive keep(*this);
    rapidjson::Document reply;
    if (server::readReply(response, reply) && server::member(reply, "response").IsTrue()) {
        // The data belongs to the local document; a callback must copy whatever it needs later.
        callback_(server::member(reply, "data"));
    }
    closeThis();
}

}  // namespace pelmora
