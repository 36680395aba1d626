/*
 * Answers Windows-style locale queries from ICU. Each identifier maps through a table row to an
 * ICU id; slots() records once which rows ICU really has, and data() builds one LocaleData per
 * installed row on first use under a once_flag, caching info strings, picture lists, date names
 * and lazily made collators. Each public function fetches that LocaleData, checks its flags and
 * then looks up, renders, maps or compares, returning nullopt, false or 0 for an unknown locale or
 * unsupported flags.
 */
#include "platform/nls/nls.h"

#include "platform/nls/locale_table.h"
#include "platform/nls/pictures.h"

#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/strenum.h>
#include <unicode/ucal.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>

namespace ravo::nls {
namespace {

using detail::LocaleRow;
using detail::pictureFromIcuPattern;

std::string utf8(const icu::UnicodeString &s)
{
    std::string out;
    s.toUTF8String(out);
    return out;
}

// Splits at every '|', keeping empty pieces: "a||b" gives "a", "", "b", and an empty list gives
// one empty string.
std::vector<std::string> splitPictures(const char *list)
{
    std::vector<std::string> out;
    std::string_view rest(list);
    while (true) {
        auto bar = rest.find('|');
        out.emplace_back(rest.substr(0, bar));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return out;
}

// Empty pictures and duplicates are skipped, so a derived list may end up shorter than the calls
// that fill it.
void addUnique(std::vector<std::string> &list, std::string picture)
{
    if (!picture.empty() && std::find(list.begin(), list.end(), picture) == list.end())
        list.push_back(std::move(picture));
}

// Windows' default short dates show four-digit years.
std::string withFullYear(const std::string &picture)
{
    std::string out;
    bool quoted = false;
    // Only a run of exactly two 'y' outside quotes widens: "d/M/yy" becomes "d/M/yyyy", while "y",
    // "yyy" and quoted text are copied unchanged.
    for (std::size_t i = 0; i < picture.size();) {
        char c = picture[i];
        if (c == '\'') quoted = !quoted;
        std::size_t n = 1;
        while (!quoted && c == 'y' && i + n < picture.size() && picture[i + n] == 'y') ++n;
        out += (!quoted && c == 'y' && n == 2) ? std::string("yyyy") : picture.substr(i, n);
        i += n;
    }
    return out;
}

// Takes ownership of format and deletes it; a null or non-simple format yields an empty pattern.
std::string icuPattern(icu::DateFormat *format)
{
    icu::UnicodeString pattern;
    if (auto *simple = dynamic_cast<icu::SimpleDateFormat *>(format)) simple->toPattern(pattern);
    delete format;
    return utf8(pattern);
}

// The ICU currency pattern reduced to S (symbol), N (number), sign, brackets
// and blanks; bidi marks dropped.
std::string currencyShape(const icu::UnicodeString &pattern)
{
    // Example: "¤#,##0.00" gives "SN" and "#,##0.00 ¤" gives "N S"; each run of digits and
    // separators collapses to a single N.
    std::string shape;
    bool inNumber = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        char16_t c = pattern.charAt(i);
        bool numberChar = c == '#' || c == '0' || c == ',' || c == '.' || (c >= '1' && c <= '9');
        if (numberChar) {
            if (!inNumber) shape += 'N';
            inNumber = true;
            continue;
        }
        inNumber = false;
        if (c == 0x00A4) shape += 'S';
        else if (c == '-' || c == '(' || c == ')') shape += static_cast<char>(c);
        else if (c == ' ' || c == 0x00A0 || c == 0x202F) shape += ' ';
    }
    return shape;
}

std::pair<int, int> derivedCurrencyLayouts(const icu::Locale &locale)
{
    // The index of the matching shape in each table is the layout code returned.
    static constexpr const char *kPositive[] = {"SN", "NS", "S N", "N S"};
    static constexpr const char *kNegative[] = {"(SN)", "-SN",  "S-N",  "SN-",  "(NS)", "-NS",
                                                "N-S",  "NS-",  "-N S", "-S N", "N S-", "S N-",
                                                "S -N", "N- S", "(S N)", "(N S)"};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(locale, status));
    auto *decimal = dynamic_cast<icu::DecimalFormat *>(format.get());
    // Without a decimal currency formatter the answer is {0, 1}, "SN" and "-SN".
    if (U_FAILURE(status) || !decimal) return {0, 1};
    icu::UnicodeString pattern;
    decimal->toPattern(pattern);
    int32_t semicolon = pattern.indexOf(u';');
    std::string positive = currencyShape(semicolon < 0 ? pattern : pattern.tempSubString(0, semicolon));
    // With no negative subpattern the negative is the positive with a leading minus: "SN" becomes
    // "-SN", index 1.
    std::string negative = semicolon < 0 ? "-" + positive : currencyShape(pattern.tempSubString(semicolon + 1));
    int pos = 0, neg = -1;
    for (int i = 0; i < 4; ++i)
        if (positive == kPositive[i]) pos = i;
    for (int i = 0; i < 16; ++i)
        if (negative == kNegative[i]) neg = i;
    // An unmatched negative falls back on minus first: 1 ("-SN") for symbol-first positives 0 and
    // 2, otherwise 5 ("-NS"). An unmatched positive stays 0.
    if (neg < 0) neg = (pos == 0 || pos == 2) ? 1 : 5;
    return {pos, neg};
}

// Where the locale's decimal pattern puts the minus sign, as LOCALE_INEGNUMBER.
int derivedNegativeNumber(const icu::Locale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    auto *decimal = dynamic_cast<icu::DecimalFormat *>(format.get());
    if (U_FAILURE(status) || !decimal) return 1;
    icu::UnicodeString pattern;
    decimal->toPattern(pattern);
    // No explicit negative subpattern means a plain leading minus, code 1.
    const int32_t semicolon = pattern.indexOf(u';');
    if (semicolon < 0) return 1;
    const icu::UnicodeString negative = pattern.tempSubString(semicolon + 1);
    // Brackets anywhere in the negative subpattern give code 0.
    if (negative.indexOf(u'(') >= 0) return 0;
    const int32_t minus = negative.indexOf(u'-');
    if (minus < 0) return 1;
    const bool before = minus < negative.indexOf(u'#') || minus < negative.indexOf(u'0');
    // A minus before the number gives 1, or 2 with a blank after it; after the number gives 3, or
    // 4 with a blank before it. Example: "#,##0.00 -" has ' ' before its minus, giving 4.
    if (before) return minus + 1 < negative.length() && negative[minus + 1] == u' ' ? 2 : 1;
    return minus > 0 && negative[minus - 1] == u' ' ? 4 : 3;
}

// Takes the first preferred calendar ICU reports for the id and maps it to the code stored as
// LOCALE_ICALENDARTYPE; an unlisted or unavailable calendar gives "1".
const char *calendarTypeCode(const char *icuId)
{
    UErrorCode status = U_ZERO_ERROR;
    UEnumeration *values = ucal_getKeywordValuesForLocale("calendar", icuId, true, &status);
    std::string calendar;
    if (U_SUCCESS(status) && values) {
        if (const char *first = uenum_next(values, nullptr, &status)) calendar = first;
    }
    if (values) uenum_close(values);
    static constexpr std::pair<const char *, const char *> kTypes[] = {
        {"gregorian", "1"}, {"iso8601", "1"}, {"japanese", "3"}, {"roc", "4"}, {"dangi", "5"},
        {"islamic-umalqura", "23"}, {"islamic", "6"}, {"islamic-civil", "6"}, {"islamic-tbla", "6"},
        {"islamic-rgsa", "6"}, {"buddhist", "7"}, {"hebrew", "8"}, {"persian", "22"}};
    for (auto [name, code] : kTypes)
        if (calendar == name) return code;
    return "1";
}

// Builds the LOCALE_SGROUPING form: "3;0" for uniform groups of three, "3;2;0" when the secondary
// size differs, "0" when the locale does not group.
std::string groupingText(const icu::Locale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    auto *decimal = dynamic_cast<icu::DecimalFormat *>(format.get());
    if (U_FAILURE(status) || !decimal || !decimal->isGroupingUsed()) return "0";
    int primary = decimal->getGroupingSize();
    int secondary = decimal->getSecondaryGroupingSize();
    if (primary <= 0) return "0";
    if (secondary > 0 && secondary != primary)
        return std::to_string(primary) + ";" + std::to_string(secondary) + ";0";
    return std::to_string(primary) + ";0";
}

// The codes we answer, each with a slot: the small codes as they are, the
// three above 0x1000 after them.
int infoSlot(std::uint32_t code)
{
    // Every slot returned is below 0x55, the size of LocaleData's arrays; any other code gives -1.
    switch (code) {
    case LOCALE_SENGLANGUAGE: return 0x50;
    case LOCALE_STIMEFORMAT: return 0x51;
    case LOCALE_ICALENDARTYPE: return 0x52;
    case LOCALE_SNEGATIVESIGN: return 0x53;
    case LOCALE_INEGNUMBER: return 0x54;
    default: return code >= LOCALE_SLANGUAGE && code < 0x50 ? static_cast<int>(code) : -1;
    }
}

// "Spanish (Spain, Traditional Sort Order)" rather than ICU's
// "Spanish (Spain, Sort Order=Traditional Sort Order)".
std::string englishName(const icu::Locale &locale)
{
    // The base name without keywords is displayed in English, then each keyword's English value is
    // inserted before the last closing bracket, or in new brackets when there is none.
    const icu::Locale &english = icu::Locale::getEnglish();
    icu::UnicodeString name;
    icu::Locale(locale.getBaseName()).getDisplayName(english, name);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> keywords(locale.createKeywords(status));
    if (!keywords || U_FAILURE(status)) return utf8(name);
    while (const char *keyword = keywords->next(nullptr, status)) {
        // A value too long for the buffer sets a failure status, ending the loop with the name
        // built so far.
        UChar buffer[128];
        int32_t length = uloc_getDisplayKeywordValue(locale.getName(), keyword, "en", buffer, 128, &status);
        if (U_FAILURE(status)) break;
        icu::UnicodeString value(buffer, length);
        int32_t close = name.lastIndexOf(u')');
        if (close < 0) name.append(u" (").append(value).append(u')');
        else name.insert(close, icu::UnicodeString(u", ") + value);
    }
    return utf8(name);
}

// Everything one locale answers, computed at construction except the collators. answered marks
// each slot set, so localeInfo can tell an empty answer from no answer; picture lists keep their
// default first.
struct LocaleData {
    const LocaleRow *row = nullptr;
    icu::Locale locale;
    // Indexed by infoSlot(code).
    std::array<std::string, 0x55> info;
    std::array<bool, 0x55> answered{};
    void set(std::uint32_t code, std::string value)
    {
        auto slot = static_cast<std::size_t>(infoSlot(code));
        info[slot] = std::move(value);
        answered[slot] = true;
    }
    const std::string &get(std::uint32_t code) const { return info[static_cast<std::size_t>(infoSlot(code))]; }
    std::vector<std::string> shortDates, longDates, times;
    detail::DateNames names;

