#include "platform/db/internal.h"

#include <cstring>
#include <filesystem>

namespace ravo::db {

namespace {

// Waiting briefly for another process's write lock beats failing at once, but
// the user interface must not freeze for long.
constexpr int kBusyTimeoutMs = 2000;

// The engine's own text for the failure rc of db, with the system's reason
// after it where the file system failed; meaning gets the latter in
// Indonesian.
std::string engineText(sqlite3 *db, int rc, std::string &meaning)
{
    // A refusal of the layer's own leaves no engine message behind.
    std::string engine = db && sqlite3_errcode(db) != SQLITE_OK ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int primary = rc & 0xFF;
    const int system = db ? sqlite3_system_errno(db) : 0;
    // The engine keeps the system's number for these alone; for others it
    // would be one left from an earlier failure.
    if (system != 0 && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN)) {
        const std::string what = systemFailureMeaning(system);
        if (!what.empty())
            meaning += ": " + what;
        engine += std::string("; ") + std::strerror(system);
    }
    return engine;
}

[[noreturn]] void openFailure(sqlite3 *db, int rc, const std::string &path)
{
    const std::string file = "Berkas basis data \"" + path + "\"";
    std::string meaning;
    std::string engine = engineText(db, rc, meaning);
    sqlite3_close_v2(db);
    switch (rc & 0xFF) {
    case SQLITE_NOTADB:
        throw DbError(rc, "Berkas \"" + path + "\" bukan berkas basis data (" + engine + ").");
    case SQLITE_CORRUPT:
        throw DbError(rc, file + " rusak (" + engine + ").");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw DbError(rc, file + " sedang dikunci oleh program lain (" + engine + ").");
    case SQLITE_READONLY:
        throw DbError(rc, file + " hanya dapat dibaca (" + engine + ").");
    default:
        break;
    }
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        throw DbError(rc, file + " tidak ditemukan.");
    throw DbError(rc, file + " tidak dapat dibuka" + meaning + " (" + engine + ").");
}

} // namespace

DbError engineFailure(sqlite3 *db, int rc)
{
    // The step gives the primary code; the handle keeps the finer one (a
    // data file moved away reads differently from a read-only one).
    int code = rc;
    if (db && (sqlite3_extended_errcode(db) & 0xFF) == (rc & 0xFF))
        code = sqlite3_extended_errcode(db);
    return engineFailure(db, code, engineFailureMeaning(code));
}

DbError engineFailure(sqlite3 *db, int rc, std::string meaning)
{
    const std::string engine = engineText(db, rc, meaning);
    return DbError(rc & 0xFF, meaning + " (" + engine + ").");
}

void throwEngine(sqlite3 *db, int rc)
{
    throw engineFailure(db, rc);
}

WriteUnit::WriteUnit(sqlite3 *db) : db_(db), outermost_(sqlite3_get_autocommit(db) != 0)
{
    const int rc = sqlite3_exec(db, outermost_ ? "BEGIN IMMEDIATE" : "SAVEPOINT ravo_write", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throwEngine(db, rc);
}

WriteUnit::~WriteUnit()
{
    if (!open_)
        return;
    // The engine may have ended the transaction itself after a failure; then
    // there is nothing left to undo and the refusal is of no interest.
    if (outermost_) {
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        sqlite3_exec(db_, "ROLLBACK TO ravo_write; RELEASE ravo_write", nullptr, nullptr, nullptr);
    }
}

void WriteUnit::commit()
{
    const int rc = sqlite3_exec(db_, outermost_ ? "COMMIT" : "RELEASE ravo_write", nullptr, nullptr, nullptr);
    // A commit refused (another program still reading past the wait) leaves
    // the transaction open; leaving the unit undoes it, so that nothing of it
    // is written later.
    if (rc != SQLITE_OK)
        throwEngine(db_, rc);
    open_ = false;
}

std::string quoteIdentifier(std::string_view name)
{
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

Statement::Statement(sqlite3 *db, std::string_view sql) : db_(db)
{
    const char *tail = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail);
    if (rc != SQLITE_OK)
        throwEngine(db, rc);
    if (!stmt_)
        throw DbError(SQLITE_MISUSE, "Perintah SQL kosong.");
    // SQLite itself tells whether anything but blanks, comments and
    // semicolons follows: what is left compiles to no statement.
    const char *const end = sql.data() + sql.size();
    while (tail && tail < end) {
        sqlite3_stmt *next = nullptr;
        const char *after = nullptr;
        rc = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &next, &after);
        sqlite3_finalize(next);
        if (rc != SQLITE_OK || next || after <= tail) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throw DbError(SQLITE_MISUSE, "Hanya satu perintah SQL yang diizinkan.");
        }
        tail = after;
    }
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

