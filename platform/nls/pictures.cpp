/*
 * Renders Windows date and time pictures from a SystemTime and a set of localized names, and turns
 * ICU patterns into such pictures. Both directions scan the text as runs of one repeated letter,
 * found by runLength, and copy quoted text through as it stands. renderPicture picks a number or a
 * name for each run from its letter and length, and uses showsDayNumber to choose between the
 * plain and genitive month names. pictureFromIcuPattern collects literal text and emits Windows
 * fields, dropping ICU fields a picture cannot show along with the literal text around them.
 */
#include "platform/nls/pictures.h"

#include <chrono>
#include <cctype>
#include <cstdio>

namespace ravo::nls::detail {
namespace {

// The run is at least one long, so callers always move forward; i must be below s.size().
std::size_t runLength(std::string_view s, std::size_t i)
{
    std::size_t n = 1;
    while (i + n < s.size() && s[i + n] == s[i]) ++n;
    return n;
}

std::string number(int value, int minDigits)
{
    // "%0*d" pads with zeros up to minDigits but never cuts: 5 with 2 gives "05", 2024 with 2
    // gives "2024".
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", minDigits, value);
    return buf;
}

// Windows takes the genitive month name when the picture also shows the day
// as a number.
bool showsDayNumber(std::string_view picture)
{
    bool quoted = false;
    for (std::size_t i = 0; i < picture.size();) {
        if (picture[i] == '\'') {
            quoted = !quoted;
            ++i;
            continue;
        }
        std::size_t n = runLength(picture, i);
        // Only d or dd outside quotes counts as a day number, so "dd MMMM" is true while "dddd
        // MMMM" and "'d' MMMM" are false.
        if (!quoted && picture[i] == 'd' && n <= 2) return true;
        i += n;
    }
    return false;
}

} // namespace

std::string firstCodePoint(std::string_view text)
{
    // utf8PrefixLength(text, 1) is the byte length of the first character, for example 2 for "é".
    return std::string(text.substr(0, utf8PrefixLength(text, 1)));
}

int daysInMonth(int year, int month)
{
    using namespace std::chrono;
    // The calendar repeats every 400 years, so any year maps into the range
    // the calendar types hold.
    const int same = 2000 + ((year % 400) + 400) % 400;
    // Example: 1900 maps to 2300, and neither is a leap year, so February gives 28 for both; -1
    // maps to 2399.
    const year_month_day_last last{std::chrono::year{same}, month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int dayOfWeek(int year, int month, int day)
{
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // c_encoding gives 0 for Sunday, matching the index of the DateNames day arrays.
    return static_cast<int>(weekday{sys_days{date}}.c_encoding());
}

std::string renderPicture(std::string_view picture, PictureKind kind, const SystemTime &t,
                          const DateNames &names)
{
    std::string out;
    // Decided once for the whole picture, so a month name anywhere in it takes the genitive when
    // any d or dd appears.
    const bool genitive = kind == PictureKind::Date && showsDayNumber(picture);
    bool quoted = false;
    for (std::size_t i = 0; i < picture.size();) {
        char c = picture[i];
        if (c == '\'') {
            // A doubled quote writes one quote whether or not it is inside quoted text, and does
            // not toggle quoting.
            if (i + 1 < picture.size() && picture[i + 1] == '\'') {
                out += '\'';
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
            continue;
        }
        if (quoted) {
            out += c;
            ++i;
            continue;
        }
        std::size_t n = runLength(picture, i);
        bool handled = true;
        if (kind == PictureKind::Date) {
            switch (c) {
            case 'd':
                // d and dd are zero-padded numbers, ddd is the abbreviated weekday, and four or
                // more d give the full weekday.
                if (n <= 2) out += number(t.day, static_cast<int>(n));
                else {
                    int w = dayOfWeek(t.year, t.month, t.day);
                    out += n == 3 ? names.dayAbbrev[w] : names.dayWide[w];
                }
                break;
            case 'M':
                if (n <= 2) out += number(t.month, static_cast<int>(n));
                else if (n == 3) out += names.monthAbbrev[t.month - 1];
                else out += genitive ? names.monthWideInDate[t.month - 1] : names.monthWide[t.month - 1];
                break;
            case 'y':
                // For 2024, y gives "24", yy gives "24", and three or more y give "2024"; padding
                // only matters below ten, where y gives "5" and yy gives "05".
                if (n == 1) out += number(t.year % 100, 1);
                else if (n == 2) out += number(t.year % 100, 2);
                else out += number(t.year, 1);
                break;
            case 'g': out += names.era; break;
            default: handled = false;
            }
        } else {
            switch (c) {
            // Hour 0 shows as 12 and hour 13 as 1; two or more letters pad to two digits.
            case 'h': out += number(t.hour % 12 == 0 ? 12 : t.hour % 12, n >= 2 ? 2 : 1); break;
            case 'H': out += number(t.hour, n >= 2 ? 2 : 1); break;
            case 'm': out += number(t.minute, n >= 2 ? 2 : 1); break;
            case 's': out += number(t.second, n >= 2 ? 2 : 1); break;
            case 't': {
                const std::string &marker = t.hour < 12 ? names.am : names.pm;
                // A single t gives the first character of the marker, so "AM" becomes "A".
                out += n == 1 ? firstCodePoint(marker) : marker;
                break;
            }
            default: handled = false;
            }
        }
        // Letters not handled for this kind, and non-letters, are copied as the whole run.
        if (!handled) out.append(picture.substr(i, n));
        i += n;
    }
    return out;
}

std::string pictureFromIcuPattern(std::string_view pattern)
{
    std::string out;
    std::string literal;
    // Literal text containing letters is quoted so it is not read as fields, and each quote inside
    // it is doubled; " de " becomes "' de '".
    auto flushLiteral = [&] {
        if (literal.empty()) return;
        bool hasLetters = false;
        for (char c : literal)
            if (std::isalpha(static_cast<unsigned char>(c))) hasLetters = true;
        if (hasLetters) out += '\'';
        for (char c : literal) out += c == '\'' ? std::string("''") : std::string(1, c);
        if (hasLetters) out += '\'';
        literal.clear();
    };
    auto field = [&](std::string_view f) {
        flushLiteral();
        out += f;
    };
    bool dropped = false;  // a field was left out: the literal next to it goes too
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                literal += '\'';
                i += 2;
                continue;
            }
            // Text quoted in ICU joins the literal without its quotes; a doubled quote inside it
            // adds one quote.
            std::size_t end = i + 1;
            while (end < pattern.size()) {
                if (pattern[end] == '\'') {
                    if (end + 1 < pattern.size() && pattern[end + 1] == '\'') {
                        literal += '\'';
                        end += 2;
                        continue;
                    }
                    break;
                }
                literal += pattern[end++];
            }
            // Steps past the closing quote, or past the end when none is found.
            i = end + 1;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            // Separators that follow a dropped field are skipped too.
            if (!dropped) literal += c;
            ++i;
            continue;
        }
        std::size_t n = runLength(pattern, i);
        dropped = false;
        switch (c) {
        case 'y': case 'u': case 'U': case 'r': field(n == 2 ? "yy" : "yyyy"); break;
        case 'M': case 'L': field(std::string(std::min<std::size_t>(n, 4), 'M')); break;
        case 'd': field(n >= 2 ? "dd" : "d"); break;
        // E is always a weekday name; numeric c or e (fewer than three letters) cannot be shown
        // and are dropped.
        case 'E': case 'c': case 'e':
            if (n >= 3 || c == 'E') field(n >= 4 ? "dddd" : "ddd");
            else dropped = true;
            break;
        case 'G': field("g"); break;
        case 'h': case 'K': field(n >= 2 ? "hh" : "h"); break;
        case 'H': case 'k': field(n >= 2 ? "HH" : "H"); break;
        case 'm': field(n >= 2 ? "mm" : "m"); break;
        case 's': field(n >= 2 ? "ss" : "s"); break;
        case 'a': case 'b': case 'B': field("tt"); break;
        default: dropped = true;
        }
        // Clears the separator before a dropped field: "h:mm:ss a zzzz" loses " zzzz" and becomes
        // "h:mm:ss tt".
        if (dropped) literal.clear();
        i += n;
    }
    flushLiteral();
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

} // namespace ravo::nls::detail