    std::once_flag collatorsMade;
    std::unique_ptr<icu::Collator> caseSensitive, ignoreCase;

    explicit LocaleData(const LocaleRow &r);
    const icu::Collator *collator(bool ignoringCase);
};

LocaleData::LocaleData(const LocaleRow &r) : row(&r), locale(r.icuId)
{
    UErrorCode status = U_ZERO_ERROR;
    // Our digits are ASCII and our dates Gregorian, whatever the locale's defaults.
    icu::Locale latin(locale);
    // Separate copies carry the keywords so number data uses Latin digits and date data the
    // Gregorian calendar, while names and collation use the plain locale.
    latin.setKeywordValue("numbers", "latn", status);
    icu::Locale gregorian(locale);
    // status is reset before each ICU call because ICU calls do nothing when handed a status that
    // already shows failure.
    status = U_ZERO_ERROR;
    gregorian.setKeywordValue("calendar", "gregorian", status);

    icu::UnicodeString s;
    const icu::Locale &english = icu::Locale::getEnglish();
    set(LOCALE_SLANGUAGE, englishName(locale));
    set(LOCALE_SABBREVLANGNAME, r.abbrev);
    set(LOCALE_SNATIVELANGNAME, utf8(locale.getDisplayLanguage(locale, s)));
    set(LOCALE_SNATIVECTRYNAME, utf8(locale.getDisplayCountry(locale, s)));
    set(LOCALE_SENGLANGUAGE, utf8(locale.getDisplayLanguage(english, s)));
    set(LOCALE_ICALENDARTYPE, calendarTypeCode(r.icuId));

    status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(latin, status);
    set(LOCALE_SDECIMAL, utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)));
    set(LOCALE_STHOUSAND, utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)));
    set(LOCALE_SCURRENCY, utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol)));
    set(LOCALE_SINTLSYMBOL, utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kIntlCurrencySymbol)));
    set(LOCALE_SGROUPING, groupingText(latin));
    set(LOCALE_IDIGITS, "2");
    set(LOCALE_ILZERO, "1");
    set(LOCALE_SNEGATIVESIGN, utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol)));
    set(LOCALE_INEGNUMBER, std::to_string(derivedNegativeNumber(latin)));
    auto [pos, neg] = derivedCurrencyLayouts(latin);
    set(LOCALE_ICURRENCY, std::to_string(r.positiveCurrency >= 0 ? r.positiveCurrency : pos));
    set(LOCALE_INEGCURR, std::to_string(r.negativeCurrency >= 0 ? r.negativeCurrency : neg));

    status = U_ZERO_ERROR;
    icu::DateFormatSymbols dates(gregorian, status);
    using Sym = icu::DateFormatSymbols;
    int32_t n = 0;
    // The count is set by the call that yields `from`, so it is read here, afterwards.
    auto copy = [&](const icu::UnicodeString *from, const int32_t &count, int32_t offset, auto &to) {
        for (std::size_t i = 0; i < to.size() && static_cast<int32_t>(i) + offset < count; ++i)
            to[i] = utf8(from[i + offset]);
    };
    // ICU counts weekdays from index 1 = Sunday.
    copy(dates.getWeekdays(n, Sym::STANDALONE, Sym::WIDE), n, 1, names.dayWide);
    copy(dates.getWeekdays(n, Sym::STANDALONE, Sym::ABBREVIATED), n, 1, names.dayAbbrev);
    copy(dates.getMonths(n, Sym::STANDALONE, Sym::WIDE), n, 0, names.monthWide);
    copy(dates.getMonths(n, Sym::STANDALONE, Sym::ABBREVIATED), n, 0, names.monthAbbrev);
    copy(dates.getMonths(n, Sym::FORMAT, Sym::WIDE), n, 0, names.monthWideInDate);
    // AM/PM and era are only taken when ICU returns at least two entries; the era is the second
    // entry, the current one in the Gregorian calendar.
    const icu::UnicodeString *ampm = dates.getAmPmStrings(n);
    if (n >= 2) {
        names.am = utf8(ampm[0]);
        names.pm = utf8(ampm[1]);
    }
    const icu::UnicodeString *eras = dates.getEras(n);
    if (n >= 2) names.era = utf8(eras[1]);
    // names index 0 is Sunday, so k % 7 maps k = 1..6 to Monday..Saturday and k = 7 to Sunday:
    // LOCALE_SDAYNAME1 receives Monday.
    for (int k = 1; k <= 7; ++k) {
        set(LOCALE_SDAYNAME1 + k - 1, names.dayWide[k % 7]);
        set(LOCALE_SABBREVDAYNAME1 + k - 1, names.dayAbbrev[k % 7]);
    }
    for (int m = 0; m < 12; ++m) {
        set(LOCALE_SMONTHNAME1 + m, names.monthWide[m]);
        set(LOCALE_SABBREVMONTHNAME1 + m, names.monthAbbrev[m]);
    }
    set(LOCALE_S1159, names.am);
    set(LOCALE_S2359, names.pm);

    using DF = icu::DateFormat;
    // Table pictures override derivation. Otherwise short dates list the four-digit-year form
    // first, then ICU's own, one entry if they are equal; long dates list the full form, then the
    // long form.
    if (r.shortDates) {
        shortDates = splitPictures(r.shortDates);
    } else {
        std::string shortPicture = pictureFromIcuPattern(icuPattern(DF::createDateInstance(DF::kShort, gregorian)));
        addUnique(shortDates, withFullYear(shortPicture));
        addUnique(shortDates, shortPicture);
    }
    if (r.longDates) {
        longDates = splitPictures(r.longDates);
    } else {
        addUnique(longDates, pictureFromIcuPattern(icuPattern(DF::createDateInstance(DF::kFull, gregorian))));
        addUnique(longDates, pictureFromIcuPattern(icuPattern(DF::createDateInstance(DF::kLong, gregorian))));
    }
    // Without table pictures, times get a single medium-length picture from ICU.
    if (r.times)
        times = splitPictures(r.times);
    else
        addUnique(times, pictureFromIcuPattern(icuPattern(DF::createTimeInstance(DF::kMedium, gregorian))));
    set(LOCALE_SSHORTDATE, shortDates.empty() ? std::string() : shortDates.front());
    set(LOCALE_SLONGDATE, longDates.empty() ? std::string() : longDates.front());
    set(LOCALE_STIMEFORMAT, times.empty() ? std::string() : times.front());
}

