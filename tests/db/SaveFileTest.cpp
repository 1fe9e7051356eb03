// The file itself: its cipher, its upgrades, and what is left after damage or a crash.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "SaveFixture.h"
#include "config/BuildSettings.h"
#include "db/storage/CipherVfs.h"
#include "db/storage/DataUtil.h"
#include "db/storage/Xxtea.h"

namespace pelmora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Words = std::vector<std::uint32_t>;

// Written apart from the game's own, so that a mistake made in both of its directions still shows.
void decipher(Words& words, const xxtea::Key& key) {
    // At least two words are expected; none at all would divide by zero in the next line.
    const std::size_t n = words.size();
    // The number of rounds depends on the length: two words get 6 + 26 = 32. Enciphering counts
    // the rounds upwards, so undoing them starts at the last one.
    for (auto round = static_cast<std::uint32_t>(6 + 52 / n); round > 0; --round) {
        // The product is meant to wrap at 32 bits, just as the running sum does while enciphering.
        const std::uint32_t sum = round * 0x9E3779B9;
        // Goes from the last word to the first, the reverse of enciphering. Each word then finds
        // its neighbours as they were when it was changed; another order would spoil every word
        // after the first. The test and the decrement are one step because an unsigned index
        // cannot go below zero.
        for (std::size_t i = n; i-- > 0;) {
            const std::uint32_t y = words[(i + 1) % n];
            // Adding n before taking 1 away keeps the index from wrapping at word 0, whose left
            // neighbour is the last word.
            const std::uint32_t z = words[(i + n - 1) % n];
            // Shifts bind tighter than the exclusive or, so the key index is i combined with sum /
            // 4, cut down to 0 to 3.
            words[i] -= ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(i ^ sum >> 2) & 3] ^ z));
        }
    }
}

// Works on a copy and hands each whole page to the change as words. Bytes after the last whole
// page are passed through as they are.
template <class Change>
std::string withEachPage(std::string file, Change change) {
    Words page(kSavePageSize / sizeof(std::uint32_t));
    for (std::size_t start = 0; start + kSavePageSize <= file.size(); start += kSavePageSize) {
        // Copied into words and back, because the bytes of a string need not be aligned for 32-bit
        // access.
        std::memcpy(page.data(), &file[start], kSavePageSize);
        change(page);
        std::memcpy(&file[start], page.data(), kSavePageSize);
    }
    return file;
}

// Every page is deciphered by itself with the same key, so this also works on a file that has lost
// its last pages.
std::string deciphered(const std::string& file) {
    std::string keyBytes(kSavePassPhrase);
    // Pads a short pass phrase with the filler byte and would cut a longer one, so that the key is
    // filled exactly.
    keyBytes.resize(sizeof(xxtea::Key), static_cast<char>(kSaveKeyFiller));
    xxtea::Key key;
    std::memcpy(key.data(), keyBytes.data(), sizeof key);
    return withEachPage(file, [&](Words& page) { decipher(page, key); });
}

// Looks at the save from outside as well as through the game. What ask() returns comes from the
// bytes on the disk, so it shows whether a change has really been written and not merely held in
// memory.
class SaveFile : public SaveFixture {
protected:
    // What plain SQLite answers about a deciphered copy of the file as it is now, cell by cell.
    std::vector<std::string> ask(const std::string& query) const {
        const std::string copy = sandbox_.saveFolder() + "/plain.db";
        // The journal is not copied along, so the answer is what has reached the main file at this
        // moment.
        writeBytes(copy, deciphered(readBytes(path_)));
        // It captures nothing, so that it converts to the plain function pointer that SQLite
        // takes; the vector travels through the first argument.
        const auto collect = [](void* cells, int count, char** values, char**) {
            for (int i = 0; i < count; ++i) static_cast<std::vector<std::string>*>(cells)->emplace_back(values[i]);
            // Any other value would make SQLite stop the query.
            return 0;
        };
        std::vector<std::string> cells;
        sqlite3* connection = nullptr;
        sqlite3_open(copy.c_str(), &connection);
        // An ASSERT cannot be used in a function that returns a value, and this way the connection
        // is still closed after a failure.
        EXPECT_EQ(sqlite3_exec(connection, query.c_str(), collect, &cells, nullptr), SQLITE_OK)
            << sqlite3_errmsg(connection);
        sqlite3_close(connection);
        return cells;
    }

