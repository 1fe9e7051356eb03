/*
 * Keeps campaign progress as rows named by difficulty, chapter and stage id. A row is added with
 * the first win, so finding none means the stage is uncleared, and chapter counts are counts of
 * rows.
 */
#include "db/records/DBPoint.h"

#include "config/DataFile.h"
#include "config/tables/CopyConfig.h"

namespace pelmora {

bool DBPoint::init() {
    bindTable(kTable);
    return true;
}

Row DBPoint::findStage(int level, int chapter, int point) const {
    const Row* found = findFirst(rows(), [&](const Row& row) {
        return row->getFieldValue_Int("point") == point && row->getFieldValue_Int("chapter") == chapter &&
               row->getFieldValue_Int("level") == level;
    });
    return found ? *found : nullptr;
}

int DBPoint::getPointStar(int level, int chapter, int point) const {
    const Row row = findStage(level, chapter, point);
    return row ? row->getFieldValue_GInt("star").getInt() : 0;
}

int DBPoint::getClearedCount(int level, int chapter) const {
    // A chapter without an entry is created empty in the temporary map and counts 0.
    return static_cast<int>(getDifficulty(level)[chapter].size());
}

bool DBPoint::isChapterOpen(int level, int chapter) const {
    // Chapter 3 of level 2 opens once level 1 has all kStagesPerChapter rows in chapter 3; stars
    // don't matter.
    return level <= 1 || getClearedCount(level - 1, chapter) == kStagesPerChapter;
}

ClearedStages DBPoint::getDifficulty(int level) const {
    ClearedStages cleared;
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) cleared.try_emplace(chapter);
    for (const Row& row : rows()) {
        if (row->getFieldValue_Int("level") != level) continue;
        cleared[row->getFieldValue_Int("chapter")][row->getFieldValue_Int("point")] = row;
    }
    return cleared;
}

void DBPoint::setPointStar(const CopyCheckPoint_t* stage, int stars) {
    if (!stage) return;
    if (const Row row = findStage(stage->level, stage->chapter, stage->ID)) {
        // An equal or lower result leaves the row unstored: after 2 stars, a win with 1 changes
        // nothing.
        if (row->getFieldValue_GInt("star").getInt() >= stars) return;
        row->setFieldValue_GInt("star", stars);
        store(row);
        return;
    }
    const auto row = std::make_shared<RowData_t>();
    row->addFieldData_Int("level", stage->level);
    row->addFieldData_Int("chapter", stage->chapter);
    row->addFieldData_Int("point", stage->ID);
    row->addFieldData_GInt("star", stars);
    // From here on isFirstIn is false for the stage, so ask it before recording the win.
    insert(row);
}

}  // namespace pelmora
