// The layer between SQLite and the disk that enciphers every page of the save and of its rollback journal. It opens no
// other kind of file, so that no plain page can reach the disk.
#pragma once

struct sqlite3;

namespace pelmora {

inline constexpr int kSavePageSize = 4096;

// The name to open a connection with. Registers the layer on first use.
const char* cipherVfsName();

// Keys a connection opened through the layer; until then nothing can be read or written. An empty pass phrase does
// nothing. Gives SQLITE_NOTADB, having touched nothing, when the file was not written with this key.
int sqlite3_key(sqlite3* connection, const void* passPhrase, int length);

}  // namespace pelmora