    // As a later version of the game would: one more table, and two more columns.
    void extendSchema() const {
        std::string schema = shippedSchema();
        const std::string opening = R"(<TableBase name="user">)";
        // If the opening tag is not found, replace throws and the test fails, so a changed schema
        // cannot go unnoticed here.
        schema.replace(schema.find(opening), opening.size(),
                       R"(<TableBase name="mail"/>)" + opening + R"(<F name="title"/><F name="pearls" type="2"/>)");
        // The tests call this after a quit, so the next start is the first to read the new schema.
        sandbox_.addAsset(kSchemaFile, schema);
    }

    // Every row of every table, with its id and its masks, and the last id that each table gave out.
    std::vector<std::string> everyRow() const {
        // SQLite keeps the last id of its autoincrement tables here. A file made again with equal
        // rows but a fresh count would differ in these cells.
        std::vector<std::string> cells = ask("select name, seq from sqlite_sequence order by name");
        for (const std::string table :
             {"user", "item", "role", "pet", "checkPoint", "floorPoint", "achievement", "vip"}) {
            // Sorted by id, so that two lists can be compared cell by cell however the rows lie in
            // the file.
            for (std::string& cell : ask("select * from " + table + " order by id")) cells.push_back(std::move(cell));
        }
        return cells;
    }

    const std::string path_ = sandbox_.saveFolder() + "/Pelmora.db";
    // SQLite itself names the journal this way, beside the database.
    const std::string journalPath_ = path_ + "-journal";
};

// Ties the cipher to the published algorithm. A round trip alone would also succeed with a cipher
// that is merely its own inverse.
TEST(Xxtea, MatchesTheKnownAnswerForZeros) {
    Words words{0, 0};
    xxtea::encrypt(words, {});
    EXPECT_THAT(words, ElementsAre(0x053704abu, 0x575d8c80u));
}

TEST_F(SaveFile, DeciphersToAnOrdinaryDatabase) {
    // The quote and the statement after it must be stored as text. If they were pasted into the
    // SQL, the user table would be gone.
    user().setTiroId("it's'); drop table user; --");
    quit();

    // SQLite keeps the text of its table definitions in the file, so a column name would be
    // readable there if the pages were not enciphered.
    EXPECT_THAT(readBytes(path_), Not(HasSubstr("checkfields")));
    EXPECT_THAT(ask("pragma integrity_check"), ElementsAre("ok"));
    // The player's own row has checkfields 0; the row with 1, looked for in every table below, is
    // a separate one with id 1.
    EXPECT_THAT(ask("select tiroCourseId from user where checkfields = 0"), ElementsAre("it's'); drop table user; --"));
    EXPECT_THAT(ask("select name from pragma_table_info('floorPoint')"),
                ElementsAre("id", "checkfields", "maxfloor", "nowfloor", "reset"));
    for (const std::string table : {"user", "item", "role", "pet", "checkPoint", "floorPoint", "achievement", "vip"}) {
        EXPECT_THAT(ask("select id from " + table + " where checkfields = 1"), ElementsAre("1")) << table;
    }
    EXPECT_THAT(sandbox_.log(), Not(HasSubstr(kSavePassPhrase)));
}

