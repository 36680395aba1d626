/*
 * Converts between the text typed for a column and the value stored for it, choosing the rule by
 * the column's declared type. Writes pass through valueFromText, which checks a text's length in
 * the engine's characters, parses amounts into whole ten-thousandths using the user's separators,
 * and accepts integers and Yes/No words. Reads pass through textFromValue, which prints the stored
 * value back. Refused text throws DbError with the text quoted and shortened. Amount parsing works
 * in 128-bit integers, so an out-of-range amount is detected before any signed overflow.
 */
#include "platform/db/convert.h"
#include "platform/ascii.h"
#include "platform/nls/nls.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace ravo::db {

namespace {

constexpr std::int64_t kScale = 10000; // currency keeps four decimals
// Wide enough that whole * kScale can be compared with the int64 limit without wrapping.
__extension__ typedef unsigned __int128 u128;

// Only spaces and tabs are trimmed, so a newline or other whitespace left in the text makes a
// number refuse.
std::string_view trim(std::string_view s)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An empty prefix never matches, so an empty separator from the user's settings is never consumed.
bool consume(std::string_view &s, std::string_view prefix)
{
    if (prefix.empty() || s.substr(0, prefix.size()) != prefix)
        return false;
    s.remove_prefix(prefix.size());
    return true;
}

// std::to_chars without a format gives the shortest text that reads back as the same double; 64
// bytes holds any such text.
std::string shortest(double d)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
}

// A whole double prints as an integer ("3" for 3.0); the 9e18 bound keeps the cast inside the
// int64 range.
std::string integralText(double d)
{
    if (std::nearbyint(d) == d && std::fabs(d) < 9.0e18)
        return std::to_string(static_cast<std::int64_t>(d));
    return shortest(d);
}

// Example: 125000 gives "12", then frac 5000 becomes "15000" minus its first digit, "5000", then
// "5" once trailing zeros go, so "12.5". Negating through unsigned keeps the most negative value
// from overflowing.
std::string currencyText(std::int64_t scaled)
{
    const bool negative = scaled < 0;
    const auto magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    // Appended, not prefixed: GCC 12 warns (-Wrestrict) on a literal + string.
    std::string out = negative ? "-" : "";
    out += std::to_string(magnitude / kScale);
    auto frac = magnitude % kScale;
    if (frac != 0) {
        std::string digits = std::to_string(frac + kScale).substr(1); // four digits, leading zeros kept
        digits.erase(digits.find_last_not_of('0') + 1);
        out += "." + digits;
    }
    return out;
}

[[noreturn]] void refuse(int code, const std::string &message) { throw DbError(code, message); }

// The refused text as a message quotes it: control characters (a NUL would
// end the message) as blanks, and a long text cut short.
std::string quoted(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    // Bytes that are no UTF-8 can make one long "character": a byte limit as
    // well, drawn back to the start of a character it would split.
    constexpr std::size_t kBytes = 3 * kShown;
    // When 40 characters take more than 120 bytes, look back at most two continuation bytes from
    // byte 120; the cut falls before a lead byte found there, otherwise at byte 120 itself. shown
    // > 120 guarantees text[120] exists.
    std::size_t shown = characterPrefix(text, kShown);
    if (shown > kBytes) {
        std::size_t lead = kBytes;
        while (lead > kBytes - 3 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80)
            --lead;
        shown = lead < kBytes && static_cast<unsigned char>(text[lead]) >= 0xC0 ? lead : kBytes;
    }
    std::string out = "\"";
    for (const char ch : text.substr(0, shown)) {
        const auto c = static_cast<unsigned char>(ch);
        out += c < 0x20 || c == 0x7F ? ' ' : ch;
    }
    return out + (shown < text.size() ? "...\"" : "\"");
}

} // namespace

