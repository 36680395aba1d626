#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ravo::db {

// Recorded in the database's user_version.
inline constexpr int kSchemaVersion = 2;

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

// Brings an existing database at path to kSchemaVersion, in one transaction:
// version 1 kept amounts in dollars as floating point, which is converted to
// ten-thousandths (the value the user typed, as the shortest decimal that
// reads back as the stored number). A file at the current version, or not
// made by this program (version 0), or that cannot be opened, is left alone
// (opening it reports what is wrong). Returns false with the reason in error,
// leaving the file unchanged, when the conversion fails or the file comes
// from a newer program.
bool upgradeDatabase(const std::string& path, std::string* error);

}  // namespace ravo::db
