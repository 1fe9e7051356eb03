// A hero's portrait as a button, grey until the hero is unlocked. Its children "select" and "unselect" show its state.
#pragma once

#include "db/storage/RowData.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace pelmora {

class SelectRoleBtn : public engine::Button {
public:
    static constexpr int kTagBase = 10000;  // plus the hero's id

    static engine::Ref<SelectRoleBtn> create() { return engine::make<SelectRoleBtn>(); }
    bool init() override;

    void setRoleID(int heroId);
    int heroId() const { return heroId_; }
    bool isOpen() const;

private:
    void DBRoleLockRefresh();
    engine::Sprite& addMark(std::string_view key, std::string name, int z);

    int heroId_ = 0;
    Row hero_;
    engine::Sprite* head_ = nullptr;
    engine::Sprite* lockMark_ = nullptr;
};

}  // namespace pelmora
