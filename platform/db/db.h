#pragma once
// The database access layer: one connection to the program's database file and
// recordsets opened on a table name or on a query text.
//
// A recordset is a snapshot: opening it reads every row into memory and
// releases the statement, so no lock is held while the user works. Writes go
// through one short statement each.
//
// Values are read and written as text, converted by the column's declared type
// (see convert.h): TEXT(n), LONGTEXT, CURRENCY, INTEGER, YESNO. Amounts are
// stored in ten-thousandths; a column of a view or query that is a plain
// column of a table keeps its declared type and so reads in dollars, while a
// computed one (sum(pinjaman), pinjaman + hibah) reads in ten-thousandths.

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ravo::db {

// A failure of the layer or of the engine. The message is Indonesian for the
// layer's own refusals; code is the engine's result code (or the layer's
// nearest equivalent), shown to the user as the error number.
class DbError : public std::runtime_error {
public:
    DbError(int code, const std::string &message) : std::runtime_error(message), code_(code) {}
    int code() const noexcept { return code_; }

private:
    int code_;
};

// What an engine result code (primary or extended) means, in Indonesian, for
// the user to read before the engine's own English text.
std::string engineFailureMeaning(int code);
// Why a row cannot be added to a table whose keys are used up: the engine
// reports it as a full disk.
std::string noFreeKeyMeaning(const std::string &table);
// What a system error number (errno) means, in Indonesian; empty for one not
// known here.
std::string systemFailureMeaning(int error);
// The meaning with the system's own text after it: "akses ditolak (Permission
// denied)"; an unknown number reads "kesalahan sistem (...)".
std::string systemFailureText(int error);

// A stored value as the engine keeps it.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

// One bound parameter of a query. Accepts numbers, texts and anything with a
// toStdString() (a QString, for instance), which binds as UTF-8 text.
class Param {
public:
    Param(std::nullptr_t) {}
    template <std::integral T>
    Param(T v) : value_(static_cast<std::int64_t>(v)) {}
    template <std::floating_point T>
    Param(T v) : value_(static_cast<double>(v)) {}
    Param(const char *s) : value_(std::string(s)) {}
    Param(std::string s) : value_(std::move(s)) {}
    Param(std::string_view s) : value_(std::string(s)) {}
    template <class T>
        requires requires(const T &t) {
            { t.toStdString() } -> std::convertible_to<std::string>;
        }
    Param(const T &t) : value_(t.toStdString()) {}

    const Value &value() const { return value_; }

private:
    Value value_;
};
using Params = std::vector<Param>;

enum class CursorType { ForwardOnly = 0, Keyset = 1, Dynamic = 2, Static = 3 };
// Default is the provider's default, read-only.
enum class LockType { Default = -1, ReadOnly = 1, Pessimistic = 2, Optimistic = 3, BatchOptimistic = 4 };

// The user's group and decimal separators (from the regional settings of
// platform/nls), used when amounts are read from their grouped text.
struct NumberSeparators {
    std::string group;
    std::string decimal;
};
NumberSeparators numberSeparators();

// A connection handle. Copies share one underlying connection; it closes when
// close() is called or when its last holder lets go. A default-constructed
// handle is a connection object that is not open.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &);
    Connection &operator=(const Connection &);

    // Opens an existing database file for reading and writing (never creates
    // one) and checks at once that it is a sound database.
    void open(const std::string &path);
    bool isOpen() const;
    // Ignores every failure; closing a closed connection does nothing.
    void close() noexcept;
    const std::string &path() const;

    // Runs one statement that returns no rows (a deleting query, for
    // instance); returns the number of rows changed.
    std::int64_t execute(const std::string &sql, const Params &params = {});
    // A table or a stored query of that name exists.
    bool hasTableOrQuery(const std::string &name);

    struct Impl;
    Impl &impl() const;

private:
    std::shared_ptr<Impl> d_;
};

class Recordset {
public:
    Recordset();
    explicit Recordset(const Connection &connection);
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    void setConnection(const Connection &connection);

    // source is a table name (the rows can then be changed, unless the lock is
    // read-only), the name of a stored query, or one SELECT statement whose
    // values are all bound parameters.
    void open(const std::string &source, const Params &params = {},
              CursorType cursor = CursorType::Keyset, LockType lock = LockType::Optimistic);
    bool isOpen() const;
    // Discards a pending addition or change.
    void close();

    std::int64_t recordCount() const;
    int fieldCount() const;
    std::string fieldName(int column) const;
    int fieldIndex(const std::string &name) const; // -1 when there is none

    // The current row's value at a position, as text: empty for null,
    // "True"/"False" for Yes/No, amounts without grouping ("1234567", "12.5").
    // rawValue() is the stored value: an amount in ten-thousandths.
    std::string value(int column) const;
    bool isNull(int column) const;
    Value rawValue(int column) const;

    bool bof() const;
    bool eof() const;
    // Moving off a row with pending changes writes them first.
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    // Searches forward from the first row for the first row whose column
    // equals key; leaves the recordset at its end and returns false when none.
    bool find(const std::string &column, std::int64_t key);

    // Starts a new row that stays pending until update().
    void addNew();
    // Converts text to the column's type; refused text throws and marks the
    // pending row refused, so that update() writes nothing.
    void setValue(int column, const std::string &text);
    void setNull(int column);
    // Writes the pending addition or change of the current row.
    void update();
    void cancelUpdate();
    bool editPending() const;
    void deleteCurrent();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace ravo::db
