/*
 * Creates, fills and upgrades the program's SQLite database files. createDatabase has fillDatabase
 * build a file whose name adds the process id to the target path, running every script through
 * runScript in one transaction, and renames that file over the target only when it is complete.
 * upgradeDatabase reads user_version and, for version 1, convertFromVersion1 rebuilds each table
 * holding amounts after a schema built in memory by the first compiled-in script, converting
 * amounts with the SQL function ravo_amount_v1. Failures are reported as text through an optional
 * error pointer, which setError fills.
 */
#include "db/dbschema.h"

#include <sqlite3.h>

#include "platform/db/convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>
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
    // Each pass prepares the first statement left in the text and sets tail past it; a null
    // statement means only blanks or comments remained.
    while (next < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        const char* const start = next;
        int rc = sqlite3_prepare_v2(db, start, static_cast<int>(end - start), &stmt, &tail);
        // Any rows a statement returns are stepped through and dropped, since only its completion
        // matters; SQLITE_DONE counts as success.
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
            // Blanks and whole '--' comment lines are skipped in turn, so a statement under a
            // header comment is reported at its own line rather than at the comment's.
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
        // A tail that did not move would prepare the same statement forever, so reading stops
        // there.
        if (!tail || tail == start)
            break;
        next = tail;
    }
    return true;
}

// Text in marks with the mark doubled inside: a literal with ', a name with ".
std::string quoted(const std::string& text, char mark)
{
    // Each mark inside the text is doubled, so O'Brien with ' becomes 'O''Brien', and names or
    // literals built from schema data cannot end early.
    std::string out(1, mark);
    for (char c : text) {
        out += c;
        if (c == mark)
            out += c;
    }
    return out + mark;
}

std::string sqlLiteral(const std::string& text) { return quoted(text, '\''); }
std::string quoted(const std::string& name) { return quoted(name, '"'); }

bool execute(sqlite3* db, const char* sql, std::string* error)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    // The failing SQL leads the message, since these statements come from this file and not from a
    // script.
    setError(error, std::string(sql) + ": " + sqlite3_errmsg(db));
    return false;
}

bool fillDatabase(const std::string& path, std::span<const SqlScript> scripts, std::string* error)
{
    sqlite3* db = nullptr;
    // The file is created when absent; a failed open may still return a handle that carries the
    // reason, which is read before the handle is closed.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        setError(error, path + ": " + (db ? sqlite3_errmsg(db) : "cannot open"));
        sqlite3_close(db);
        return false;
    }
    // All scripts share one transaction: after the first failure no later script runs and COMMIT
    // is not tried, and closing the connection with the transaction still open rolls it back.
    bool ok = execute(db, "BEGIN", error);
    for (const SqlScript& script : scripts) {
        if (!ok)
            break;
        ok = runScript(db, script, error);
    }
    ok = ok && execute(db, "COMMIT", error);
    // A close failure is reported only when nothing failed before it, so the first error's message
    // is the one kept.
    if (sqlite3_close(db) != SQLITE_OK && ok) {
        setError(error, path + ": cannot close the database");
        ok = false;
    }
    return ok;
}

// A statement's rows as texts.
std::vector<std::vector<std::string>> rowsOf(sqlite3* db, const std::string& sql)
{
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* stmt = nullptr;
    // A statement that fails to prepare yields no rows, and callers read that as empty.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        return rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            row.emplace_back(text ? text : "");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    return rows;
}

// A version 1 amount (dollars, integer or floating point) in ten-thousandths.
void amountFromVersion1(sqlite3_context* context, int, sqlite3_value** argv)
{
    sqlite3_value* v = argv[0];
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        // The shortest decimal that reads back as the stored number is what
        // was typed; rounded to four decimals as the currency type rounds.
        const double d = sqlite3_value_double(v);
        char text[400];
        // An integer is written as its digits; a float is written in fixed notation with no
        // precision given, which yields the shortest digits that read back as the same double, so
        // a stored 0.1 is written "0.1". 400 bytes hold the longest fixed double.
        const auto r = sqlite3_value_type(v) == SQLITE_INTEGER
                           ? std::to_chars(text, text + sizeof text, sqlite3_value_int64(v))
                           : std::to_chars(text, text + sizeof text, d, std::chars_format::fixed);
        std::optional<std::int64_t> scaled;
        if (r.ec == std::errc())
            scaled = parseCurrency(std::string_view(text, static_cast<std::size_t>(r.ptr - text)), {",", "."});
        if (!scaled && std::isfinite(d)) // beyond the range by rounding only: its end
            scaled = d < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        // Only infinities and NaN reach this point, since every finite value was clamped above.
        if (!scaled) {
            sqlite3_result_error(context, "amount is no number", -1);
            return;
        }
        sqlite3_result_int64(context, *scaled);
        return;
    }
    // Text and blob amounts fail the statement, and with it the whole upgrade is rolled back.
    default:
        sqlite3_result_error(context, "amount is no number", -1);
    }
}

