/*
 * Loads the whole result of a table, a view or a SELECT into memory and moves a cursor over those
 * rows. For table sources it can also add, change and delete rows, and each change goes straight
 * to the database. open() decides whether the source is a table or view name or SQL text, then
 * fills the column names, types and rows, and finds the column the engine numbers itself. Edits
 * collect in pending and dirty. write() stores them as one INSERT or UPDATE inside a WriteUnit and
 * reads the row back. Each move, find, addNew and update calls write() first. Deleted rows stay in
 * place with a flag, and navigation skips them.
 */
#include "platform/db/convert.h"
#include "platform/db/internal.h"
#include "platform/ascii.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace ravo::db {

namespace {

// True only for a non-empty run of letters, digits and underscores that does not start with a
// digit. open() uses it to tell a name from SQL: "Orders" is looked up, while "SELECT * FROM
// Orders" runs as written.
bool isIdentifier(const std::string &s)
{
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// An integer cell must equal key exactly, and a real cell must equal key converted to double. A
// text cell matches only when the whole string parses as a decimal integer, so "42" matches 42 but
// "42 " and "4.2e1" do not. Any other kind of cell never matches.
bool equalsKey(const Value &v, std::int64_t key)
{
    if (const auto *i = std::get_if<std::int64_t>(&v))
        return *i == key;
    if (const auto *d = std::get_if<double>(&v))
        return *d == static_cast<double>(key);
    if (const auto *s = std::get_if<std::string>(&v)) {
        std::int64_t n = 0;
        auto r = std::from_chars(s->data(), s->data() + s->size(), n);
        return r.ec == std::errc() && r.ptr == s->data() + s->size() && n == key;
    }
    return false;
}

[[noreturn]] void noCurrentRow()
{
    throw DbError(SQLITE_NOTFOUND, "Tidak ada baris aktif pada recordset.");
}

} // namespace

struct Recordset::Impl {
    struct Row {
        // This stays 0 for rows of a view or query, because only table sources read a rowid.
        std::int64_t rowid = 0;
        std::vector<Value> cells;
        // Rows deleted through this recordset, or found missing on update, keep their slot with
        // this flag set, so the positions of the other rows do not shift.
        bool deleted = false;
    };
    enum class Edit { None, Add, Change };

    Connection conn;
    bool open = false;
    bool updatable = false;
    std::string table;
    // Stays -1 when there is no such column, which is always the case for views and queries.
    int autoKey = -1; // the column the engine numbers itself
    std::vector<std::string> names;
    std::vector<ColumnType> types;
    std::vector<Row> rows;
    // While the recordset is open but empty, pos stays 0. bof() and eof() still report true
    // through empty().
    std::ptrdiff_t pos = 0; // -1 before the first row, rows.size() after the last

    Edit edit = Edit::None;
    // While an edit is pending this is a full row of values, and cell() reads from it, so reads
    // during an edit already show the new values.
    std::vector<Value> pending;
    // Marks the pending columns that were set. Only those are written; all others keep their
    // stored values.
    std::vector<bool> dirty;
    // Set when setValue could not convert its text. write() then throws the stored refusal instead
    // of writing, until clearEdit() resets the flag.
    bool refused = false;
    DbError refusal{0, ""};

    std::ptrdiff_t size() const { return static_cast<std::ptrdiff_t>(rows.size()); }
    // Returns the first live index at or after from, or size() when no live row follows.
    std::ptrdiff_t nextLive(std::ptrdiff_t from) const
    {
        while (from < size() && rows[static_cast<std::size_t>(from)].deleted)
            ++from;
        return from;
    }
    // Returns the last live index at or before from, or -1 when no live row precedes it.
    std::ptrdiff_t prevLive(std::ptrdiff_t from) const
    {
        while (from >= 0 && rows[static_cast<std::size_t>(from)].deleted)
            --from;
        return from;
    }
    // True when there are no rows or every row is flagged deleted.
    bool empty() const { return nextLive(0) >= size(); }
    bool onRow() const { return pos >= 0 && pos < size(); }

