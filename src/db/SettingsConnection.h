#pragma once

#include "db/ConnectionOptions.h"

namespace base {
class Settings;
}

namespace db {

// The database connection the settings describe: engine, file or server, password.
ConnectionOptions connectionOptions(const base::Settings &settings);
// Same engine and password, the archive database (ArchData.ndb beside Data.ndb, or its own schema).
ConnectionOptions archiveConnectionOptions(const base::Settings &settings);
// Registers the settings file, the database file and the archive as files no output may land on.
void protectFilesOf(const base::Settings &settings);

} // namespace db