// Both collators are made once, on the first comparison for this locale. Tertiary strength tells
// case apart; the clone at secondary ignores case. If creation fails both stay null for good and
// compareString returns 0.
const icu::Collator *LocaleData::collator(bool ignoringCase)
{
    std::call_once(collatorsMade, [this] {
        UErrorCode status = U_ZERO_ERROR;
        caseSensitive.reset(icu::Collator::createInstance(locale, status));
        if (U_FAILURE(status)) {
            caseSensitive.reset();
            return;
        }
        caseSensitive->setStrength(icu::Collator::TERTIARY);
        ignoreCase.reset(caseSensitive->clone());
        if (ignoreCase) ignoreCase->setStrength(icu::Collator::SECONDARY);
    });
    return ignoringCase ? ignoreCase.get() : caseSensitive.get();
}

// A row counts as installed only when ICU lists its base name among available locales and maps the
// id back to the same identifier; the available set is built on the first call.
bool icuHasExactly(const LocaleRow &row)
{
    static const std::set<std::string> available = [] {
        std::set<std::string> ids;
        for (int32_t i = 0; i < uloc_countAvailable(); ++i) ids.insert(uloc_getAvailable(i));
        return ids;
    }();
    char base[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_getBaseName(row.icuId, base, sizeof base, &status);
    return U_SUCCESS(status) && available.count(base) && uloc_getLCID(row.icuId) == row.lcid;
}

// Per row of the table: whether ICU has its data, and its data once computed.
struct Slot {
    // Set for every row when slots() first builds the vector.
    bool installed = false;
    std::once_flag once;
    std::unique_ptr<LocaleData> data;
};

// One slot per table row, in table order, so a row's offset from the table start is its slot
// index; the vector is filled only by its initialiser.
std::vector<Slot> &slots()
{
    static std::vector<Slot> all = [] {
        std::vector<Slot> v(detail::localeRows().size());
        for (std::size_t i = 0; i < v.size(); ++i) v[i].installed = icuHasExactly(detail::localeRows()[i]);
        return v;
    }();
    return all;
}

Slot *installedSlot(Lcid lcid)
{
    // Neutral identifiers (sublanguage 0) and primary language 0 are never installed.
    if ((lcid & 0x3FF) == 0 || (lcid >> 10) == 0 || lcid > 0xFFFF) return nullptr;
    const LocaleRow *row = detail::findRow(lcid);
    if (!row) return nullptr;
    Slot &slot = slots()[static_cast<std::size_t>(row - detail::localeRows().data())];
    return slot.installed ? &slot : nullptr;
}

// Looks the row up again once installedSlot has confirmed it is installed.
const LocaleRow *installedRow(Lcid lcid)
{
    return installedSlot(lcid) ? detail::findRow(lcid) : nullptr;
}

// The first caller for a locale builds its LocaleData under the slot's once_flag; concurrent
// callers wait for it and later ones get the same pointer.
LocaleData *data(Lcid lcid)
{
    Slot *slot = installedSlot(lcid);
    if (!slot) return nullptr;
    std::call_once(slot->once, [&] { slot->data = std::make_unique<LocaleData>(*detail::findRow(lcid)); });
    return slot->data.get();
}

// Years 1601 to 30827; the day is checked against daysInMonth for that year and month.
bool validDate(const SystemTime &t)
{
    return t.year >= 1601 && t.year <= 30827 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= detail::daysInMonth(t.year, t.month);
}

bool validTime(const SystemTime &t)
{
    return t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 &&
           t.second < 60 && t.milliseconds >= 0 && t.milliseconds < 1000;
}

// Stops as soon as proc returns anything but 1; the result is true either way.
bool enumerate(EnumProc proc, const std::vector<std::string> &pictures)
{
    for (const std::string &p : pictures)
        if (proc(p.c_str()) != 1) break;
    return true;
}

// Adds likely script and region and drops keywords, e.g. "de" becomes "de_Latn_DE"; any ICU
// failure gives an empty string.
std::string maximized(const char *id)
{
    char out[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(id, out, sizeof out, &status);
    if (U_FAILURE(status)) return {};
    char base[ULOC_FULLNAME_CAPACITY];
    uloc_getBaseName(out, base, sizeof base, &status);
    return U_SUCCESS(status) ? std::string(base) : std::string();
}

} // namespace

// Only the flags value LCID_INSTALLED is accepted; any other reports the locale invalid.
bool isValidLocale(Lcid lcid, std::uint32_t flags)
{
    return flags == LCID_INSTALLED && installedRow(lcid) != nullptr;
}

// Strips codeset and modifier ("de_DE.UTF-8@euro" gives "de_DE"), maximizes the rest and compares
// it with the maximized ids of installed rows that carry no keywords; the first match wins, and
// anything unmatched gives 0x0409.
Lcid lcidFromPosixName(std::string_view name)
{
    constexpr Lcid kEnglishUS = 0x0409;
    std::string base(name.substr(0, name.find_first_of(".@")));
    if (base.empty() || base == "C" || base == "POSIX") return kEnglishUS;
    // The installed locales by their full ICU ids (language, script, region).
    static const std::vector<std::pair<std::string, Lcid>> known = [] {
        std::vector<std::pair<std::string, Lcid>> v;
        for (const LocaleRow &r : detail::localeRows())
            if (installedRow(r.lcid) && std::strchr(r.icuId, '@') == nullptr) v.emplace_back(maximized(r.icuId), r.lcid);
        return v;
    }();
    // Each thread remembers its last name and answer, so repeated lookups of one setlocale name
    // skip ICU.
    thread_local std::string lastName;
    thread_local Lcid lastLcid = kEnglishUS;
    if (base == lastName) return lastLcid;
    std::string wanted = maximized(base.c_str());
    Lcid found = kEnglishUS;
    for (const auto &[id, lcid] : known)
        if (!wanted.empty() && id == wanted) {
            found = lcid;
            break;
        }
    lastName = base;
    lastLcid = found;
    return found;
}

Lcid systemDefaultLcid()
{
    // A null answer from setlocale is treated as the C locale.
    const char *name = std::setlocale(LC_CTYPE, nullptr);
    return lcidFromPosixName(name ? name : "C");
}

// Only codes the constructor set are answered; an unknown code or unset slot gives nullopt, not an
// empty string.
std::optional<std::string> localeInfo(Lcid lcid, std::uint32_t code)
{
    LocaleData *d = data(lcid);
    if (!d) return std::nullopt;
    int slot = infoSlot(code);
    if (slot < 0 || !d->answered[static_cast<std::size_t>(slot)]) return std::nullopt;
    return d->info[static_cast<std::size_t>(slot)];
}

// flags must be exactly DATE_SHORTDATE or DATE_LONGDATE; a null callback or unknown locale gives
// false before any enumeration.
bool enumDateFormats(EnumProc proc, Lcid lcid, std::uint32_t flags)
{
    LocaleData *d = data(lcid);
    if (!d || !proc || (flags != DATE_SHORTDATE && flags != DATE_LONGDATE)) return false;
    return enumerate(proc, flags == DATE_LONGDATE ? d->longDates : d->shortDates);
}

bool enumTimeFormats(EnumProc proc, Lcid lcid, std::uint32_t flags)
{
    LocaleData *d = data(lcid);
    if (!d || !proc || flags != 0) return false;
    return enumerate(proc, d->times);
}

// flags above DATE_LONGDATE are refused, and an explicit picture only goes with flags 0. Without a
// picture, DATE_LONGDATE selects the long default and any other accepted value the short one.
std::optional<std::string> formatDate(Lcid lcid, std::uint32_t flags, const SystemTime &date,
                                      const char *picture)
{
    LocaleData *d = data(lcid);
    if (!d || !validDate(date) || flags > DATE_LONGDATE || (picture && flags != 0)) return std::nullopt;
    const std::string &own = d->get(flags == DATE_LONGDATE ? LOCALE_SLONGDATE : LOCALE_SSHORTDATE);
    return detail::renderPicture(picture ? std::string_view(picture) : std::string_view(own),
                                 detail::PictureKind::Date, date, d->names);
}

// Time formatting takes no flags; a null picture uses the locale's default time picture.
std::optional<std::string> formatTime(Lcid lcid, std::uint32_t flags, const SystemTime &time,
                                      const char *picture)
{
    LocaleData *d = data(lcid);
    if (!d || !validTime(time) || flags != 0) return std::nullopt;
    const std::string &own = d->get(LOCALE_STIMEFORMAT);
    return detail::renderPicture(picture ? std::string_view(picture) : std::string_view(own),
                                 detail::PictureKind::Time, time, d->names);
}

// Exactly one of lowercase or uppercase is allowed; the UTF-8 text is case-mapped by the locale's
// ICU rules.
std::optional<std::string> mapString(Lcid lcid, std::uint32_t flags, std::string_view text)
{
    LocaleData *d = data(lcid);
    if (!d || (flags != LCMAP_LOWERCASE && flags != LCMAP_UPPERCASE)) return std::nullopt;
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (flags == LCMAP_UPPERCASE) s.toUpper(d->locale);
    else s.toLower(d->locale);
    return utf8(s);
}

// Only NORM_IGNORECASE may be set. An unknown locale, other flags, a missing collator or a failed
// comparison all return 0; otherwise ICU's result maps to the CSTR_ values.
int compareString(Lcid lcid, std::uint32_t flags, std::string_view a, std::string_view b)
{
    LocaleData *d = data(lcid);
    if (!d || (flags & ~NORM_IGNORECASE) != 0) return 0;
    const icu::Collator *collator = d->collator(flags == NORM_IGNORECASE);
    if (!collator) return 0;
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                               icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status)) return 0;
    return r == UCOL_LESS ? CSTR_LESS_THAN : r == UCOL_EQUAL ? CSTR_EQUAL : CSTR_GREATER_THAN;
}