    void requireOpen() const
    {
        if (!open)
            throw DbError(SQLITE_MISUSE, "Recordset belum dibuka.");
    }
    void requireColumn(int column) const
    {
        requireOpen();
        if (column < 0 || column >= static_cast<int>(names.size()))
            throw DbError(SQLITE_RANGE, "Kolom ke-" + std::to_string(column) + " tidak ada.");
    }
    void requireUpdatable() const
    {
        requireOpen();
        if (!updatable)
            throw DbError(SQLITE_READONLY, "Recordset ini hanya dapat dibaca.");
    }
    // Throws when the cursor is outside the rows or on a deleted row.
    Row &currentRow()
    {
        if (!onRow())
            noCurrentRow();
        Row &r = rows[static_cast<std::size_t>(pos)];
        if (r.deleted)
            throw DbError(SQLITE_NOTFOUND, "Baris ini telah dihapus.");
        return r;
    }
    const Value &cell(int column)
    {
        requireColumn(column);
        // During an addition there is no current row, yet pending still supplies the values of the
        // new row.
        if (edit != Edit::None)
            return pending[static_cast<std::size_t>(column)];
        return currentRow().cells[static_cast<std::size_t>(column)];
    }

    // Fetches one row again by rowid and leaves out column 0 (the rowid) from cells. This picks up
    // values the engine filled in itself, such as the automatic key.
    Row readRow(std::int64_t rowid)
    {
        Statement st(conn.impl().handle(), "SELECT rowid, * FROM " + quoteIdentifier(table) + " WHERE rowid = ?");
        st.bind({rowid});
        if (!st.step())
            throw DbError(SQLITE_NOTFOUND, "Baris ini sudah tidak ada di basis data.");
        Row r{rowid, {}, false};
        for (int i = 1; i < st.columnCount(); ++i)
            r.cells.push_back(st.column(i));
        return r;
    }

    // Starts changing the current row unless an addition or change is pending.
    std::size_t beginChange(int column)
    {
        requireUpdatable();
        requireColumn(column);
        const auto c = static_cast<std::size_t>(column);
        // The automatic key column is refused both while adding and while changing.
        if (column == autoKey)
            throw DbError(SQLITE_CONSTRAINT, "Kolom " + names[c] + " diisi otomatis dan tidak dapat diubah.");
        if (edit == Edit::None) {
            // Copying the whole current row keeps the unchanged columns readable through cell();
            // dirty still limits what is written.
            pending = currentRow().cells;
            dirty.assign(names.size(), false);
            edit = Edit::Change;
        }
        return c;
    }

    void clearEdit()
    {
        edit = Edit::None;
        pending.clear();
        dirty.clear();
        // The stored refusal itself stays, but it is only consulted while refused is true.
        refused = false;
    }

    // Runs an insert. The engine reports used-up keys as a full disk; that
    // is said as what it is.
    void insert(Statement &st)
    {
        try {
            st.step();
        } catch (const DbError &e) {
            if (e.code() != SQLITE_FULL)
                throw;
            // Taken before the check's queries replace the engine's text.
            const DbError noFreeKey = engineFailure(conn.impl().handle(), SQLITE_FULL, noFreeKeyMeaning(table));
            // A full-disk error with keys still free is rethrown unchanged.
            if (keysUsedUp())
                throw noFreeKey;
            throw;
        }
    }

    // The table's last key is the largest there is: the engine cannot choose
    // another that was never used.
    bool keysUsedUp()
    {
        sqlite3 *db = conn.impl().handle();
        constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
        try {
            Statement last(db, "SELECT max(rowid) FROM " + quoteIdentifier(table));
            // An empty table yields one row holding null, which never equals kLargest.
            if (last.step() && last.column(0) == Value(kLargest))
                return true;
            // sqlite_sequence keeps the last key of AUTOINCREMENT tables, which never reuse a key.
            // It exists only when some table uses AUTOINCREMENT; otherwise preparing this query
            // fails into the catch below.
            Statement sequence(db, "SELECT seq FROM sqlite_sequence WHERE name = ?");
            sequence.bind({table});
            return sequence.step() && sequence.column(0) == Value(kLargest);
        } catch (const DbError &) {
            return false; // no table numbers its keys itself
        }
    }

