// What the player has claimed in the VIP centre, and the tries and best results of the daily modes.
#pragma once

#include "db/records/Record.h"

namespace pelmora {

class DBVip : public SingleRowRecord {
public:
    static constexpr char kTable[] = "vip";
    static DBVip* getInstance() { return instance<DBVip>(); }
    static void deleteInstance() { Singleton<DBVip>::release(); }
    virtual bool init();

    // The gifts of the VIP levels.
    bool isVipGet(int level) const { return listHas({"vipget", ","}, level); }
    void setVipSave(int level) { append({"vipget", ","}, level); }

    // Whether no first-top-up reward has been taken yet.
    bool isTopupFist() const { return text("topup").empty(); }
    void setTopupFistSave(int id) { append({"topup", ","}, id); }

    // How often a bag was taken: today, and ever. Adding gives the new count.
    int getOncebagCount(int id) const { return bagCount("oncebag", id); }
    int addOncebagCount(int id) { return addBagCount("oncebag", id); }
    void clearOncebagCount() { setText("oncebag", ""); }
    int getCumulativebagCount(int id) const { return bagCount("cumulativebag", id); }
    int addCumulativebagCount(int id) { return addBagCount("cumulativebag", id); }

    // Today's online-time rewards. Adding -1 empties the list.
    bool isOnlinetimeUse(int id) const { return listHas({"onlinetime"}, id); }
    void addOnlinetimeUse(int id);

    // Today's energy claim.
    bool isEnergyUse() const { return number("isenergy") == 1; }
    void setEnergyUse(bool used) { setNumber("isenergy", used ? 1 : 0); }

    // The tries left today; modes count from 1.
    int getPracticeDayGoNum(int mode) const;
    void setPracticeDayGoNum(int mode, int tries);

    // Grants what the level of the new money-spent total has over that of the old.
    void refreshVip(int oldTotal, int newTotal);
    // Grants the day's energy and tries.
    void refreshPracticeDayGoNum();
    // Starts a new day.
    void refresh();

    // The best results of the money tree ("Yqs"), gold rain, endless and elite modes. A setter keeps the better one.
    GInt getYqsScore() const { return row().getFieldValue_GInt("yqsScore"); }
    GInt getCollectScore() const { return row().getFieldValue_GInt("collectScore"); }
    GInt getEndlessScore() const { return row().getFieldValue_GInt("endlessScore"); }
    GInt getElitelevelWave() const { return row().getFieldValue_GInt("elitelevelWave"); }
    void setYqsScore(GInt score) { keepBest("yqsScore", score); }
    void setCollectScore(GInt score) { keepBest("collectScore", score); }
    void setEndlessScore(GInt score) { keepBest("endlessScore", score); }
    void setElitelevelWave(GInt wave) { keepBest("elitelevelWave", wave); }

private:
    int bagCount(std::string_view field, int id) const;
    int addBagCount(std::string_view field, int id);
    void keepBest(std::string_view field, GInt result);
};

}  // namespace pelmora