// Matching ignores case and surrounding blanks, so "text( 50 )" gives Text of 50. "TEXT",
// "TEXT(0)" and "TEXT(5x)" fall through to Other.
ColumnType columnTypeFromDecl(std::string_view decl)
{
    std::string d = ascii::upper(trim(decl));
    if (d == "LONGTEXT")
        return {ColumnKind::LongText, 0};
    if (d == "CURRENCY")
        return {ColumnKind::Currency, 0};
    if (d == "INTEGER")
        return {ColumnKind::Integer, 0};
    if (d == "YESNO")
        return {ColumnKind::YesNo, 0};
    if (d.rfind("TEXT", 0) == 0) {
        std::string_view rest = trim(std::string_view(d).substr(4));
        if (rest.size() >= 3 && rest.front() == '(' && rest.back() == ')') {
            std::string_view n = trim(rest.substr(1, rest.size() - 2));
            int length = 0;
            auto r = std::from_chars(n.data(), n.data() + n.size(), length);
            if (r.ec == std::errc() && r.ptr == n.data() + n.size() && length > 0)
                return {ColumnKind::Text, length};
        }
    }
    return {};
}

namespace {

// The byte after the character that starts at i, by the rule of the engine's
// length(): a byte of 0xC0 or above takes every continuation byte after it,
// any other byte (a stray continuation byte too) stands alone.
std::size_t nextCharacter(std::string_view text, std::size_t i)
{
    // The caller must pass i < text.size().
    if (static_cast<unsigned char>(text[i++]) >= 0xC0)
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    return i;
}

} // namespace

std::size_t characterCount(std::string_view text)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i = nextCharacter(text, i))
        ++n;
    return n;
}

// Stops at the end of text when it holds fewer characters than asked for.
std::size_t characterPrefix(std::string_view text, std::size_t characters)
{
    std::size_t i = 0;
    for (; i < text.size() && characters > 0; --characters)
        i = nextCharacter(text, i);
    return i;
}

// Example with ',' and '.': "1,234.56789" gives whole 1234 and frac 5678, and the fifth digit 9
// rounds up, so the result is 12345679. A group separator counts only after a digit, only when it
// differs from the decimal one, and only when a digit follows it.
std::optional<std::int64_t> parseCurrency(std::string_view text, const NumberSeparators &seps)
{
    std::string_view s = trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Magnitude in ten-thousandths; one beyond the positive limit is allowed
    // so that the most negative amount parses.
    const u128 limit = static_cast<u128>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    u128 whole = 0;
    bool anyDigit = false;
    while (!s.empty()) {
        if (isDigit(s.front())) {
            whole = whole * 10 + static_cast<unsigned>(s.front() - '0');
            // Checked after every digit, so whole never exceeds about 9.2e14 and the next
            // multiplication by 10 stays small.
            if (whole * kScale > limit)
                return std::nullopt;
            anyDigit = true;
            s.remove_prefix(1);
        } else if (anyDigit && seps.group != seps.decimal && consume(s, seps.group)) {
            if (s.empty() || !isDigit(s.front()))
                return std::nullopt;
        } else {
            break;
        }
    }
    u128 frac = 0;
    int fracDigits = 0;
    bool roundUp = false;
    if (consume(s, seps.decimal)) {
        std::string_view digits = s;
        std::size_t n = 0;
        while (n < digits.size() && isDigit(digits[n]))
            ++n;
        // A decimal separator alone is refused, but "5." and ".5" both parse.
        if (n == 0 && !anyDigit)
            return std::nullopt;
        for (std::size_t i = 0; i < n && i < 4; ++i, ++fracDigits)
            frac = frac * 10 + static_cast<unsigned>(digits[i] - '0');
        if (n > 4) {
            // Rounded half to even, as the currency type rounds.
            const std::string_view rest = digits.substr(4, n - 4);
            // Half to even: "0.00015" keeps frac 1, which is odd, so it rounds to 2; "0.00005"
            // keeps 0 and stays 0.
            const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string_view::npos);
            const bool exactlyHalf = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
            roundUp = aboveHalf || (exactlyHalf && (frac % 2 == 1));
        }
        s.remove_prefix(n);
        anyDigit = true;
    }
    if (!anyDigit || !s.empty())
        return std::nullopt;
    // Pads to exactly four places: ".5" gives frac 5, then 5000.
    while (fracDigits < 4) {
        frac *= 10;
        ++fracDigits;
    }
    u128 scaled = whole * kScale + frac + (roundUp ? 1 : 0);
    // Rounding up can push a value that was just inside the limit beyond it, so the limit is
    // checked again here.
    if (scaled > limit)
        return std::nullopt;
    // A magnitude of limit + 1 negates through unsigned to the most negative int64.
    if (negative)
        return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(scaled));
    return static_cast<std::int64_t>(scaled);
}