    void write()
    {
        if (edit == Edit::None)
            return;
        if (refused)
            throw refusal;
        sqlite3 *db = conn.impl().handle();
        Params values;
        std::string columns, marks, assignments;
        // Builds all three lists in column order. With columns a, b and c and only a and c dirty,
        // the INSERT list is "a, c", the marks are "?, ?", the UPDATE list is "a = ?, c = ?", and
        // values hold a and c in the same order.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!dirty[i])
                continue;
            const std::string name = quoteIdentifier(names[i]);
            columns += (columns.empty() ? "" : ", ") + name;
            marks += marks.empty() ? "?" : ", ?";
            assignments += (assignments.empty() ? "" : ", ") + name + " = ?";
            // Null cells are bound as nullptr; every other kind of value is bound as it is.
            std::visit([&](const auto &v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                    values.emplace_back(nullptr);
                else
                    values.emplace_back(v);
            }, pending[i]);
        }
        // An addition with no dirty column does not stop here. It inserts DEFAULT VALUES below.
        if (edit == Edit::Change && values.empty()) {
            clearEdit(); // nothing to write, no lock to take
            return;
        }
        // The write and its reading back are one unit: a failure of either
        // leaves nothing written, so a retry cannot add the row twice.
        WriteUnit unit(db);
        if (edit == Edit::Add) {
            Statement st(db, columns.empty() ? "INSERT INTO " + quoteIdentifier(table) + " DEFAULT VALUES"
                                             : "INSERT INTO " + quoteIdentifier(table) + " (" + columns + ") VALUES (" + marks + ")");
            st.bind(values);
            insert(st);
            // Read inside the unit, right after the insert, so the rowid belongs to this insert.
            Row added = readRow(sqlite3_last_insert_rowid(db));
            unit.commit();
            // The new row is appended at the end whatever its rowid is, and the cursor moves onto
            // it.
            rows.push_back(std::move(added));
            pos = size() - 1;
        } else {
            Row &r = currentRow();
            // The rowid goes last so that it fills the final ? in the WHERE clause.
            values.emplace_back(r.rowid);
            Statement st(db, "UPDATE " + quoteIdentifier(table) + " SET " + assignments + " WHERE rowid = ?");
            st.bind(values);
            st.step();
            // Zero changes means the row is no longer in the database. The row is flagged deleted
            // here, and the uncommitted unit is undone as the throw leaves this scope.
            if (sqlite3_changes64(db) == 0) {
                clearEdit();
                r.deleted = true;
                throw DbError(SQLITE_NOTFOUND, "Baris ini sudah tidak ada di basis data.");
            }
            Row changed = readRow(r.rowid);
            unit.commit();
            r = std::move(changed);
        }
        // This is reached only after a commit. If the insert, update or read-back throws, the edit
        // stays pending so the caller can retry or cancel it.
        clearEdit();
    }
};

Recordset::Recordset() : d_(std::make_unique<Impl>()) {}

Recordset::Recordset(const Connection &connection) : Recordset()
{
    d_->conn = connection;
}

Recordset::~Recordset() = default;

// Closing first makes sure no rows read through the old connection stay behind.
void Recordset::setConnection(const Connection &connection)
{
    close();
    d_->conn = connection;
}

