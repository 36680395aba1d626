#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ravo::db {

// Recorded in the database's user_version.
inline constexpr int kSchemaVersion = 1;

// One SQL file of the database: the schema or the rows of one lookup table.
struct SqlScript {
    std::string_view name;  // path below db/, e.g. "lookups/tKL.sql"
    std::string_view text;
};

// The schema and lookup scripts compiled into the program, in the order they run.
std::span<const SqlScript> databaseScripts();

// Builds a new database at path from the given scripts: the tables, views and
// lookup rows, no proposals and no registered institution. The file is written
// next to path under another name and renamed over path only once complete, so
// a failure leaves an existing file at path untouched. On failure returns false
// and, when error is not null, says which script and line failed and why.
bool createDatabase(const std::string& path, std::span<const SqlScript> scripts,
                    std::string* error);

// The same from the compiled-in scripts.
bool createDatabase(const std::string& path, std::string* error);

}  // namespace ravo::db
