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

// An amount (CURRENCY) is stored exactly, as a whole number of
// ten-thousandths of a dollar: "12.5" is stored as 125000 and reads "12.5".
//
// "TEXT(255)", "LONGTEXT", "CURRENCY", "INTEGER", "YESNO"; anything else
// (or no declared type) is Other and is stored as given.
ColumnType columnTypeFromDecl(std::string_view decl);

// Text for a column of the given type; throws DbError (with the column's name
// in its message) when the text cannot be stored.
Value valueFromText(const ColumnType &type, const std::string &text, const std::string &column);

// The refusal a write gives for a text that is no amount, naming the column.
DbError notAnAmount(std::string_view text, const std::string &column);

// The text a stored value reads as.
std::string textFromValue(const ColumnType &type, const Value &value);

// Amount from its grouped text ("1,234,567.5") in ten-thousandths; nothing when
// the text is no amount or is out of the currency range.
std::optional<std::int64_t> parseCurrency(std::string_view text, const NumberSeparators &seps);

// Number of characters of text as the engine's length() counts them, so that
// a text this layer lets through also passes a column's length check, valid
// UTF-8 or not: a byte of 0xC0 or above starts a character with the
// continuation bytes (0x80-0xBF) after it, every other byte is a character.
// Unlike length(), a NUL counts as a character and does not end the text, so
// a text with a NUL is never shorter here than there.
std::size_t characterCount(std::string_view text);
// Bytes taken by the first characters of text, counted by the same rule.
std::size_t characterPrefix(std::string_view text, std::size_t characters);

} // namespace ravo::db