// The cursor type is not used. Any earlier rows and pending edit are discarded without being
// written.
void Recordset::open(const std::string &source, const Params &params, CursorType, LockType lock)
{
    close();
    sqlite3 *db = d_->conn.impl().handle();
    std::string sql = source;
    bool isTable = false;
    if (isIdentifier(source)) {
        // The lookup ignores case, and d_->table takes the spelling stored in the catalog.
        Statement find(db, "SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE");
        find.bind({source});
        if (!find.step())
            throw DbError(SQLITE_ERROR, "Tabel atau kueri \"" + source + "\" tidak ditemukan.");
        isTable = std::get<std::string>(find.column(0)) == "table";
        d_->table = std::get<std::string>(find.column(1));
        // Ordering by rowid for tables keeps rows in rowid order. Views have no rowid to read, so
        // they also never become updatable.
        sql = isTable ? "SELECT rowid, * FROM " + quoteIdentifier(d_->table) + " ORDER BY rowid"
                      : "SELECT * FROM " + quoteIdentifier(d_->table);
    }
    Statement st(db, sql);
    // Rejects any statement that would write, so only reads such as SELECT can be opened.
    if (!sqlite3_stmt_readonly(st.get()))
        throw DbError(SQLITE_MISUSE, "Recordset hanya dapat dibuka pada tabel atau kueri SELECT.");
    st.bind(params);

    // Skipping column 0 for tables keeps names, types and cells indexed by the user's columns
    // alone.
    const int first = isTable ? 1 : 0;
    for (int i = first; i < st.columnCount(); ++i) {
        d_->names.emplace_back(sqlite3_column_name(st.get(), i));
        const char *decl = sqlite3_column_decltype(st.get(), i);
        // The declared type is null for expression columns, and those are passed as an empty
        // string.
        d_->types.push_back(columnTypeFromDecl(decl ? decl : ""));
    }
    while (st.step()) {
        Impl::Row r;
        if (isTable)
            r.rowid = std::get<std::int64_t>(st.column(0));
        for (int i = first; i < st.columnCount(); ++i)
            r.cells.push_back(st.column(i));
        d_->rows.push_back(std::move(r));
    }

    if (isTable) {
        // A single INTEGER primary key is the engine's own row number.
        Statement info(db, "SELECT name, type FROM pragma_table_info(?) WHERE pk > 0");
        info.bind({d_->table});
        std::vector<std::pair<std::string, std::string>> keys;
        while (info.step())
            keys.emplace_back(std::get<std::string>(info.column(0)), std::get<std::string>(info.column(1)));
        // Only a lone primary key declared INTEGER (in any case) counts. "id INTEGER PRIMARY KEY"
        // sets autoKey to the index of id, while "id INT PRIMARY KEY" or a two-column key leave it
        // at -1.
        if (keys.size() == 1 && ascii::equalIgnoringCase(keys[0].second, "INTEGER"))
            d_->autoKey = fieldIndex(keys[0].first);
    }
    // Only tables opened with a lock other than Default and ReadOnly accept changes.
    d_->updatable = isTable && lock != LockType::Default && lock != LockType::ReadOnly;
    d_->pos = 0;
    d_->open = true;
}

bool Recordset::isOpen() const
{
    return d_->open;
}

void Recordset::close()
{
    // The connection is copied out first because assigning a fresh Impl replaces it too. A pending
    // edit is dropped without being written.
    Connection conn = d_->conn;
    *d_ = Impl();
    d_->conn = conn;
}

std::int64_t Recordset::recordCount() const
{
    d_->requireOpen();
    // Rows flagged deleted are not counted.
    return std::count_if(d_->rows.begin(), d_->rows.end(), [](const Impl::Row &r) { return !r.deleted; });
}

int Recordset::fieldCount() const
{
    d_->requireOpen();
    return static_cast<int>(d_->names.size());
}

std::string Recordset::fieldName(int column) const
{
    d_->requireColumn(column);
    return d_->names[static_cast<std::size_t>(column)];
}

// Compares names ignoring case and returns the first match, or -1. It does not require the
// recordset to be open, and on a closed one it returns -1 because names is empty.
int Recordset::fieldIndex(const std::string &name) const
{
    for (std::size_t i = 0; i < d_->names.size(); ++i)
        if (ascii::equalIgnoringCase(d_->names[i], name))
            return static_cast<int>(i);
    return -1;
}

std::string Recordset::value(int column) const
{
    const Value &v = d_->cell(column);
    // The text form follows the column's declared type.
    return textFromValue(d_->types[static_cast<std::size_t>(column)], v);
}

bool Recordset::isNull(int column) const
{
    return std::holds_alternative<std::monostate>(d_->cell(column));
}

Value Recordset::rawValue(int column) const
{
    return d_->cell(column);
}

bool Recordset::bof() const
{
    d_->requireOpen();
    // While a row is being added, neither bof() nor eof() is true, so loops treat the new row as
    // current.
    return d_->edit != Impl::Edit::Add && (d_->pos < 0 || d_->empty());
}