// Falls back on 0x0409 when the locale is not installed, and each field has its own default.
// Grouping "3;2;0" becomes {3, 2}, zeros and non-numbers being dropped; an empty sign becomes "-"
// and a negative-number code outside 0..4 becomes 1.
NumberSettings numberSettings(Lcid lcid)
{
    if (!data(lcid)) lcid = 0x0409;
    NumberSettings s;
    s.decimalSeparator = localeInfo(lcid, LOCALE_SDECIMAL).value_or(".");
    s.groupSeparator = localeInfo(lcid, LOCALE_STHOUSAND).value_or(",");
    std::string grouping = localeInfo(lcid, LOCALE_SGROUPING).value_or("3;0");
    for (std::size_t i = 0; i < grouping.size();) {
        std::size_t end = grouping.find(';', i);
        int size = std::atoi(grouping.substr(i, end - i).c_str());
        if (size > 0) s.grouping.push_back(size);
        if (end == std::string::npos) break;
        i = end + 1;
    }
    s.leadingZero = localeInfo(lcid, LOCALE_ILZERO).value_or("1") != "0";
    s.negativeSign = localeInfo(lcid, LOCALE_SNEGATIVESIGN).value_or("-");
    if (s.negativeSign.empty()) s.negativeSign.push_back('-');
    s.negativeNumber = std::atoi(localeInfo(lcid, LOCALE_INEGNUMBER).value_or("1").c_str());
    if (s.negativeNumber < 0 || s.negativeNumber > 4) s.negativeNumber = 1;
    return s;
}

// Reads LC_NUMERIC, not LC_CTYPE, so the result can differ from systemDefaultLcid.
NumberSettings userNumberSettings()
{
    const char *name = std::setlocale(LC_NUMERIC, nullptr);
    return numberSettings(lcidFromPosixName(name ? name : "C"));
}

// Lists every table row in table order, installed or not.
std::vector<Lcid> knownLcids()
{
    std::vector<Lcid> ids;
    for (const LocaleRow &r : detail::localeRows()) ids.push_back(r.lcid);
    return ids;
}

// Returns the byte length of the first codePoints code points, stopping at the end of text: "é1"
// with one code point gives 2.
std::size_t utf8PrefixLength(std::string_view text, std::size_t codePoints)
{
    // Beyond 2 GiB only the first 2 GiB are walked; no caller comes near.
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    std::int32_t at = 0;
    for (std::size_t n = 0; n < codePoints && at < length; ++n)
        U8_FWD_1(text.data(), at, length);
    return static_cast<std::size_t>(at);
}

} // namespace ravo::nls
