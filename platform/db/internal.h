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

// The failure rc of db: what it means in Indonesian, then the engine's text.
// Taken before the handle runs anything else, which would replace the text.
DbError engineFailure(sqlite3 *db, int rc);
// The same with a meaning of the caller's instead of the result code's.
DbError engineFailure(sqlite3 *db, int rc, std::string meaning);
[[noreturn]] void throwEngine(sqlite3 *db, int rc);

// One unit of writing: the statements run between its start and commit() are
// written together or not at all. Outside a transaction it takes the write
// lock at once (waiting as the busy timeout allows), so that nothing it reads
// back can be refused by another program's lock; inside one it is a
// savepoint of it. Leaving it without commit() undoes everything it did.
class WriteUnit {
public:
    explicit WriteUnit(sqlite3 *db);
    ~WriteUnit();
    WriteUnit(const WriteUnit &) = delete;
    WriteUnit &operator=(const WriteUnit &) = delete;

    void commit();

private:
    sqlite3 *db_;
    bool outermost_;
    bool open_ = true;
};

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
