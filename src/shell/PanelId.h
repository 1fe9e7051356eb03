// The number of each screen and panel. The unlock table, the course script and the home screen's buttons use them too.
#pragma once

namespace pelmora::PanelId {

enum : int {
    None = 0,
    Load = 1,
    Home = 2,

    // Opened by PanelManager::openPanel.
    Point = 101,
    Role = 102,
    Skill = 103,
    Strengthen = 104,
    ReCast = 108,
    Shop = 109,
    ShopEquip = 110,
    ShopProps = 111,
    PracticeDay = 116,
    ShopVip = 117,
    Sell = 118,
    Signin = 119,
    PointDesc = 120,
    Achievement = 129,
    LiBao = 131,  // the gift pack list
    SoundSet = 132,
    FloorPoint = 141,
    GoToBuy = 144,

    // Opened by PanelManager::openTipsLayer.
    ButtonTips = 145,
    SkillDesc = 303,

    // Made by whoever shows them.
    ChallengeLost = 122,
    BattleScoreEnd = 125,
    FloorBattleEnd = 142,
    ItemDescTip = 301,
    RoleDescTip = 302,
    BattleTalk = 304,
    Popup = 100000,
    ChallengeWon = 121000,  // plus difficulty x 100 + chapter x 10 + stage
    PanelBuy = 1000000,
    BattleMenu = 100000000,
    BattleMenuResur = 100000001,
};

}  // namespace pelmora::PanelId
