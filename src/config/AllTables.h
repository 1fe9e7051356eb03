// The configuration tables as a whole.
#pragma once

namespace pelmora {

// Loads every table that is not loaded yet, but for the two that only battles read.
void loadStartupTables();
// No record may be used afterwards; a table's next use reads its file again.
void releaseAllTables();

}  // namespace pelmora
