/*
 * Runtime helpers for error raising, number layout and date handling. Errors leave as
 * com::AutomationError through raise, which the parsers and the formatter call on bad input:
 * toInt16 and numbersIn raise overflow or type mismatch, and layoutNumber raises overflow on
 * infinities and NaN. Date text is read in three steps: pictureToOrder turns a date picture into
 * an order such as "DMY", numbersIn pulls the numbers out of the text, and assignDateParts pairs
 * them up. Automation dates count days from 30 December 1899, with the time of day as the
 * fraction.
 */
#include "locale/core.h"

#include "platform/nls/pictures.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace pelvaro {

com::ModuleCounter &moduleCounter()
{
    // Created once on the first call, even when several threads reach it together.
    static com::ModuleCounter counter;
    return counter;
}

void raise(std::int32_t number, std::string source, std::string description)
{
    throw com::AutomationError(number, std::move(source), std::move(description));
}

void raise(RuntimeError error)
{
    // Codes without their own text get this generic message; every code is raised with "Sorvane"
    // as its source.
    const char *text = "Application-defined or object-defined error";
    switch (error) {
    case kErrInvalidCall: text = "Invalid procedure call or argument"; break;
    case kErrOverflow: text = "Overflow"; break;
    case kErrSubscript: text = "Subscript out of range"; break;
    case kErrTypeMismatch: text = "Type mismatch"; break;
    case kErrObjectNotSet: text = "Object variable or With block variable not set"; break;
    case kErrDuplicateKey: text = "This key is already associated with an element of this collection"; break;
    }
    raise(error, "Sorvane", text);
}

std::string cutToLength(std::string text, std::size_t limit)
{
    text.resize(nls::utf8PrefixLength(text, limit));
    return text;
}

std::int16_t toInt16(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = i < text.size() && text[i] == '-';
    if (negative || (i < text.size() && text[i] == '+')) ++i;
    // Leading spaces and one sign are skipped; text that ends there, empty or all spaces included,
    // is a type mismatch.
    if (i == text.size()) raise(kErrTypeMismatch);
    long value = 0;
    // Digits run up to the first space, after which only spaces may follow, so " 12 " gives 12
    // while "1 2" is a type mismatch.
    for (; i < text.size() && text[i] != ' '; ++i) {
        if (text[i] < '0' || text[i] > '9') raise(kErrTypeMismatch);
        value = value * 10 + (text[i] - '0');
        // 32768 is let through here so that "-32768" fits; the check after the sign turns "32768"
        // into an overflow.
        if (value > 32768) raise(kErrOverflow);
    }
    for (; i < text.size(); ++i)
        if (text[i] != ' ') raise(kErrTypeMismatch);
    if (negative) value = -value;
    if (value > 32767) raise(kErrOverflow);
    return static_cast<std::int16_t>(value);
}

namespace {

// The whole part in plain digits; beyond a double's precision these are the
// exact digits of the double.
std::string wholeDigits(double whole)
{
    // Below 2^53 every whole number is exact: plain integer digits, as
    // "%.0f" writes them, but without the formatting machinery.
    if (whole < 9007199254740992.0) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(whole)).ptr;
        return std::string(digits, end);
    }
    char buf[400];
    // %.0f writes the exact whole value of the double, and 400 bytes hold the 309 digits of the
    // largest one.
    std::snprintf(buf, sizeof buf, "%.0f", whole);
    return buf;
}

