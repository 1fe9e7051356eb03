#include "db/storage/CipherVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "config/BuildSettings.h"
#include "db/storage/Xxtea.h"
#include "engine/core/Log.h"

namespace pelmora {

namespace {

using Page = std::array<std::uint32_t, kSavePageSize / sizeof(std::uint32_t)>;

constexpr char kFileSignature[] = "SQLite format 3";

// The system's own file object lies right behind this one, in the memory that SQLite sets aside for both.
struct CipherFile {
    sqlite3_file base{};
    bool isJournal = false;
    std::optional<xxtea::Key> key;
    sqlite3_file* save = nullptr;  // a journal's own save, which outlives it
};

CipherFile& cipherFile(sqlite3_file* file) {
    return *reinterpret_cast<CipherFile*>(file);
}

sqlite3_file* diskFile(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(&cipherFile(file) + 1);
}

// Hands a call on to the system's file unchanged.
template <auto Method, class... Arguments>
int passOn(sqlite3_file* file, Arguments... arguments) {
    return (diskFile(file)->pMethods->*Method)(diskFile(file), arguments...);
}

int readDisk(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return passOn<&sqlite3_io_methods::xRead>(file, buffer, amount, offset);
}

int writeDisk(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    return passOn<&sqlite3_io_methods::xWrite>(file, buffer, amount, offset);
}

// ---- The rollback journal's mark
//
// A rollback journal holds the pages that a transaction changes, as they were before, and SQLite plays any journal
// that it finds beside the save back into it. Nothing in SQLite's journal tells which file, or which state of it, the
// journal was made against: another save's journal, or an old one of this save put back by a backup, would be played
// in as well and splice foreign pages into the save. So the first header of each journal carries a mark, in the
// header's unused bytes: a digest of the whole save, and its change counter, as they stood when the transaction began.
// A journal that SQLite is about to play back must bring the save back to exactly that state, or it is not the save's.

// SQLite's part of a journal: a header at the start of each sector-aligned segment, then its records.
constexpr unsigned char kJournalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr int kRecordCountAt = 8, kChecksumSeedAt = 12, kPagesBeforeAt = 16, kSectorSizeAt = 20, kPageSizeAt = 24;
constexpr int kRecordSize = 4 + kSavePageSize + 4;  // page number, page, checksum
constexpr std::uint32_t kUnsyncedRecordCount = 0xffffffff;
constexpr std::uint32_t kLockBytePage = 0x40000000 / kSavePageSize + 1;
constexpr int kChangeCounterAt = 24;  // in the first page of the save

// Ours, in the first header's unused bytes, which SQLite writes as zeros and never reads. A header is at least 512
// bytes long.
constexpr char kMarkMagic[] = "Pelmora:";
constexpr int kMarkAt = 448;
constexpr int kMarkPagesAt = kMarkAt + 8, kMarkCounterAt = kMarkAt + 12, kMarkDigestAt = kMarkAt + 16;
constexpr int kMarkEnd = kMarkAt + 24;
constexpr int kSmallestHeader = 512;
static_assert(sizeof kMarkMagic - 1 == 8 && kMarkEnd <= kSmallestHeader);

std::uint32_t bigEndianAt(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

void putBigEndian(unsigned char* bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

const unsigned char* bytesOf(const Page& page) {
    return reinterpret_cast<const unsigned char*>(page.data());
}

// Tells pages apart by their every bit, for files that come about by chance rather than by design.
class Digest {
public:
    void add(const Page& page) {
        for (const std::uint32_t word : page) state_ = (std::rotl(state_ ^ word, 23) + 0x9E3779B97F4A7C15) * kMix;
    }
    std::uint64_t value() const { return (state_ ^ state_ >> 31) * kMix; }

private:
    static constexpr std::uint64_t kMix = 0xBF58476D1CE4E5B9;
    std::uint64_t state_ = 0x243F6A8885A308D3;
};

// What the mark says of the save as the transaction found it.
struct SaveState {
    std::uint32_t pages = 0;
    std::uint32_t changeCounter = 0;
    std::uint64_t digest = 0;
};

// Pages read in one go; a save is far smaller.
constexpr std::uint32_t kMostPagesRead = 0x7fffffff / kSavePageSize;

// The first `count` pages of the save as the disk holds them, enciphered; zeros past its end.
std::optional<std::vector<Page>> storedPages(sqlite3_file* save, std::uint32_t count) {
    if (count > kMostPagesRead) return std::nullopt;
    std::vector<Page> pages(count);
    if (count == 0) return pages;
    const int status = readDisk(save, pages.data(), static_cast<int>(count * kSavePageSize), 0);
    if (status != SQLITE_OK && status != SQLITE_IOERR_SHORT_READ) return std::nullopt;
    return pages;
}

// The change counter of a first page, if it is one.
std::optional<std::uint32_t> changeCounterOf(Page firstPage, const xxtea::Key& key) {
    xxtea::decrypt(firstPage, key);
    const unsigned char* bytes = bytesOf(firstPage);
    if (std::memcmp(bytes, kFileSignature, sizeof kFileSignature) != 0) return std::nullopt;
    return bigEndianAt(bytes + kChangeCounterAt);
}

std::uint64_t digestOf(const std::vector<Page>& pages) {
    Digest digest;
    for (const Page& page : pages) digest.add(page);
    return digest.value();
}

// Writes the first header of a journal with the save's state in it. A save that cannot be read gets no mark, and its
// journal is then taken as one from an older version of the game.
int writeMarkedHeader(sqlite3_file* file, const unsigned char* header, int amount) {
    const CipherFile& journal = cipherFile(file);
    std::vector<unsigned char> marked(header, header + amount);
    const auto& save = cipherFile(journal.save);
    const std::uint32_t count = bigEndianAt(header + kPagesBeforeAt);
    const auto pages = save.key ? storedPages(journal.save, count) : std::nullopt;
    const bool free = std::all_of(header + kMarkAt, header + kMarkEnd, [](unsigned char byte) { return byte == 0; });
    if (pages && free) {
        std::memcpy(&marked[kMarkAt], kMarkMagic, 8);
        putBigEndian(&marked[kMarkPagesAt], count);
        putBigEndian(&marked[kMarkCounterAt], count > 0 ? changeCounterOf(pages->front(), *save.key).value_or(0) : 0);
        const std::uint64_t digest = digestOf(*pages);
        putBigEndian(&marked[kMarkDigestAt], static_cast<std::uint32_t>(digest >> 32));
        putBigEndian(&marked[kMarkDigestAt + 4], static_cast<std::uint32_t>(digest));
    }
    return writeDisk(file, marked.data(), amount, 0);
}

// SQLite's checksum of a journal record: the seed and every 200th byte of the page, as written.
std::uint32_t recordChecksum(const Page& plain, std::uint32_t seed) {
    for (int i = kSavePageSize - 200; i > 0; i -= 200) seed += bytesOf(plain)[i];
    return seed;
}

// The pages that SQLite would play back from the journal, by number, as it does for a journal left by a crash: each
// segment up to its count of records (none when the count was never synced), to the first record that is cut short
// or fails its checksum.
std::map<std::uint32_t, Page> pagesToPlayBack(sqlite3_file* journal, sqlite3_int64 size, std::uint32_t pagesBefore,
                                              std::uint32_t sectorSize, const xxtea::Key& key) {
    std::map<std::uint32_t, Page> pages;
    std::vector<unsigned char> record(kRecordSize);
    for (sqlite3_int64 at = 0; at + sectorSize <= size;) {
        unsigned char header[kPageSizeAt];
        if (readDisk(journal, header, sizeof header, at) != SQLITE_OK ||
            std::memcmp(header, kJournalMagic, sizeof kJournalMagic) != 0)
            break;
        std::uint32_t count = bigEndianAt(header + kRecordCountAt);
        const std::uint32_t seed = bigEndianAt(header + kChecksumSeedAt);
        at += sectorSize;
        if (count == kUnsyncedRecordCount) count = static_cast<std::uint32_t>((size - at) / kRecordSize);
        for (std::uint32_t index = 0; index < count; ++index, at += kRecordSize) {
            if (at + kRecordSize > size || readDisk(journal, record.data(), kRecordSize, at) != SQLITE_OK) return pages;
            const std::uint32_t number = bigEndianAt(record.data());
            if (number == 0 || number == kLockBytePage) return pages;
            Page image;
            std::memcpy(image.data(), &record[4], kSavePageSize);
            Page plain = image;
            xxtea::decrypt(plain, key);
            if (recordChecksum(plain, seed) != bigEndianAt(&record[4 + kSavePageSize])) return pages;
            if (number <= pagesBefore) pages[number] = image;
        }
        at = (at + sectorSize - 1) / sectorSize * sectorSize;
    }
    return pages;
}

enum class Belonging { Unmarked, Own, Foreign };

// Whether playing the journal back would leave the save exactly as the mark found it, and whether the save stands now
// where this transaction could have taken it: at that change counter or the next. An old journal of this very save
// fails the second test once the save has moved on by two transactions or more, even when all that they changed lay
// in the journal's pages.
Belonging belonging(sqlite3_file* journal, sqlite3_file* save, const xxtea::Key& key) {
    sqlite3_int64 size = 0;
    unsigned char header[kMarkEnd];
    if (passOn<&sqlite3_io_methods::xFileSize>(journal, &size) != SQLITE_OK || size < kMarkEnd ||
        readDisk(journal, header, sizeof header, 0) != SQLITE_OK ||
        std::memcmp(header, kJournalMagic, sizeof kJournalMagic) != 0 ||
        std::memcmp(header + kMarkAt, kMarkMagic, 8) != 0)
        return Belonging::Unmarked;

    const SaveState marked{
        bigEndianAt(header + kMarkPagesAt), bigEndianAt(header + kMarkCounterAt),
        std::uint64_t{bigEndianAt(header + kMarkDigestAt)} << 32 | bigEndianAt(header + kMarkDigestAt + 4)};
    const std::uint32_t sectorSize = bigEndianAt(header + kSectorSizeAt);
    if (bigEndianAt(header + kPageSizeAt) != kSavePageSize || bigEndianAt(header + kPagesBeforeAt) != marked.pages ||
        sectorSize < kSmallestHeader || sectorSize > 0x10000 || !std::has_single_bit(sectorSize))
        return Belonging::Foreign;

    // A transaction only grows the save, so the state marked is no larger than the save now and the journal together.
    const auto images = pagesToPlayBack(journal, size, marked.pages, sectorSize, key);
    sqlite3_int64 saveSize = 0;
    if (passOn<&sqlite3_io_methods::xFileSize>(save, &saveSize) != SQLITE_OK ||
        marked.pages > (saveSize + kSavePageSize - 1) / kSavePageSize + std::ssize(images))
        return Belonging::Foreign;
    auto pages = storedPages(save, std::max<std::uint32_t>(marked.pages, 1));
    if (!pages) return Belonging::Foreign;
    const Page firstNow = pages->front();
    pages->resize(marked.pages);
    for (const auto& [number, image] : images) (*pages)[number - 1] = image;

    const auto counterNow = changeCounterOf(firstNow, key);
    // A first page that is no save's at all was being written when the game stopped, and comes back from the journal.
    const bool reachable =
        counterNow ? *counterNow - marked.changeCounter <= 1
                   : images.contains(1) || std::ranges::all_of(firstNow, [](std::uint32_t word) { return word == 0; });
    return reachable && digestOf(*pages) == marked.digest ? Belonging::Own : Belonging::Foreign;
}

// A name beside the journal that no file has yet, with the time in it.
std::string asideName(const std::string& journal) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = journal + ".foreign-" + stamp;
    std::string name = base;
    std::error_code ignored;
    for (int copy = 2; std::filesystem::exists(name, ignored); ++copy) name = base + "-" + std::to_string(copy);
    return name;
}

// A journal is sector-sized headers and records of a 4-byte page number, the page and a 4-byte checksum.
bool isJournalImage(int amount, sqlite3_int64 offset) {
    return amount == kSavePageSize && offset % 8 == 4;
}

// Reads `amount` bytes from `skip` bytes into the page at `pageStart`: SQLite also reads pieces of the first page.
int readFromPage(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 pageStart, int skip) {
    const auto& key = cipherFile(file).key;
    if (skip + amount > kSavePageSize) return SQLITE_IOERR_READ;
    Page page;
    const int status = key ? readDisk(file, page.data(), kSavePageSize, pageStart) : SQLITE_IOERR_SHORT_READ;
    if (status == SQLITE_OK) {
        xxtea::decrypt(page, *key);
    } else {
        page.fill(0);
    }
    std::memcpy(buffer, reinterpret_cast<const char*>(page.data()) + skip, amount);
    return status;
}

int readFile(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    if (!cipherFile(file).isJournal) {
        const int skip = static_cast<int>(offset % kSavePageSize);
        return readFromPage(file, buffer, amount, offset - skip, skip);
    }
    if (isJournalImage(amount, offset)) return readFromPage(file, buffer, amount, offset, 0);
    return readDisk(file, buffer, amount, offset);
}

int writeFile(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    const CipherFile& cipher = cipherFile(file);
    if (cipher.isJournal && !isJournalImage(amount, offset)) {
        const auto* bytes = static_cast<const unsigned char*>(buffer);
        // The first header of a journal begins a transaction. Its magic comes later, once the records are synced.
        if (offset == 0 && amount >= kMarkEnd && cipher.save && bigEndianAt(bytes + kPageSizeAt) == kSavePageSize)
            return writeMarkedHeader(file, bytes, amount);
        return writeDisk(file, buffer, amount, offset);
    }
    if (!cipher.key || amount != kSavePageSize) return SQLITE_IOERR_WRITE;
    Page page;
    std::memcpy(page.data(), buffer, kSavePageSize);
    xxtea::encrypt(page, *cipher.key);
    return writeDisk(file, page.data(), kSavePageSize, offset);
}

// Version 1 has no shared or mapped memory, either of which would bypass the cipher.
constexpr sqlite3_io_methods kCipherMethods = {
    .iVersion = 1,
    .xClose = passOn<&sqlite3_io_methods::xClose>,
    .xRead = readFile,
    .xWrite = writeFile,
    .xTruncate = passOn<&sqlite3_io_methods::xTruncate>,
    .xSync = passOn<&sqlite3_io_methods::xSync>,
    .xFileSize = passOn<&sqlite3_io_methods::xFileSize>,
    .xLock = passOn<&sqlite3_io_methods::xLock>,
    .xUnlock = passOn<&sqlite3_io_methods::xUnlock>,
    .xCheckReservedLock = passOn<&sqlite3_io_methods::xCheckReservedLock>,
    .xFileControl = passOn<&sqlite3_io_methods::xFileControl>,
    .xSectorSize = passOn<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = passOn<&sqlite3_io_methods::xDeviceCharacteristics>,
};

sqlite3_vfs* systemVfs() {
    static sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
    return vfs;
}

int openDisk(const char* name, sqlite3_file* file, int flags, int* grantedFlags) {
    return systemVfs()->xOpen(systemVfs(), name, diskFile(file), flags, grantedFlags);
}

// SQLite opens a journal for writing without creating it only to play it back, holding the save's exclusive lock. One
// that is not the save's own is renamed and an empty one takes its place, so that nothing is played and the save opens
// as it stands. One that cannot be moved is not played either: the save then cannot be opened, and is left as it is.
int openJournalToPlayBack(const char* name, sqlite3_file* file, int flags, int* grantedFlags) {
    const CipherFile& cipher = cipherFile(file);
    const int status = openDisk(name, file, flags, grantedFlags);
    if (status != SQLITE_OK) return status;
    if (belonging(file, cipher.save, *cipher.key) != Belonging::Foreign) return status;
    diskFile(file)->pMethods->xClose(diskFile(file));
    diskFile(file)->pMethods = nullptr;

    const std::string aside = asideName(name);
    if (std::rename(name, aside.c_str()) != 0) {
        engine::logError("The journal %s is not the save's own and cannot be set aside, so the save is not opened.",
                         name);
        return SQLITE_CANTOPEN;
    }
    engine::logError(
        "The journal %s is not the save's own, for it would not bring the save back to the state it was made "
        "from. It was set aside as %s, and the save opens as it stands.",
        name, aside.c_str());
    return openDisk(name, file, flags | SQLITE_OPEN_CREATE, grantedFlags);
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* grantedFlags) {
    CipherFile& cipher = *new (file) CipherFile;
    if (!(flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL))) return SQLITE_CANTOPEN;
    cipher.isJournal = flags & SQLITE_OPEN_MAIN_JOURNAL;
    if (cipher.isJournal) {
        cipher.save = sqlite3_database_file_object(name);
        cipher.key = cipherFile(cipher.save).key;
        if (!cipher.key) return SQLITE_AUTH;
    }
    const bool toPlayBack = cipher.isJournal && (flags & SQLITE_OPEN_READWRITE) && !(flags & SQLITE_OPEN_CREATE);
    const int status =
        toPlayBack ? openJournalToPlayBack(name, file, flags, grantedFlags) : openDisk(name, file, flags, grantedFlags);
    if (status == SQLITE_OK) cipher.base.pMethods = &kCipherMethods;
    return status;
}

// The system's file layer reports a file of one byte as empty (some file systems need such a byte for an empty
// database), and SQLite would then write a new database over it. So emptiness is told by trying to read a byte.
bool isEmpty(sqlite3_file* file) {
    char first = 0;
    return readDisk(file, &first, 1, 0) == SQLITE_IOERR_SHORT_READ;
}

bool isEmptyOrReadable(sqlite3_file* file) {
    char signature[sizeof kFileSignature];
    return isEmpty(file) || (readFile(file, signature, sizeof signature, 0) == SQLITE_OK &&
                             std::ranges::equal(signature, kFileSignature));
}

}  // namespace

const char* cipherVfsName() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs layer = *systemVfs();
        layer.zName = "pelmora-cipher";
        layer.szOsFile += sizeof(CipherFile);
        layer.xOpen = openFile;
        return layer;
    }();
    sqlite3_vfs_register(&vfs, /*makeDflt=*/0);
    return vfs.zName;
}

int sqlite3_key(sqlite3* connection, const void* passPhrase, int length) {
    if (length <= 0) return SQLITE_OK;
    sqlite3_file* file = nullptr;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    if (!file || file->pMethods != &kCipherMethods) return SQLITE_MISUSE;

    auto& key = cipherFile(file).key;
    key = xxtea::makeKey({static_cast<const char*>(passPhrase), static_cast<std::size_t>(length)}, kSaveKeyFiller);
    // Checked here because SQLite would first replay any journal left by a crash, and with the wrong key ruin the file.
    if (isEmptyOrReadable(file)) return SQLITE_OK;
    key.reset();
    return SQLITE_NOTADB;
}

}  // namespace pelmora