void Statement::bind(const Params &params)
{
    if (sqlite3_bind_parameter_count(stmt_) != static_cast<int>(params.size()))
        throw DbError(SQLITE_RANGE, "Jumlah parameter tidak sesuai dengan perintah SQL (" +
                                        std::to_string(sqlite3_bind_parameter_count(stmt_)) + " diperlukan, " +
                                        std::to_string(params.size()) + " diberikan).");
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int at = static_cast<int>(i) + 1;
        const Value &v = params[i].value();
        int rc = SQLITE_OK;
        if (const auto *n = std::get_if<std::int64_t>(&v))
            rc = sqlite3_bind_int64(stmt_, at, *n);
        else if (const auto *d = std::get_if<double>(&v))
            rc = sqlite3_bind_double(stmt_, at, *d);
        else if (const auto *s = std::get_if<std::string>(&v))
            rc = sqlite3_bind_text64(stmt_, at, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        else
            rc = sqlite3_bind_null(stmt_, at);
        if (rc != SQLITE_OK)
            throwEngine(db_, rc);
    }
}

bool Statement::step()
{
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throwEngine(db_, rc);
}

Value Statement::column(int index) const
{
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt_, index);
    case SQLITE_NULL:
        return {};
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, index));
        return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)));
    }
    }
}

void Connection::Impl::close() noexcept
{
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
}

sqlite3 *Connection::Impl::handle() const
{
    if (!db)
        throw DbError(SQLITE_MISUSE, "Koneksi basis data belum dibuka.");
    return db;
}

Connection::Connection() : d_(std::make_shared<Impl>()) {}
Connection::~Connection() = default;
Connection::Connection(const Connection &) = default;
Connection &Connection::operator=(const Connection &) = default;

Connection::Impl &Connection::impl() const
{
    return *d_;
}

void Connection::open(const std::string &path)
{
    d_->close();
    d_->path = path;
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK)
        openFailure(db, rc, path);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A damaged or foreign file must fail here, not at the first query.
    auto check = [&] {
        if (sqlite3_db_readonly(db, "main") == 1)
            return SQLITE_READONLY;
        try {
            Statement master(db, "SELECT count(*) FROM sqlite_master");
            master.step();
            Statement quick(db, "PRAGMA quick_check");
            if (!quick.step() || sqlite3_column_type(quick.get(), 0) != SQLITE_TEXT ||
                std::string(reinterpret_cast<const char *>(sqlite3_column_text(quick.get(), 0))) != "ok")
                return SQLITE_CORRUPT;
            Statement keys(db, "PRAGMA foreign_keys = ON");
            keys.step();
        } catch (const DbError &e) {
            return e.code();
        }
        return SQLITE_OK;
    };
    rc = check();
    if (rc != SQLITE_OK)
        openFailure(db, rc, path);
    d_->db = db;
}

bool Connection::isOpen() const
{
    return d_->db != nullptr;
}

void Connection::close() noexcept
{
    d_->close();
}

const std::string &Connection::path() const
{
    return d_->path;
}

std::int64_t Connection::execute(const std::string &sql, const Params &params)
{
    sqlite3 *db = d_->handle();
    Statement st(db, sql);
    st.bind(params);
    while (st.step()) {
    }
    return sqlite3_changes64(db);
}

bool Connection::hasTableOrQuery(const std::string &name)
{
    Statement st(d_->handle(), "SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE");
    st.bind({name});
    return st.step();
}

} // namespace ravo::db
