// The rollback journal beside the save: the one that a killed game left is played back, and any other is set aside.
#include <filesystem>

#include "SaveFixture.h"
#include "db/storage/CipherVfs.h"
#include "db/storage/DataUtil.h"

namespace pelmora::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// SQLite's own part of a journal's header; the rest of its first sector is free.
constexpr std::size_t kSqliteHeader = 28;
constexpr std::size_t kJournalHeader = 512;

// Spills every change to the file while the transaction is still open.
constexpr char kTearUserAndRoles[] =
    "update user set tiroCourseId='lost'; update role set skillsLV=hex(zeroblob(99999));";
// As above, with a change to the first page, where the tables are listed.
constexpr char kTearFirstPageToo[] =
    "create table scratch (x); update user set tiroCourseId='lost'; update role set skillsLV=hex(zeroblob(99999));";

class Journal : public SaveFixture {
protected:
    struct Torn {
        std::string save;
        std::string journal;
    };

    // The save and its journal as a kill in the middle of these statements would leave them. The transaction is then
    // rolled back, so that the files are whole again.
    Torn tear(const std::string& statements) const {
        EXPECT_TRUE(DataUtil::openDB());
        EXPECT_TRUE(DataUtil::updateData("pragma cache_size=1; begin; " + statements));
        Torn torn{readBytes(path_), readBytes(journalPath_)};
        DataUtil::closeDB();
        return torn;
    }

    // Journals that were set aside, by their bytes.
    std::vector<std::string> setAside() const {
        std::vector<std::string> journals;
        for (const auto& entry : fs::directory_iterator(sandbox_.saveFolder())) {
            if (entry.path().filename().string().starts_with("Pelmora.db-journal.foreign-"))
                journals.push_back(readBytes(entry.path()));
        }
        return journals;
    }

    const std::string path_ = sandbox_.saveFolder() + "/Pelmora.db";
    const std::string journalPath_ = path_ + "-journal";
};

TEST_F(Journal, LeftByAKillIsPlayedBack) {
    user().setTiroId("a secret");
    quit();
    const std::string whole = readBytes(path_);

    struct Case {
        const char* name;
        const char* statements;
        bool firstPageTorn;
        bool unmarked;  // as an older version of the game wrote it
    };
    for (const auto& [name, statements, firstPageTorn, unmarked] : {
             Case{"pages changed in the file", kTearUserAndRoles, false, false},
             Case{"the first page changed too", kTearFirstPageToo, true, false},
             Case{"without a mark", kTearFirstPageToo, true, true},
         }) {
        SCOPED_TRACE(name);
        Torn torn = tear(statements);
        ASSERT_NE(torn.save, whole);
        ASSERT_EQ(torn.save.compare(0, kSavePageSize, whole, 0, kSavePageSize) != 0, firstPageTorn);
        if (unmarked) std::fill(torn.journal.begin() + kSqliteHeader, torn.journal.begin() + kJournalHeader, '\0');

        writeBytes(path_, torn.save);
        writeBytes(journalPath_, torn.journal);
        EXPECT_EQ(save().startupError(), "");
        EXPECT_EQ(user().getTiroId(), "a secret");
        quit();
        EXPECT_FALSE(fs::exists(journalPath_));
        EXPECT_THAT(setAside(), IsEmpty());
        EXPECT_THAT(sandbox_.log(), Not(HasSubstr("journal")));
    }
}

TEST_F(Journal, ThatIsNotTheSavesOwnIsSetAsideAndTheSaveOpensAsItStands) {
    // Another player's save, with a transaction cut short.
    user().setTiroId("another player");
    quit();
    const std::string othersJournal = tear(kTearFirstPageToo).journal;
    fs::remove(path_);
    // One from the first moments of a new save, which would cut this one down to nothing.
    const std::string newJournal =
        tear("create table scratch (x); insert into scratch values (zeroblob(99999));").journal;
    fs::remove(path_);

    user().addGold(12345);
    quit();
    // A journal of this very save, kept by a backup, from before the next change.
    const std::string oldJournal = tear(kTearUserAndRoles).journal;
    user().addGold(1);
    quit();
    const std::string later = readBytes(path_);

    for (const auto& [name, journal] :
         {std::pair{"another save's", othersJournal}, {"a new save's", newJournal}, {"an old one", oldJournal}}) {
        SCOPED_TRACE(name);
        writeBytes(path_, later);
        writeBytes(journalPath_, journal);
        EXPECT_EQ(save().startupError(), "");
        EXPECT_EQ(user().getGold(), 12346);
        quit();
        EXPECT_FALSE(fs::exists(journalPath_));
        const std::vector<std::string> aside = setAside();
        EXPECT_EQ(aside.size(), 1u);
        EXPECT_TRUE(!aside.empty() && aside[0] == journal);
        EXPECT_THAT(sandbox_.log(), HasSubstr(journalPath_));
        for (const auto& entry : fs::directory_iterator(sandbox_.saveFolder())) {
            if (entry.path().filename().string().starts_with("Pelmora.db-journal.")) fs::remove(entry.path());
        }
    }
}

}  // namespace
}  // namespace pelmora::test
