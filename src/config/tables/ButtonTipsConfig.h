// The texts of the confirm dialog.
#pragma once

#include <map>
#include <string>

#include "config/Singleton.h"
#include "engine/core/Geometry.h"

namespace pelmora {

struct ButtonTips_t {
    int id = 0;
    std::string title;
    std::string desc;
    engine::Vec2 gift{0, 0};  // moves the dialog's text
};

class ButtonTipsConfig : public SharedInstance<ButtonTipsConfig> {
public:
    virtual ~ButtonTipsConfig() = default;
    virtual bool init();

    const ButtonTips_t* GetButtonTipsBuyID(int id) const;

private:
    void LoadConfig();

    std::map<int, ButtonTips_t> tips_;
};

}  // namespace pelmora