DbError notAnAmount(std::string_view text, const std::string &column)
{
    return DbError(SQLITE_MISMATCH, quoted(text) + " bukan jumlah uang yang sah untuk kolom " + column + ".");
}

Value valueFromText(const ColumnType &type, const std::string &text, const std::string &column)
{
    switch (type.kind) {
    // Length is counted in engine characters, not bytes, against the declared length.
    case ColumnKind::Text: {
        const auto n = characterCount(text);
        if (n > static_cast<std::size_t>(type.length))
            refuse(SQLITE_TOOBIG, "Teks untuk kolom " + column + " terlalu panjang (" + std::to_string(n) +
                                      " karakter; paling banyak " + std::to_string(type.length) + ").");
        return text;
    }
    case ColumnKind::Currency: {
        auto scaled = parseCurrency(text, numberSeparators());
        if (!scaled)
            throw notAnAmount(text, column);
        return *scaled;
    }
    case ColumnKind::Integer: {
        std::string_view s = trim(text);
        // A plus goes only before a digit ("+-5" is no number).
        if (s.size() > 1 && s.front() == '+' && isDigit(s[1]))
            s.remove_prefix(1);
        std::int64_t v = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
            refuse(SQLITE_MISMATCH, quoted(text) + " bukan bilangan bulat yang sah untuk kolom " + column + ".");
        return v;
    }
    case ColumnKind::YesNo: {
        const std::string s = ascii::upper(trim(text));
        // -1 is accepted as true, but the value stored is always 1.
        if (s == "TRUE" || s == "1" || s == "-1")
            return std::int64_t{1};
        if (s == "FALSE" || s == "0")
            return std::int64_t{0};
        refuse(SQLITE_MISMATCH, quoted(text) + " bukan nilai Ya/Tidak yang sah untuk kolom " + column + ".");
    }
    // Long and undeclared columns store the text unchanged.
    case ColumnKind::LongText:
    case ColumnKind::Other:
        break;
    }
    return text;
}

std::string textFromValue(const ColumnType &type, const Value &value)
{
    // Null reads as empty, and stored text is returned as it is, whatever the column's type.
    if (std::holds_alternative<std::monostate>(value))
        return {};
    if (const auto *s = std::get_if<std::string>(&value))
        return *s;
    const bool isInt = std::holds_alternative<std::int64_t>(value);
    const std::int64_t i = isInt ? std::get<std::int64_t>(value) : 0;
    const double d = isInt ? static_cast<double>(i) : std::get<double>(value);
    switch (type.kind) {
    case ColumnKind::YesNo:
        // Any non-zero number, fractional ones included, reads "True".
        return d != 0 ? "True" : "False";
    case ColumnKind::Currency:
        if (isInt)
            return currencyText(i);
        // Not written by this layer; read as ten-thousandths all the same.
        if (std::fabs(d) < 9.2e18)
            return currencyText(std::llround(d));
        return shortest(d / kScale);
    case ColumnKind::Integer:
        return isInt ? std::to_string(i) : integralText(d);
    default:
        return isInt ? std::to_string(i) : shortest(d);
    }
}

NumberSeparators numberSeparators()
{
    // Reads the user's settings on each call, so later changes apply to the next parse.
    nls::NumberSettings user = nls::userNumberSettings();
    return {std::move(user.groupSeparator), std::move(user.decimalSeparator)};
}

} // namespace ravo::db
