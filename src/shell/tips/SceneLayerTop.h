// The overlay above every screen: floating tips, and the icons of given items flying to the home screen's counters.
#pragma once

#include "config/ShellLink.h"
#include "shell/tips/MdlTipmsg.h"

namespace pelmora {

class ItemIcon;

class SceneLayerTop : public engine::Node {
public:
    static inline SceneLayerTop* s_pInstance = nullptr;

    static engine::Ref<SceneLayerTop> create() { return engine::make<SceneLayerTop>(); }
    ~SceneLayerTop() override;
    bool init() override;

    // These do nothing while there is no overlay. The item's icon flies only on the home screen.
    static void pushTipMsg(std::string text, const ItemConfig_t* item = nullptr);
    static void pushTipMsg(engine::Ref<engine::RichText> text, const ItemConfig_t* item = nullptr);
    static void pushTipMsg(const std::vector<TipPiece>& pieces, const ItemConfig_t* item = nullptr);

private:
    void _addItem(const ItemConfig_t* item);
    void _update(float dt);

    MdlTipmsg* column_ = nullptr;
    std::vector<ItemIcon*> waiting_;  // children, oldest first
    float flyTimer_ = 0;
};

}  // namespace pelmora