std::string grouped(const std::string &digits, int size, const std::string &separator)
{
    std::string out;
    std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes before each digit that still has a multiple of size digits from it to
        // the end: "1234567" with size 3 gives 1, 234 and 567 joined by the separator.
        if (i > 0 && (n - i) % static_cast<std::size_t>(size) == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// Positive layouts use codes 0 to 3 and negative ones 0 to 15, with any other code taking the
// default form; negative code 8 with 12.50 and € gives "-12.50 €".
std::string assemble(int layout, bool negative, const std::string &number, const std::string &symbol)
{
    const std::string &s = symbol, &n = number;
    if (!negative) {
        switch (layout) {
        case 1: return n + s;
        case 2: return s + " " + n;
        case 3: return n + " " + s;
        default: return s + n;
        }
    }
    switch (layout) {
    case 0: return "(" + s + n + ")";
    case 2: return s + "-" + n;
    case 3: return s + n + "-";
    case 4: return "(" + n + s + ")";
    case 5: return "-" + n + s;
    case 6: return n + "-" + s;
    case 7: return n + s + "-";
    case 8: return "-" + n + " " + s;
    case 9: return "-" + s + " " + n;
    case 10: return n + " " + s + "-";
    case 11: return s + " " + n + "-";
    case 12: return s + " -" + n;
    case 13: return n + "- " + s;
    case 14: return "(" + s + " " + n + ")";
    case 15: return "(" + n + " " + s + ")";
    default: return "-" + s + n;
    }
}

} // namespace

std::string layoutNumber(double value, const NumberLayout &layout, bool useGrouping)
{
    if (!std::isfinite(value)) raise(kErrOverflow);
    const bool negative = value < 0;
    const double absolute = std::fabs(value);
    const int d = layout.digits;
    double whole = std::trunc(absolute);
    std::string fraction;
    if (d == 0) {
        // With no decimals, halves are rounded up on the absolute value, so -2.5 shows as -3.
        whole = std::floor(absolute + 0.5);
    } else if (d <= 15) {
        double scale = std::pow(10.0, d);
        // Rounding the fraction to scale can carry into the whole part: 2.996 with d = 2 gives 100
        // hundredths, so it shows as 3.00.
        double digits = std::floor((absolute - whole) * scale + 0.5);
        if (digits >= scale) {
            digits = 0;
            whole += 1;
        }
        // A whole number below 10^15, padded with zeros to d digits.
        char buf[24];
        const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(digits)).ptr;
        // Zeros pad the front, so 5 hundredths with d = 2 give "05".
        fraction.assign(static_cast<std::size_t>(d) - std::min(static_cast<std::size_t>(d), static_cast<std::size_t>(end - buf)), '0');
        fraction.append(buf, end);
    } else {
        // Past a double's precision the fraction is written out exactly.
        char buf[400];
        // The fraction prints as "0.xxx", or as "1.000" when it rounds up; skipping two characters
        // keeps the digits, the carry goes to the whole part, and places past 340 are padded with
        // zeros.
        std::snprintf(buf, sizeof buf, "%.*f", std::min(d, 340), absolute - whole);
        fraction = buf + 2;
        if (buf[0] == '1') whole += 1;
        fraction.resize(static_cast<std::size_t>(d), '0');
    }
    // A zero whole part shows as "0", or as nothing without leadingZero, so 0.5 with two digits
    // becomes ".50".
    std::string integer = whole == 0 ? (layout.leadingZero ? "0" : "") : wholeDigits(whole);
    if (useGrouping && layout.groupSize >= 1 && integer.size() > static_cast<std::size_t>(layout.groupSize))
        integer = grouped(integer, layout.groupSize, layout.groupSeparator);
    std::string number = d == 0 ? integer : integer + layout.decimalSeparator + fraction;
    std::string text = assemble(negative ? layout.negativeLayout : layout.positiveLayout, negative, number,
                                layout.symbol);
    // Spaces at either end are trimmed, so layout 3 with an empty symbol gives "12" and not "12 ";
    // text of only spaces gives an empty string.
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// ------------------------------------------------------------------- dates

std::string pictureToOrder(std::string_view picture)
{
    // Runs of one letter, so that "ddd d" keeps its day number.
    std::string order;
    // Text between single quotes is literal and never counts as a date part.
    bool quoted = false;
    for (std::size_t i = 0; i < picture.size();) {
        char c = picture[i];
        if (c == '\'') {
            quoted = !quoted;
            ++i;
            continue;
        }
        // OR with 0x20 folds ASCII capitals to lower case, so D, M and Y count as d, m and y.
        char lower = static_cast<char>(c | 0x20);
        if (quoted || (lower != 'd' && lower != 'm' && lower != 'y')) {
            ++i;
            continue;
        }
        std::size_t n = 1;
        while (i + n < picture.size() && static_cast<char>(picture[i + n] | 0x20) == lower) ++n;
        // Any run of y stands for the year, while d and m runs longer than two are names and are
        // dropped: "dddd, d MMMM yyyy" gives "DY" and "dd/MM/yyyy" gives "DMY".
        if (lower == 'y') order += 'Y';
        else if (n <= 2) order += lower == 'd' ? 'D' : 'M';
        i += n;
    }
    return order;
}

DateParts assignDateParts(const std::vector<std::int16_t> &parts, std::string_view order)
{
    DateParts d;
    // numbersIn puts two zeros first, so the numbers found start at index 2; extra numbers are
    // ignored, and too few raise a subscript error.
    std::size_t k = 2;
    for (char c : order) {
        char lower = static_cast<char>(c | 0x20);
        if (lower != 'd' && lower != 'm' && lower != 'y') continue;
        if (k >= parts.size()) raise(kErrSubscript);
        if (lower == 'd') d.Day = parts[k];
        else if (lower == 'm') d.Month = parts[k];
        else d.Year = parts[k];
        ++k;
    }
    d.Year = windowYear(d.Year);
    return d;
}

std::int32_t windowYear(std::int32_t year)
{
    // Years 0 to 49 become 2000 to 2049 and 50 to 99 become 1950 to 1999; negative years also have
    // 2000 added.
    if (year < 50) return year + 2000;
    if (year < 100) return year + 1900;
    return year;
}

bool isValidDate(const DateParts &d)
{
    if (d.Day < 1 || d.Day > 31 || d.Month < 1 || d.Month > 12) return false;
    // The month length is taken for the windowed year, so 29/2/00 is checked against February
    // 2000.
    return d.Day <= nls::detail::daysInMonth(windowYear(d.Year), d.Month);
}

std::vector<std::int16_t> numbersIn(std::string_view text)
{
    std::vector<std::int16_t> parts{0, 0};
    long run = -1;
    // The loop runs one past the end so that a number ending the text is stored: "12/3/2024" gives
    // 0, 0, 12, 3, 2024.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        bool digit = i < text.size() && text[i] >= '0' && text[i] <= '9';
        if (digit) {
            run = (run < 0 ? 0 : run) * 10 + (text[i] - '0');
            // Any number above 32767 raises overflow; leading zeros add nothing, so "007" is 7.
            if (run > 32767) raise(kErrOverflow);
        } else if (run >= 0) {
            parts.push_back(static_cast<std::int16_t>(run));
            run = -1;
        }
    }
    return parts;
}

