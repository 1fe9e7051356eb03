#include "db/storage/CipherVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>

#include "config/BuildSettings.h"
#include "db/storage/Xxtea.h"

namespace pelmora {

namespace {

using Page = std::array<std::uint32_t, kSavePageSize / sizeof(std::uint32_t)>;

constexpr char kFileSignature[] = "SQLite format 3";

// The system's own file object lies right behind this one, in the memory that SQLite sets aside for both.
struct CipherFile {
    sqlite3_file base{};
    bool isJournal = false;
    std::optional<xxtea::Key> key;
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
    if (cipher.isJournal && !isJournalImage(amount, offset)) return writeDisk(file, buffer, amount, offset);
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

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* grantedFlags) {
    CipherFile& cipher = *new (file) CipherFile;
    if (!(flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL))) return SQLITE_CANTOPEN;
    cipher.isJournal = flags & SQLITE_OPEN_MAIN_JOURNAL;
    if (cipher.isJournal) {
        cipher.key = cipherFile(sqlite3_database_file_object(name)).key;
        if (!cipher.key) return SQLITE_AUTH;
    }
    const int status = systemVfs()->xOpen(systemVfs(), name, diskFile(file), flags, grantedFlags);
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