bool Recordset::eof() const
{
    d_->requireOpen();
    return d_->edit != Impl::Edit::Add && (d_->pos >= d_->size() || d_->empty());
}

void Recordset::moveFirst()
{
    d_->requireOpen();
    // If writing the pending edit throws, the cursor does not move.
    d_->write();
    d_->pos = d_->nextLive(0);
}

void Recordset::moveNext()
{
    d_->requireOpen();
    d_->write();
    // This check runs after write(), because storing an addition moves the cursor to the new last
    // row.
    if (eof())
        noCurrentRow();
    d_->pos = d_->nextLive(d_->pos + 1);
}

void Recordset::movePrevious()
{
    d_->requireOpen();
    d_->write();
    if (bof())
        noCurrentRow();
    // Stepping back past the first live row leaves pos at -1, so bof() becomes true.
    d_->pos = d_->prevLive(d_->pos - 1);
}

void Recordset::moveLast()
{
    d_->requireOpen();
    d_->write();
    // Gives -1 when every row is deleted.
    d_->pos = d_->prevLive(d_->size() - 1);
}

bool Recordset::find(const std::string &column, std::int64_t key)
{
    d_->requireOpen();
    const int c = fieldIndex(column);
    // An unknown column throws before write(), so a pending edit is left untouched.
    if (c < 0)
        throw DbError(SQLITE_ERROR, "Kolom \"" + column + "\" tidak ada.");
    d_->write();
    // A linear scan over the live rows in stored order, which picks the first match.
    for (std::ptrdiff_t i = d_->nextLive(0); i < d_->size(); i = d_->nextLive(i + 1)) {
        if (equalsKey(d_->rows[static_cast<std::size_t>(i)].cells[static_cast<std::size_t>(c)], key)) {
            d_->pos = i;
            return true;
        }
    }
    // When nothing matches, the cursor goes past the end, so eof() becomes true.
    d_->pos = d_->size();
    return false;
}

void Recordset::addNew()
{
    d_->requireUpdatable();
    // Any earlier pending edit is stored first. The cursor stays where it is until the addition
    // itself is written.
    d_->write();
    d_->edit = Impl::Edit::Add;
    // All values start as null and none is dirty, so update() with no setValue inserts DEFAULT
    // VALUES.
    d_->pending.assign(d_->names.size(), Value{});
    d_->dirty.assign(d_->names.size(), false);
}

void Recordset::setValue(int column, const std::string &text)
{
    const auto c = d_->beginChange(column);
    try {
        d_->pending[c] = valueFromText(d_->types[c], text, d_->names[c]);
    } catch (const DbError &e) {
        // The failed column stays not dirty. Remembering the error makes a later update or move
        // throw it again rather than write the other columns; cancelUpdate() clears it.
        d_->refused = true;
        d_->refusal = e;
        throw;
    }
    d_->dirty[c] = true;
}

void Recordset::setNull(int column)
{
    const auto c = d_->beginChange(column);
    d_->pending[c] = Value{};
    d_->dirty[c] = true;
}

void Recordset::update()
{
    d_->requireUpdatable();
    d_->write();
}

void Recordset::cancelUpdate()
{
    d_->requireOpen();
    // The cursor stays where it was.
    d_->clearEdit();
}

bool Recordset::editPending() const
{
    return d_->edit != Impl::Edit::None;
}

void Recordset::deleteCurrent()
{
    d_->requireUpdatable();
    if (d_->edit == Impl::Edit::Add)
        throw DbError(SQLITE_MISUSE, "Baris baru belum disimpan.");
    // A pending change is discarded, not written.
    d_->clearEdit();
    Impl::Row &r = d_->currentRow();
    sqlite3 *db = d_->conn.impl().handle();
    Statement st(db, "DELETE FROM " + quoteIdentifier(d_->table) + " WHERE rowid = ?");
    st.bind({r.rowid});
    st.step();
    // The row is flagged deleted before the check, because it is gone either way. The cursor stays
    // on it, so reading values throws until the cursor moves.
    r.deleted = true;
    if (sqlite3_changes64(db) == 0)
        throw DbError(SQLITE_NOTFOUND, "Baris ini sudah tidak ada di basis data.");
}

} // namespace ravo::db
