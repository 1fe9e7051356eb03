// A hero's card: portrait, level, story, power and attributes.
#pragma once

#include "db/storage/RowData.h"
#include "shell/UIBase.h"

namespace pelmora {

class RoleDescTip : public UIBase {
public:
    static engine::Ref<RoleDescTip> create() { return engine::make<RoleDescTip>(); }
    RoleDescTip();
    bool init() override;

    void setRowData(Row hero);

private:
    void refreshTip();

    Row hero_;
};

}  // namespace pelmora