namespace {
constexpr std::chrono::sys_days kAutomationEpoch{std::chrono::year{1899} / 12 / 30};
} // namespace

double automationDate(int year, int month, int day)
{
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / static_cast<unsigned>(month) / static_cast<unsigned>(day)};
    // Whole days since 30 December 1899, so 1 January 1900 gives 2.
    return static_cast<double>((date - kAutomationEpoch).count());
}

bool splitAutomationDate(double value, nls::SystemTime &out)
{
    // Values more than 11,000,000 days from the epoch, either way, are refused before any calendar
    // arithmetic.
    if (!std::isfinite(value) || std::fabs(value) > 11000000.0) return false;
    double dayPart = std::trunc(value);
    // The time comes from the size of the fraction, so -1.25 is 29 December 1899 at 06:00; a
    // fraction that rounds to a full day wraps to 00:00:00 without moving the date.
    long seconds = std::lround(std::fabs(value - dayPart) * 86400.0) % 86400;
    const std::chrono::year_month_day date{kAutomationEpoch + std::chrono::days{static_cast<long>(dayPart)}};
    out = {};
    out.day = static_cast<int>(static_cast<unsigned>(date.day()));
    out.month = static_cast<int>(static_cast<unsigned>(date.month()));
    out.year = static_cast<int>(date.year());
    out.hour = static_cast<int>(seconds / 3600);
    out.minute = static_cast<int>(seconds / 60 % 60);
    out.second = static_cast<int>(seconds % 60);
    // out is filled even when false is returned for a year outside 1 to 30827.
    return out.year >= 1 && out.year <= 30827;
}

} // namespace pelvaro
