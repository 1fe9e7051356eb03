// A modal spinner that shows for as long as one request to the game server takes.
#pragma once

#include <rapidjson/fwd.h>

#include "engine/platform/Http.h"
#include "shell/UIBase.h"

namespace pelmora {

class HttpLoading : public UIBase {
public:
    using Callback = std::function<void(const rapidjson::Value& data)>;

    static engine::Ref<HttpLoading> create() { return engine::make<HttpLoading>(); }
    HttpLoading() : UIBase(PanelId::None, "") {}
    bool init() override;
    void closeThis() override { removeFromParent(); }

    // Sends the request and shows the overlay. Only a reply that says yes reaches the callback.
    void setParames(Callback callback, const std::string& request, const std::string& extra);

private:
    void onHttpRequestCompleted(const engine::http::Response& response);

    Callback callback_;
    engine::Subscription request_;
};

}  // namespace pelmora