TEST_F(SaveFile, TakesAStepWholeAtItsEndAndAtOnceWhenAskedToOrWhileACourseRuns) {
    const auto progress = [&] { return ask("select tiroCourseId from user where checkfields = 0"); };
    const auto gifts = [&] { return ask("select giftbagId from user where checkfields = 0"); };
    // Gets the writes of the start-up out of the way, so that the empty cells below are settled.
    save().flush();

    // An urgent change does not take the rest of its step along before the step ends, and then takes all of it.
    user().setTiroId("asked");
    // This is the urgent change: because of it, the end of the step writes at once, and the
    // earlier change goes with it.
    user().setGiftbagGet(7);
    EXPECT_THAT(progress(), ElementsAre(""));
    EXPECT_THAT(gifts(), ElementsAre(""));
    save().endStep();
    EXPECT_THAT(progress(), ElementsAre("asked"));
    EXPECT_THAT(gifts(), ElementsAre("7"));

    // While a course runs, each step is checked right after it ends, with no waiting and no flush.
    shell_.courseRuns = true;
    for (int step = 0; step < 20; ++step) {
        user().setTiroId(std::to_string(step));
        save().endStep();
        ASSERT_THAT(progress(), ElementsAre(std::to_string(step)));
    }

    // Without a course the worker writes it soon after the step.
    shell_.courseRuns = false;
    user().setTiroId("queued");
    save().endStep();
    // Polls for up to two seconds, 200 times 10 ms, and stops as soon as the value shows, since
    // the worker writes in its own time.
    for (int wait = 0; wait < 200 && progress() != std::vector<std::string>{"queued"}; ++wait) usleep(10000);
    EXPECT_THAT(progress(), ElementsAre("queued"));
}

TEST_F(SaveFile, KeepsWhatTheDiskRefusedAndWritesItInOrderOnceItCan) {
    const auto progress = [&] { return ask("select tiroCourseId from user where checkfields = 0"); };
    user().setTiroId("kept");
    // Puts a known value in the file before the way is blocked, so that later reads can tell that
    // nothing got through.
    save().flush();
    // With a folder where the journal goes, no transaction can begin.
    std::filesystem::create_directory(journalPath_);

    user().setTiroId("first");
    user().setGiftbagGet(3);
    save().endStep();
    // The flush reports the failure, but the change stays waiting and is not dropped.
    EXPECT_FALSE(save().flush());
    for (int step = 0; step < 5; ++step) {
        user().setTiroId("step " + std::to_string(step));
        save().endStep();
    }
    // Several writes have failed by now, and they count as one failure for the player.
    EXPECT_EQ(shell_.tips.size(), 1u) << "the player is told once";
    EXPECT_THAT(progress(), ElementsAre("kept"));

    std::filesystem::remove(journalPath_);
    // Nothing asks for a write here; the worker has to try again by itself within three seconds.
    for (int wait = 0; wait < 300 && progress() != std::vector<std::string>{"step 4"}; ++wait) usleep(10000);
    EXPECT_THAT(progress(), ElementsAre("step 4"));
    // The gift belongs to the first refused step and the course to the last. Finding both shows
    // that no step was lost and that no older value was written over a newer one.
    EXPECT_THAT(ask("select giftbagId from user where checkfields = 0"), ElementsAre("3"));

    // Another failure later is told again.
    save().endStep();
    std::filesystem::create_directory(journalPath_);
    user().setTiroId("again");
    EXPECT_FALSE(save().flush());
    // The successful write in between ended the first failure, so this one earns its own tip.
    EXPECT_EQ(shell_.tips.size(), 2u);
    std::filesystem::remove(journalPath_);
    EXPECT_TRUE(save().flush());
    quit();
    EXPECT_EQ(user().getTiroId(), "again");
}

TEST_F(SaveFile, ThatVanishesIsMadeAgainWholeFromWhatTheGameHolds) {
    // Removing this item again leaves a gap in the ids. The new file has to keep the gap and not
    // number the rows afresh.
    const Row sold = bag().creatItem(kSword, 1, kQueued);
    bag().addItem(kOre, 4);
    save().DeleteDB(DBItem::kTable, sold, kQueued);
    user().addGold(25);
    win(1, 1, 1, 3);
    ASSERT_TRUE(save().flush());
    // Taken after a successful flush, so it is the state that the remade file must match exactly.
    const auto before = everyRow();

    const std::string moved = path_ + ".moved";
    const struct {
        const char* how;
        std::function<void()> vanish;
    } cases[] = {
        {"deleted", [&] { std::filesystem::remove(path_); }},
        {"moved away", [&] { std::filesystem::rename(path_, moved); }},
    };
    for (const auto& [how, vanish] : cases) {
        SCOPED_TRACE(how);
        // Each case counts its own tip, so the one from the case before must go first.
        shell_.tips.clear();
        vanish();
        // Nothing waits to be written, so only a look at the file finds it gone.
        EXPECT_TRUE(save().flush());
        EXPECT_EQ(everyRow(), before);
        EXPECT_THAT(shell_.tips, ElementsAre("tips_save_made_again"));
    }
    // The moved file is left where it went.
    EXPECT_TRUE(std::filesystem::exists(moved));

    // Changes made once it has gone reach the new file, whether the worker found it gone or not; no id is given out
    // twice.
    std::filesystem::remove(path_);
    // Together with the 25 from before this makes the 26 expected after the restart.
    user().addGold(1);
    save().endStep();
    const int ring = bag().creatItem(kRing, 1, kQueued)->id();
    ASSERT_TRUE(save().flush());
    quit();
    EXPECT_EQ(user().getGold(), 26);
    // Compared with the removed item too, whose id must stay used up. The herb then checks the
    // same after the file has been read back.
    EXPECT_GT(ring, sold->id());
    EXPECT_GT(bag().creatItem(kHerb, 1, kQueued)->id(), ring);
    EXPECT_THAT(sandbox_.log(), Not(HasSubstr("error")));
}

