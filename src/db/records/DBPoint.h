// The campaign so far: a row for each cleared stage, with its best stars.
#pragma once

#include <map>

#include "db/records/Record.h"

namespace pelmora {

struct CopyCheckPoint_t;

using ClearedStages = std::map<int, std::map<int, Row>>;  // by chapter, then by stage id

class DBPoint : public Record {
public:
    static constexpr char kTable[] = "checkPoint";
    static DBPoint* sharedInstance() { return instance<DBPoint>(); }
    virtual bool init();

    // Whether the stage has never been cleared.
    bool isFirstIn(int level, int chapter, int point) const { return !findStage(level, chapter, point); }
    // 0 for a stage never cleared.
    int getPointStar(int level, int chapter, int point) const;
    int getClearedCount(int level, int chapter) const;
    // A chapter of a harder difficulty stays shut until the same chapter of the easier one is all cleared.
    bool isChapterOpen(int level, int chapter) const;
    // Holds every chapter of the campaign, also those with nothing cleared.
    ClearedStages getDifficulty(int level) const;

    // Records a win; the best stars are kept.
    void setPointStar(const CopyCheckPoint_t* stage, int stars);

private:
    Row findStage(int level, int chapter, int point) const;
};

}  // namespace pelmora
