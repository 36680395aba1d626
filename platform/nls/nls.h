// National-language services: the Windows locale operations the locale
// library and the program rely on, answered from ICU data plus a table of our
// own for what only Windows has (abbreviated language names, currency layout
// codes, date and time pictures). Names are given in English.
//
// All texts are UTF-8. Locale data is computed once per identifier and kept
// for the life of the process; every function is safe to call from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravo::nls {

using Lcid = std::uint32_t;

// Information codes, with their Windows values.
enum InfoCode : std::uint32_t {
    LOCALE_SLANGUAGE = 0x02,
    LOCALE_SABBREVLANGNAME = 0x03,
    LOCALE_SNATIVELANGNAME = 0x04,
    LOCALE_SNATIVECTRYNAME = 0x08,
    LOCALE_SDECIMAL = 0x0E,
    LOCALE_STHOUSAND = 0x0F,
    LOCALE_SGROUPING = 0x10,
    LOCALE_IDIGITS = 0x11,
    LOCALE_ILZERO = 0x12,
    LOCALE_SCURRENCY = 0x14,
    LOCALE_SINTLSYMBOL = 0x15,
    LOCALE_ICURRENCY = 0x1B,
    LOCALE_INEGCURR = 0x1C,
    LOCALE_SSHORTDATE = 0x1F,
    LOCALE_SLONGDATE = 0x20,
    LOCALE_S1159 = 0x28,
    LOCALE_S2359 = 0x29,
    LOCALE_SDAYNAME1 = 0x2A,       // Monday; up to 0x30, Sunday
    LOCALE_SABBREVDAYNAME1 = 0x31, // up to 0x37
    LOCALE_SMONTHNAME1 = 0x38,     // up to 0x43
    LOCALE_SABBREVMONTHNAME1 = 0x44, // up to 0x4F
    LOCALE_SENGLANGUAGE = 0x1001,
    LOCALE_STIMEFORMAT = 0x1003,
    LOCALE_ICALENDARTYPE = 0x1009,
    LOCALE_SNEGATIVESIGN = 0x51,
    LOCALE_INEGNUMBER = 0x1010,
};

inline constexpr std::uint32_t LCID_INSTALLED = 1;
inline constexpr std::uint32_t DATE_SHORTDATE = 1;
inline constexpr std::uint32_t DATE_LONGDATE = 2;
inline constexpr std::uint32_t LCMAP_LOWERCASE = 0x100;
inline constexpr std::uint32_t LCMAP_UPPERCASE = 0x200;
inline constexpr std::uint32_t NORM_IGNORECASE = 1;
inline constexpr int CSTR_LESS_THAN = 1;
inline constexpr int CSTR_EQUAL = 2;
inline constexpr int CSTR_GREATER_THAN = 3;

constexpr Lcid makeLcid(std::uint32_t primary, std::uint32_t sub) { return primary | (sub << 10); }

struct SystemTime {
    int year = 0;
    int month = 0;
    int dayOfWeek = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
};

// True when the locale is installed: it is in our table, it is not a neutral
// identifier, and ICU has data for exactly that language and region.
bool isValidLocale(Lcid lcid, std::uint32_t flags);

// The locale of the process (the C library's LC_CTYPE); C, POSIX or one we do
// not know means en-US (0x0409).
Lcid systemDefaultLcid();
// Maps a C library locale name ("de_DE.UTF-8@euro", "C") to an identifier.
Lcid lcidFromPosixName(std::string_view name);

// The text of one information code; nullopt for a locale that is not
// installed or a code we do not answer.
std::optional<std::string> localeInfo(Lcid lcid, std::uint32_t code);

// Enumeration callbacks get one NUL-terminated picture per call and return 1
// to go on. False when the locale is not installed or the flags are wrong.
using EnumProc = int (*)(const char *picture);
bool enumDateFormats(EnumProc proc, Lcid lcid, std::uint32_t flags);
bool enumTimeFormats(EnumProc proc, Lcid lcid, std::uint32_t flags);

// Formatting with Windows pictures (d dd ddd dddd M MM MMM MMMM y yy yyyy g gg;
// h hh H HH m mm s ss t tt; text in single quotes). A null picture means the
// locale's own format chosen by the flags. nullopt when the locale is not
// installed, the date or time is out of range, or flags and picture clash.
std::optional<std::string> formatDate(Lcid lcid, std::uint32_t flags, const SystemTime &date,
                                      const char *picture);
std::optional<std::string> formatTime(Lcid lcid, std::uint32_t flags, const SystemTime &time,
                                      const char *picture);

// Case mapping by the locale's rules (LCMAP_LOWERCASE or LCMAP_UPPERCASE);
// the result may be longer than the input. nullopt on failure.
std::optional<std::string> mapString(Lcid lcid, std::uint32_t flags, std::string_view text);

// Collation of the locale: CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN;
// 0 on failure. flags: 0 or NORM_IGNORECASE.
int compareString(Lcid lcid, std::uint32_t flags, std::string_view a, std::string_view b);

// The user's regional settings for numbers.
struct NumberSettings {
    std::string decimalSeparator;
    std::string groupSeparator;
    // Group sizes from the right; the last one repeats. {3} for en-US,
    // {3, 2} for en-IN; empty for no grouping.
    std::vector<int> grouping;
    // A zero before the decimal separator of a number below one (".5" or "0.5").
    bool leadingZero = true;
    // The minus sign and where it stands, as LOCALE_INEGNUMBER: 0 "(1.1)",
    // 1 "-1.1", 2 "- 1.1", 3 "1.1-", 4 "1.1 -".
    std::string negativeSign = "-";
    int negativeNumber = 1;
};
NumberSettings numberSettings(Lcid lcid);
// The process locale's number settings (see systemDefaultLcid).
NumberSettings userNumberSettings();

// The length in bytes of the first `codePoints` characters of a UTF-8 text
// (all of it when shorter). An ill-formed sequence counts as one character.
std::size_t utf8PrefixLength(std::string_view text, std::size_t codePoints);

// Every identifier of our table, ascending (for tests and tools).
std::vector<Lcid> knownLcids();

} // namespace ravo::nls