TEST_F(SaveFile, ThatVanishesWhereItCannotBeMadeAgainIsToldAndKeptUntilItCan) {
    user().addGold(5);
    ASSERT_TRUE(save().flush());
    // With the folder gone as well, there is no place where a new file could be made.
    std::filesystem::remove_all(sandbox_.saveFolder());

    user().addGold(1);
    EXPECT_FALSE(save().flush());
    // A second failed flush must not repeat the tip.
    EXPECT_FALSE(save().flush());
    EXPECT_THAT(shell_.tips, ElementsAre("tips_save_gone"));
    EXPECT_THAT(save().failure(), HasSubstr("No such file or directory"));
    // Tells a missing file apart from a disk that refuses a write, and so decides which tip is
    // shown.
    EXPECT_EQ(save().fault(), DataUtil::DiskFault::Gone);
    // Changed while there is no file at all; it must be kept in memory until there is one, which
    // gives 5 + 1 + 1 = 7.
    user().addGold(1);
    save().endStep();

    std::filesystem::create_directories(sandbox_.saveFolder());
    EXPECT_TRUE(save().flush());
    EXPECT_THAT(shell_.tips, ElementsAre("tips_save_gone", "tips_save_made_again"));
    quit();
    EXPECT_EQ(user().getGold(), 7);
}

TEST_F(SaveFile, ANewOneThatCannotBeMadeIsNamedAndLeavesNothingBehind) {
    // A folder in the place of the new save's journal keeps any transaction from beginning.
    const std::string journalAside = path_ + ".new-journal";
    // The folder is not empty, so a plain delete cannot clear it out of the way.
    std::filesystem::create_directories(journalAside + "/held");
    EXPECT_THAT(save().startupError(), HasSubstr(sandbox_.saveFolder()));
    quit();
    EXPECT_FALSE(std::filesystem::exists(path_));
    // The new save is prepared under this name first, so a failed start must leave neither it nor
    // a half-made save under the real name.
    EXPECT_FALSE(std::filesystem::exists(path_ + ".new"));

    // With the obstacle gone the next start has to succeed, so the failure must not have left
    // anything that blocks it.
    std::filesystem::remove_all(journalAside);
    EXPECT_EQ(save().startupError(), "");
    user().addGold(3);
    quit();
    EXPECT_EQ(user().getGold(), 3);
}

TEST_F(SaveFile, JournalsNoPlainPageAndRollsBackFromIt) {
    user().setTiroId("a secret");
    quit();
    // Opens the file without the game around it, so that no other write mixes with the statements
    // below.
    ASSERT_TRUE(DataUtil::openDB());

    // With a tiny cache the changed pages reach the file before the commit, as a crash would leave them.
    ASSERT_TRUE(
        DataUtil::updateData("pragma cache_size=1; begin; update user set tiroCourseId='lost';"
                             "update role set skillsLV=hex(zeroblob(99999))"));
    // Both files are read while the transaction is open, since closing the connection removes the
    // journal and restores the pages.
    const std::string torn = readBytes(path_);
    const std::string journal = readBytes(journalPath_);
    DataUtil::closeDB();
    // Makes sure that changed pages really reached the file; otherwise there would be nothing to
    // roll back.
    ASSERT_NE(torn, readBytes(path_));
    // Longer than a page, so the journal holds at least some saved content and the search for
    // plain text means something.
    EXPECT_GT(std::ssize(journal), kSavePageSize);
    EXPECT_THAT(journal, Not(HasSubstr("a secret")));

    writeBytes(path_, torn);
    writeBytes(journalPath_, journal);
    // The game starts here and finds the torn file with its journal. Without the rollback the
    // value would be the one from the open transaction.
    EXPECT_EQ(user().getTiroId(), "a secret");
}

