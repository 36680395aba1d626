#pragma once
// Shared by the connection and the recordset; not part of the layer's interface.

#include "platform/db/db.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace ravo::db {

struct Connection::Impl {
    sqlite3 *db = nullptr;
    std::string path;

    ~Impl() { close(); }
    void close() noexcept;
    // The open handle; throws when the connection is not open.
    sqlite3 *handle() const;
};

[[noreturn]] void throwEngine(sqlite3 *db, int rc);

// One prepared statement, finalized when it goes out of scope.
class Statement {
public:
    // Refuses text holding more than one statement.
    Statement(sqlite3 *db, std::string_view sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Every placeholder must get exactly one parameter.
    void bind(const Params &params);
    // True while a row is available, false once done; throws on failure.
    bool step();
    Value column(int index) const;
    int columnCount() const { return sqlite3_column_count(stmt_); }
    sqlite3_stmt *get() const { return stmt_; }

private:
    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
};

std::string quoteIdentifier(std::string_view name);

} // namespace ravo::db
