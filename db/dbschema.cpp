#include "db/dbschema.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace ravo::db {
namespace {

void setError(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
}

int lineAt(std::string_view text, std::size_t offset)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// Runs every statement of one script; reports the first failing one by line.
bool runScript(sqlite3* db, const SqlScript& script, std::string* error)
{
    const char* const begin = script.text.data();
    const char* const end = begin + script.text.size();
    const char* next = begin;
    while (next < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        const char* const start = next;
        int rc = sqlite3_prepare_v2(db, start, static_cast<int>(end - start), &stmt, &tail);
        if (rc == SQLITE_OK && stmt) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK) {
            // Point at the statement's first line, past the blanks and comments before it.
            std::size_t at = static_cast<std::size_t>(start - begin);
            std::string_view rest = script.text.substr(at);
            while (!rest.empty()) {
                const std::size_t skip = rest.find_first_not_of(" \t\r\n");
                if (skip == std::string_view::npos)
                    break;
                rest.remove_prefix(skip);
                at = static_cast<std::size_t>(rest.data() - begin);
                if (!rest.starts_with("--"))
                    break;
                const std::size_t eol = rest.find('\n');
                rest.remove_prefix(eol == std::string_view::npos ? rest.size() : eol);
            }
            setError(error, std::string(script.name) + ":" + std::to_string(lineAt(script.text, at)) +
                                ": " + sqlite3_errmsg(db));
            sqlite3_finalize(stmt);
            return false;
        }
        sqlite3_finalize(stmt);
        if (!tail || tail == start)
            break;
        next = tail;
    }
    return true;
}

bool execute(sqlite3* db, const char* sql, std::string* error)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    setError(error, std::string(sql) + ": " + sqlite3_errmsg(db));
    return false;
}

bool fillDatabase(const std::string& path, std::span<const SqlScript> scripts, std::string* error)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        setError(error, path + ": " + (db ? sqlite3_errmsg(db) : "cannot open"));
        sqlite3_close(db);
        return false;
    }
    bool ok = execute(db, "BEGIN", error);
    for (const SqlScript& script : scripts) {
        if (!ok)
            break;
        ok = runScript(db, script, error);
    }
    ok = ok && execute(db, "COMMIT", error);
    if (sqlite3_close(db) != SQLITE_OK && ok) {
        setError(error, path + ": cannot close the database");
        ok = false;
    }
    return ok;
}

}  // namespace

bool createDatabase(const std::string& path, std::span<const SqlScript> scripts, std::string* error)
{
    namespace fs = std::filesystem;
    const std::string partial = path + ".part" + std::to_string(::getpid());
    std::error_code ec;
    fs::remove(partial, ec);
    fs::remove(partial + "-journal", ec);
    if (!fillDatabase(partial, scripts, error)) {
        fs::remove(partial, ec);
        fs::remove(partial + "-journal", ec);
        return false;
    }
    fs::rename(partial, path, ec);
    if (ec) {
        setError(error, path + ": " + ec.message());
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

bool createDatabase(const std::string& path, std::string* error)
{
    return createDatabase(path, databaseScripts(), error);
}

}  // namespace ravo::db