TEST_F(SaveFile, GainsNewTablesAndColumnsAndKeepsRetiredOnes) {
    user().addGold(5);
    quit();

    extendSchema();
    // The row existed before the column did, so this is the value that a number column gets when
    // it is added: zero in its saved form.
    EXPECT_EQ(save().getTableData_name("user")->rows().at(0)->getFieldValue_GInt("pearls").getSaveString(), "0,0");
    save().getTableData_name("user")->rows().at(0)->setFieldValue_Str("title", "Warden");
    user().addGold(1);
    quit();

    // Now the schema knows neither the new table nor the new columns, as when an earlier version
    // opens the save. They must survive that start and its write.
    sandbox_.addAsset(kSchemaFile, shippedSchema());
    user().addGold(1);
    quit();
    EXPECT_EQ(user().getGold(), 7);
    quit();
    EXPECT_THAT(ask("select title from user where checkfields = 0"), ElementsAre("Warden"));
    // A table gained in an upgrade gets its row with checkfields 1, just like those of a new save.
    EXPECT_THAT(ask("select checkfields from mail"), ElementsAre("1"));
}

TEST_F(SaveFile, RunsNoStatementHiddenInTheNamesOfItsSchema) {
    user().addGold(5);
    quit();

    // The names end the statement they are pasted into and begin another, one of them even
    // committing, so that a rollback could not undo the damage.
    std::string schema = shippedSchema();
    const std::string opening = R"(<TableBase name="user">)";
    schema.replace(schema.find(opening), opening.size(),
                   R"(<TableBase name="mail (a text);drop table role;--"/>)" + opening +
                       R"(<F name="x text;drop table item;commit;--"/><F name="pearls" type="2"/>)");
    sandbox_.addAsset(kSchemaFile, schema);
    EXPECT_EQ(save().startupError(), "");
    EXPECT_EQ(user().getGold(), 5);
    quit();
    // Both threatened tables are still there, and no table named mail was made from the cut-off
    // name.
    EXPECT_THAT(ask("select name from sqlite_master where name in ('item', 'role', 'mail') order by name"),
                ElementsAre("item", "role"));
    // The bad column is left out while the good one beside it is still added, so one wrong name
    // does not stop the upgrade.
    EXPECT_THAT(ask("select name from pragma_table_info('user') where name like 'x%' or name = 'pearls'"),
                ElementsAre("pearls"));
}

TEST_F(SaveFile, ThatCannotBeReadIsNamedAndLeftAlone) {
    user().addGold(5);
    quit();
    const std::string good = readBytes(path_);
    // Gives pages that are properly enciphered, only not with the game's key.
    const auto rekey = [](Words& page) { xxtea::encrypt(page, xxtea::makeKey("Another", kSaveKeyFiller)); };
    std::string flipped = good;
    // Changes a single bit close to the end, in the last page, so looking at the first page alone
    // would not find it.
    flipped[good.size() - 9] ^= 1;
    extendSchema();  // not even an upgrade may touch it

    const std::pair<const char*, std::string> cases[] = {
        {"another key", withEachPage(deciphered(good), rekey)},
        {"not enciphered", deciphered(good)},
        {"one bit changed", flipped},
        {"pages missing", good.substr(0, 2 * kSavePageSize)},
        {"less than a page", good.substr(0, 100)},
        {"one byte", "x"},
        {"a few bytes", "SQLite"},
        {"half a page", std::string(kSavePageSize / 2, '\x5a')},
        {"a page of zeros", std::string(kSavePageSize, '\0')},
        {"a text file", "Progress is kept elsewhere now.\n"},
    };
    for (const auto& [damage, bytes] : cases) {
        SCOPED_TRACE(damage);
        writeBytes(path_, bytes);
        EXPECT_THAT(save().startupError(), HasSubstr(path_));
        // An urgent change after the failed start: it must not be written over a file that the
        // game could not read.
        user().setGiftbagGet(1);
        quit();
        // Compared as a bool, so that a failure does not print the whole binary file.
        EXPECT_TRUE(readBytes(path_) == bytes);
    }
}