// Rebuilds every table with an amount column after the current schema,
// converting its amounts, and the views, triggers and indexes with them.
bool convertFromVersion1(sqlite3* db, std::string* error)
{
    // The current schema is built in an empty in-memory database, so the target's column types and
    // CREATE statements are read there and not from the file being upgraded; rowid order keeps
    // each table ahead of the views and indexes that use it.
    sqlite3* reference = nullptr;
    sqlite3_open(":memory:", &reference);
    const bool built = runScript(reference, databaseScripts().front(), error);
    const auto objects = rowsOf(reference, "SELECT type, name, tbl_name, sql FROM sqlite_master "
                                           "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY rowid");
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, bool>>>> tables; // columns, is amount
    for (const auto& object : objects) {
        if (object[0] != "table")
            continue;
        std::vector<std::pair<std::string, bool>> columns;
        bool amounts = false;
        // A table is rebuilt only when a column is declared CURRENCY; for Budget(Id, Amount
        // CURRENCY), columns holds (Id, false) and (Amount, true).
        for (const auto& column : rowsOf(reference, "SELECT name, type FROM pragma_table_info(" + sqlLiteral(object[1]) + ")")) {
            columns.emplace_back(column[0], column[1] == "CURRENCY");
            amounts = amounts || columns.back().second;
        }
        if (amounts)
            tables.emplace_back(object[1], std::move(columns));
    }
    // The reference is closed before a failed build is returned, so runScript's message is the one
    // the caller sees.
    sqlite3_close(reference);
    if (!built)
        return false;

    sqlite3_create_function(db, "ravo_amount_v1", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            amountFromVersion1, nullptr, nullptr);
    // BEGIN IMMEDIATE takes the write lock before anything is changed, waiting up to the busy
    // timeout that upgradeDatabase sets.
    bool ok = execute(db, "BEGIN IMMEDIATE", error);
    // Every view and trigger is dropped before any table is renamed; all of them come back from
    // the current schema once the tables are rebuilt.
    for (const auto& old : rowsOf(db, "SELECT type, name FROM sqlite_master WHERE type IN ('view', 'trigger')"))
        ok = ok && execute(db, ("DROP " + old[0] + " " + quoted(old[1])).c_str(), error);
    for (const auto& [table, columns] : tables) {
        if (!ok)
            break;
        const std::string old = table + "_v1";
        std::string names, values;
        // Columns come from the current schema, so each must exist in the old table; the Budget
        // example gives "Id", "Amount" and "Id", ravo_amount_v1("Amount").
        for (const auto& [name, amount] : columns) {
            names += (names.empty() ? "" : ", ") + quoted(name);
            values += (values.empty() ? "" : ", ") + (amount ? "ravo_amount_v1(" + quoted(name) + ")" : quoted(name));
        }
        // The table was taken from objects, so this search always finds its CREATE statement.
        const auto create = std::find_if(objects.begin(), objects.end(),
                                         [&](const auto& o) { return o[0] == "table" && o[1] == table; });
        // The key sequence moves with the renamed table and comes back, so no
        // key of a deleted row is handed out again.
        for (const std::string& sql :
             {"ALTER TABLE " + quoted(table) + " RENAME TO " + quoted(old), (*create)[3],
              "INSERT INTO " + quoted(table) + " (" + names + ") SELECT " + values + " FROM " + quoted(old),
              "DELETE FROM sqlite_sequence WHERE name = " + sqlLiteral(table),
              "UPDATE sqlite_sequence SET name = " + sqlLiteral(table) + " WHERE name = " + sqlLiteral(old),
              "DROP TABLE " + quoted(old)})
            ok = ok && execute(db, sql.c_str(), error);
    }
    // Indexes are recreated only for rebuilt tables, whose old indexes went with the dropped _v1
    // table; indexes of other tables still exist.
    for (const auto& object : objects) {
        const bool rebuilt = std::any_of(tables.begin(), tables.end(), [&](const auto& t) { return t.first == object[2]; });
        if (object[0] == "view" || object[0] == "trigger" || (object[0] == "index" && rebuilt))
            ok = ok && execute(db, object[3].c_str(), error);
    }
    ok = ok && execute(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str(), error);
    ok = ok && execute(db, "COMMIT", error);
    // A failed step leaves the transaction open, and rolling it back leaves the file as it was.
    if (!ok)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

}  // namespace

bool upgradeDatabase(const std::string& path, std::string* error)
{
    sqlite3* db = nullptr;
    // Without a create flag, a missing or unopenable file is not made; it is left alone and
    // reported as success.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return true;
    }
    // A statement waits up to two seconds for another connection's lock before giving up.
    sqlite3_busy_timeout(db, 2000);
    const auto version = rowsOf(db, "PRAGMA user_version");
    // A file without a readable version counts as version 0 and is left alone; only version 1 is
    // converted.
    const int found = version.empty() ? 0 : std::atoi(version[0][0].c_str());
    bool ok = true;
    if (found > kSchemaVersion) {
        setError(error, "versi basis data " + std::to_string(found) + " dibuat oleh program yang lebih baru");
        ok = false;
    } else if (found == 1) {
        ok = convertFromVersion1(db, error);
    }
    sqlite3_close(db);
    return ok;
}

bool createDatabase(const std::string& path, std::span<const SqlScript> scripts, std::string* error)
{
    namespace fs = std::filesystem;
    // The process id keeps two processes building the same path from sharing one partial file; any
    // leftover partial file and its rollback journal are removed first.
    const std::string partial = path + ".part" + std::to_string(::getpid());
    std::error_code ec;
    fs::remove(partial, ec);
    fs::remove(partial + "-journal", ec);
    if (!fillDatabase(partial, scripts, error)) {
        fs::remove(partial, ec);
        fs::remove(partial + "-journal", ec);
        return false;
    }
    // The rename puts the complete file at path in one step, replacing any file already there.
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
