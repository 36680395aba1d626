#pragma once
// Conversion between the text of an input box and a column's stored value,
// chosen by the column's declared type.

#include "platform/db/db.h"

#include <optional>
#include <string>
#include <string_view>

namespace ravo::db {

enum class ColumnKind { Other, Text, LongText, Currency, Integer, YesNo };

struct ColumnType {
    ColumnKind kind = ColumnKind::Other;
    int length = 0; // characters, for Text
    bool operator==(const ColumnType &) const = default;
};

// "TEXT(255)", "LONGTEXT", "CURRENCY", "INTEGER", "YESNO"; anything else
// (or no declared type) is Other and is stored as given.
ColumnType columnTypeFromDecl(std::string_view decl);

// Text for a column of the given type; throws DbError (with the column's name
// in its message) when the text cannot be stored.
Value valueFromText(const ColumnType &type, const std::string &text, const std::string &column);

// The text a stored value reads as.
std::string textFromValue(const ColumnType &type, const Value &value);

// Amount from its grouped text ("1,234,567.5") in ten-thousandths; nothing when
// the text is no amount or is out of the currency range.
std::optional<std::int64_t> parseCurrency(std::string_view text, const NumberSeparators &seps);

// Number of characters (code points) of UTF-8 text.
std::size_t characterCount(std::string_view utf8);

} // namespace ravo::db