// A file of no bytes holds nothing to lose and counts as no save, unlike the single byte in the
// test above, which is refused.
TEST_F(SaveFile, ThatIsEmptyStartsANewGame) {
    writeBytes(path_, "");
    EXPECT_EQ(save().startupError(), "");
    user().setTiroId("new");
    quit();
    EXPECT_THAT(ask("select tiroCourseId from user where checkfields = 0"), ElementsAre("new"));
}

TEST_F(SaveFile, NeedsItsWholeSchema) {
    // Nothing at all, a file cut off in the middle, and one that is well formed but lacks most
    // tables and columns. The last shows that parsing alone is not enough.
    for (const char* schema : {"", "<root><TableBase", R"(<root><TableBase name="user"/></root>)"}) {
        sandbox_.addAsset(kSchemaFile, schema);
        EXPECT_THAT(save().startupError(), HasSubstr(kSchemaFile)) << schema;
        quit();
    }
}

// Each round adds a ring and a coin, waits for the file, and then tells the pipe how many coins are safe.
[[noreturn]] void writeUntilKilled(int pipe) {
    for (;;) {
        // The ring is added before the coin, so there are never fewer items than coins in any
        // state that was written whole.
        DBItem::sharedInstance()->addItem(kRing, 1);
        DBUser::sharedInstance()->addGold(1);
        LocalDBManager::sharedInstance()->flush();
        // Read only after the flush, so the number sent never exceeds what the file already holds.
        const int safe = DBUser::sharedInstance()->getGold();
        // Leaves by _exit, so that the child does not run the exit handlers it inherited from the
        // test program.
        if (write(pipe, &safe, sizeof safe) != sizeof safe) _exit(1);
    }
}

TEST_F(SaveFile, KeepsEveryFinishedWriteOfAKilledGame) {
    // A fixed seed repeats the same delays, though where each kill strikes still depends on the
    // machine.
    std::mt19937 random(1);
    // Kept from round to round: a round that reports nothing leaves the old number, which still
    // holds as a lower bound because the gold only grows.
    int safe = 0;
    int caughtInTransaction = 0;
    // At least 30 rounds, then on until five kills have struck inside a transaction, but no more
    // than 300.
    for (int round = 0; round < 300 && (round < 30 || caughtInTransaction < 5); ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) writeUntilKilled(ends[1]);
        // The parent must give up its own writing end, or the reads below would wait forever for
        // the pipe to end.
        close(ends[1]);
        // One round in three does not wait for a first write, and so may strike the start-up.
        if (round % 3 != 0) {
            // Waits until the child has finished one write, so the kill falls into steady writing.
            EXPECT_GT(read(ends[0], &safe, sizeof safe), 0);
        }
        // Up to 8 ms, which moves the kill to a different point of the write each time.
        usleep(random() % 8000);
        kill(writer, SIGKILL);
        // The child must be gone for good before its files are looked at.
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &safe, sizeof safe) > 0) continue;
        close(ends[0]);
        // A journal still on the disk means that the kill fell into an open transaction; the bool
        // adds 0 or 1.
        caughtInTransaction += std::filesystem::exists(journalPath_);

        ASSERT_EQ(save().startupError(), "") << "round " << round;
        // More than the reported number is fine, since the kill may fall between the flush and the
        // report.
        ASSERT_GE(user().getGold(), safe);
        ASSERT_GE(std::ssize(bag().rows()), user().getGold());
        // Closes the save before the next fork, because a SQLite connection must not be carried
        // into a child process.
        quit();
        ASSERT_THAT(ask("pragma integrity_check"), ElementsAre("ok"));
    }
    // If no kill had struck inside a transaction, the rounds would have said nothing about rolling
    // back.
    EXPECT_GT(caughtInTransaction, 0);
}

}  // namespace
}  // namespace pelmora::test
