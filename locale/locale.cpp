/*
 * Implements each locale's members on top of the platform's national-language calls. Init fixes
 * the locale id and, for an installed locale, fills the date and time format collections from the
 * per-thread enumeration buffers. Other members read information values through GetInfo, which
 * cuts them to 255 code points and gives an empty text when a value is missing. Most text results
 * go through textResult, which checks the out pointer and runs the work inside com::guard. Date
 * parsing combines a month-name search, the number runs of the text and the locale's pictures.
 */
#include "locale/core.h"

namespace pelvaro {

using namespace nls;

namespace {

template <class F>
HRESULT textResult(std::string *result, F &&body)
{
    if (!result) return com::E_POINTER;
    return com::guard([&] { *result = body(); });
}

void checkDayMonthRange(int value, int last, const char *description)
{
    if (value < 1 || value > last) raise(kErrDayMonthRange, "Locale", description);
}

constexpr const char *kMonthRange = "Month index out of range (1-12 only)";

// Case mapping and comparison take their texts as C strings: a text ends at
// its first NUL.
std::string_view untilNul(const std::string &text)
{
    // find gives npos when there is no NUL, and substr then keeps the whole text.
    return std::string_view(text).substr(0, text.find('\0'));
}

} // namespace

void Locale::Init(std::int32_t primary, std::int32_t sub)
{
    primary_ = primary;
    sub_ = sub;
    lcid_ = static_cast<std::int32_t>(makeLcid(static_cast<std::uint32_t>(primary), static_cast<std::uint32_t>(sub)));
    // A locale that is not installed keeps null format collections, so get_DateFormats and
    // get_TimeFormats then hand out null with S_OK.
    if (!isValidLocale(static_cast<Lcid>(lcid_), LCID_INSTALLED)) return;
    PublicVars::EnumFormats(lcid_);
    PublicVars::Buffers &b = PublicVars::buffers();
    auto fill = [&](DTFormats &to, const std::vector<std::string> &pictures, DTFormatType type) {
        for (std::size_t i = 1; i < pictures.size(); ++i) {
            auto format = com::make<DTFormat>(module_);
            format->type = type;
            format->picture = pictures[i];
            com::check(to.Add(format.get(), nullptr));
        }
    };
    dateFormats_ = com::make<DTFormats>(module_);
    if (b.ShortDateCount > 0) fill(*dateFormats_, b.ShortDatePictures, dtfShortDate);
    // A single long-date picture is left out.
    if (b.LongDateCount > 1) fill(*dateFormats_, b.LongDatePictures, dtfLongDate);
    timeFormats_ = com::make<DTFormats>(module_);
    if (b.TimeCount >= 1) fill(*timeFormats_, b.TimePictures, dtfTime);
    // The picture lists are emptied once copied; the counts stay until the next EnumFormats.
    b.ShortDatePictures.clear();
    b.LongDatePictures.clear();
    b.TimePictures.clear();
}

std::string Locale::GetInfo(std::uint32_t code) const
{
    return cutToLength(localeInfo(static_cast<Lcid>(lcid_), code).value_or(std::string()));
}

HRESULT Locale::info(std::uint32_t code, std::string *result) const
{
    return textResult(result, [&] { return GetInfo(code); });
}

HRESULT Locale::get_AbbrevLangName(std::string *result) { return info(LOCALE_SABBREVLANGNAME, result); }
HRESULT Locale::get_CurrencyString(std::string *result) { return info(LOCALE_SCURRENCY, result); }
HRESULT Locale::get_FullName(std::string *result) { return info(LOCALE_SLANGUAGE, result); }
HRESULT Locale::get_GenericLangName(std::string *result) { return info(LOCALE_SENGLANGUAGE, result); }
HRESULT Locale::get_IntlCurrencyCode(std::string *result) { return info(LOCALE_SINTLSYMBOL, result); }
HRESULT Locale::get_LongDateFormat(std::string *result) { return info(LOCALE_SLONGDATE, result); }
HRESULT Locale::get_NativeCountryName(std::string *result) { return info(LOCALE_SNATIVECTRYNAME, result); }
HRESULT Locale::get_NativeLangName(std::string *result) { return info(LOCALE_SNATIVELANGNAME, result); }
HRESULT Locale::get_ShortDateFormat(std::string *result) { return info(LOCALE_SSHORTDATE, result); }

HRESULT Locale::get_DateFormats(_DTFormats **result)
{
    if (!result) return com::E_POINTER;
    *result = dateFormats_.get();
    if (*result) (*result)->AddRef();
    return com::S_OK;
}

HRESULT Locale::get_TimeFormats(_DTFormats **result)
{
    if (!result) return com::E_POINTER;
    *result = timeFormats_.get();
    if (*result) (*result)->AddRef();
    return com::S_OK;
}

HRESULT Locale::get_isValid(bool *result)
{
    if (!result) return com::E_POINTER;
    *result = isValidLocale(static_cast<Lcid>(lcid_), LCID_INSTALLED);
    return com::S_OK;
}

HRESULT Locale::get_LCID(std::int32_t *result)
{
    if (!result) return com::E_POINTER;
    *result = lcid_;
    return com::S_OK;
}

// ---------------------------------------------------------- names of days and months

HRESULT Locale::GetDayName(std::int16_t DayIndex, bool Abbreviate, std::string *result)
{
    return textResult(result, [&] {
        checkDayMonthRange(DayIndex, 7, "Day index out of range (1-7 only)");
        // The range check comes first, so only codes SDAYNAME1 to SDAYNAME1 + 6 are asked for;
        // DayIndex 3 reads the third day name.
        return GetInfo((Abbreviate ? LOCALE_SABBREVDAYNAME1 : LOCALE_SDAYNAME1) + DayIndex - 1);
    });
}

std::string Locale::monthName(std::int16_t month, bool abbreviate) const
{
    checkDayMonthRange(month, 12, kMonthRange);
    return GetInfo((abbreviate ? LOCALE_SABBREVMONTHNAME1 : LOCALE_SMONTHNAME1) + month - 1);
}

std::string Locale::usedMonthName(std::int16_t month, bool abbreviate) const
{
    checkDayMonthRange(month, 12, kMonthRange);
    SystemTime date;
    // A fixed day and year give a real date in that month, so the month is written the way the
    // locale writes it inside a date rather than as the stand-alone name.
    date.year = 1999;
    date.month = month;
    date.day = 21;
    std::string text = cutToLength(
        formatDate(static_cast<Lcid>(lcid_), 0, date, abbreviate ? "dd MMM" : "dd MMMM").value_or(std::string()));
    // Keeps what follows the first space, so "21 March" gives "March". With no space, find gives
    // npos, npos + 1 wraps to 0, and the whole text is kept.
    return text.substr(text.find(' ') + 1);
}

HRESULT Locale::GetMonthName(std::int16_t MonthIndex, bool Abbreviate, std::string *result)
{
    return textResult(result, [&] { return monthName(MonthIndex, Abbreviate); });
}

HRESULT Locale::pfGetUsedMN(std::int16_t MonthIndex, bool Abbreviate, std::string *result)
{
    return textResult(result, [&] { return usedMonthName(MonthIndex, Abbreviate); });
}

// ------------------------------------------------------------- case and sorting

HRESULT Locale::LocaleLCase(const std::string &InputString, std::string *result)
{
    return textResult(result, [&] {
        return mapString(static_cast<Lcid>(lcid_), LCMAP_LOWERCASE, untilNul(InputString)).value_or(std::string());
    });
}

HRESULT Locale::LocaleUCase(const std::string &InputString, std::string *result)
{
    return textResult(result, [&] {
        return mapString(static_cast<Lcid>(lcid_), LCMAP_UPPERCASE, untilNul(InputString)).value_or(std::string());
    });
}

HRESULT Locale::ListSort(const std::vector<std::string> &List, bool Ascending, bool CaseSensitive,
                         std::vector<std::string> *result)
{
    if (!result) return com::E_POINTER;
    return com::guard([&] {
        if (List.empty()) raise(kErrSubscript);
        std::vector<std::string> work = List;
        std::vector<std::string> sorted;
        sorted.reserve(work.size());
        const std::uint32_t flags = CaseSensitive ? 0 : NORM_IGNORECASE;
        // This is a selection sort. Each pass takes the first non-empty item that no other item
        // beats, appends it and clears its slot. Once only empty items remain, each pass appends
        // an empty text, so empty items always end up last: ["b", "", "a"] ascending gives ["a",
        // "b", ""].
        for (std::size_t pass = 0; pass < work.size(); ++pass) {
            std::size_t best = work.size();
            for (std::size_t j = 0; j < work.size(); ++j) {
                if (work[j].empty()) continue;
                if (best == work.size()) {
                    best = j;
                    continue;
                }
                int order = compareString(static_cast<Lcid>(lcid_), flags, untilNul(work[j]), untilNul(work[best]));
                // A zero result means the comparison failed, not that the texts are equal; for
                // equal texts the earlier item is kept.
                if (order == 0) raise(1, "Locale.ListSort", "Unable to sort list");
                if ((order == CSTR_LESS_THAN && Ascending) || (order == CSTR_GREATER_THAN && !Ascending)) best = j;
            }
            if (best == work.size()) {
                sorted.emplace_back();
            } else {
                sorted.push_back(std::move(work[best]));
                work[best].clear();
            }
        }
        *result = std::move(sorted);
    });
}

// ----------------------------------------------------------------- formatting

NumberLayout Locale::numberLayout(int digits) const
{
    NumberLayout layout;
    layout.digits = digits;
    layout.leadingZero = toInt16(GetInfo(LOCALE_ILZERO)) == 1;
    // Only the first character of the grouping value is used, so "3;0" gives groups of 3.
    layout.groupSize = toInt16(GetInfo(LOCALE_SGROUPING).substr(0, 1));
    // Both separators are cut to a single code point.
    layout.decimalSeparator = cutToLength(GetInfo(LOCALE_SDECIMAL), 1);
    layout.groupSeparator = cutToLength(GetInfo(LOCALE_STHOUSAND), 1);
    // The currency sign layouts are read here as well, so FormatNumber uses them too.
    layout.negativeLayout = toInt16(GetInfo(LOCALE_INEGCURR));
    layout.positiveLayout = toInt16(GetInfo(LOCALE_ICURRENCY));
    return layout;
}

const NumberLayout &Locale::currencyLayout() const
{
    // A failure is not kept: the next call reads again and fails the same way.
    std::call_once(currencyOnce_, [this] {
        NumberLayout layout = numberLayout(toInt16(GetInfo(LOCALE_IDIGITS)));
        layout.symbol = GetInfo(LOCALE_SCURRENCY);
        currency_ = std::move(layout);
    });
    return currency_;
}

HRESULT Locale::FormatCurrency(double CurVal, bool UseGrouping, bool ShowCSymbol, std::string *result)
{
    return textResult(result, [&] {
        const NumberLayout &layout = currencyLayout();
        // A negative digit count read from the locale is error 5.
        if (layout.digits < 0) raise(kErrInvalidCall);
        if (ShowCSymbol) return layoutNumber(CurVal, layout, UseGrouping);
        // Without the symbol, a copy is changed, which leaves the cached layout intact for later
        // calls.
        NumberLayout plain = layout;
        plain.symbol.clear();
        return layoutNumber(CurVal, plain, UseGrouping);
    });
}

HRESULT Locale::FormatNumber(double FNumber, std::int16_t NumDecimalPlaces, bool UseGrouping, std::string *result)
{
    return textResult(result, [&] {
        // Negative decimal places are error 5; the digits come from the caller and everything else
        // from the locale.
        if (NumDecimalPlaces < 0) raise(kErrInvalidCall);
        return layoutNumber(FNumber, numberLayout(NumDecimalPlaces), UseGrouping);
    });
}

HRESULT Locale::FormatDate(double DateVar, const com::Variant &DateFormat, std::string *result)
{
    return textResult(result, [&] {
        SystemTime date;
        // A value outside the years 1 to 30827 gives an empty text with S_OK rather than an error.
        if (!splitAutomationDate(DateVar, date)) return std::string();
        date.hour = date.minute = date.second = 0;
        std::optional<std::string> text;
        if (DateFormat.isString()) {
            text = formatDate(static_cast<Lcid>(lcid_), 0, date, DateFormat.get<std::string>().c_str());
        } else {
            // A non-string format chooses the long layout only when its numeric value equals
            // lLongDate. Any other value, including one with no numeric reading, gives the short
            // layout.
            bool longDate = DateFormat.toDouble() == std::optional<double>(lLongDate);
            text = formatDate(static_cast<Lcid>(lcid_), longDate ? DATE_LONGDATE : DATE_SHORTDATE, date, nullptr);
        }
        return cutToLength(text.value_or(std::string()));
    });
}

HRESULT Locale::FormatTime(double TimeVar, const std::string &TimeFormat, std::string *result)
{
    return textResult(result, [&] {
        SystemTime time;
        if (!splitAutomationDate(TimeVar, time)) return std::string();
        // The date fields are zeroed so that only the time reaches the formatter; an empty picture
        // passes null, which leaves the layout to formatTime.
        time.year = time.month = time.day = 0;
        auto text = nls::formatTime(static_cast<Lcid>(lcid_), 0, time,
                                    TimeFormat.empty() ? nullptr : TimeFormat.c_str());
        return cutToLength(text.value_or(std::string()));
    });
}

// -------------------------------------------------------------------- parsing

double Locale::parseDate(const std::string &text) const
{
    const std::string longPicture = GetInfo(LOCALE_SLONGDATE);
    const std::string shortPicture = GetInfo(LOCALE_SSHORTDATE);
    const Lcid id = static_cast<Lcid>(lcid_);
    const std::string folded = mapString(id, LCMAP_LOWERCASE, text).value_or(text);

    int foundMonth = 0;
    // There are four passes: full names, abbreviated names, then both forms as used inside a date.
    // The first pass with a hit wins, and within a pass the lowest month number wins, so full
    // names are always tried before any abbreviation.
    for (int pass = 0; pass < 4 && foundMonth == 0; ++pass) {
        for (std::int16_t m = 1; m <= 12; ++m) {
            bool abbreviate = pass % 2 == 1;
            std::string name = pass < 2 ? monthName(m, abbreviate) : usedMonthName(m, abbreviate);
            // An empty name would match every text.
            if (name.empty()) continue;
            if (folded.find(mapString(id, LCMAP_LOWERCASE, name).value_or(name)) != std::string::npos) {
                foundMonth = m;
                break;
            }
        }
    }

    // The numbers are taken from the original text, with the two unused leading slots that
    // assignDateParts expects.
    const std::vector<std::int16_t> parts = numbersIn(text);
    auto accept = [&](const std::string &picture, DateParts &out) {
        out = assignDateParts(parts, pictureToOrder(picture));
        // A month found by name overrides whatever number the picture order assigned to the month.
        if (foundMonth) out.Month = static_cast<std::int16_t>(foundMonth);
        return isValidDate(out);
    };
    // A named month means a long date, otherwise a short one. The locale's own picture of that
    // kind is tried first, then each stored format of the same kind in collection order.
    const DTFormatType kind = foundMonth ? dtfLongDate : dtfShortDate;
    DateParts d;
    bool accepted = accept(foundMonth ? longPicture : shortPicture, d);
    if (!accepted && dateFormats_) {
        for (const auto &format : dateFormats_->list().items()) {
            DTFormatType type = dtfLongDate;
            std::string picture;
            com::check(format->get_DTFType(&type));
            com::check(format->get_DTFormat(&picture));
            if (type == kind && accept(picture, d)) {
                accepted = true;
                break;
            }
        }
    }
    if (!accepted) raise(kErrUnparsableDate, "Locale " + GetInfo(LOCALE_SABBREVLANGNAME), "Unable to parse date");
    // Even an accepted date needs a year from 100 to 9999; a year still below 100, such as 99, is
    // error 5.
    if (d.Year < 100 || d.Year > 9999) raise(kErrInvalidCall);
    return automationDate(d.Year, d.Month, d.Day);
}

HRESULT Locale::LocaleCDate(const std::string &DateExpression, double *result)
{
    if (!result) return com::E_POINTER;
    return com::guard([&] { *result = parseDate(DateExpression); });
}

HRESULT Locale::LocaleDTime(const std::string &, double *result)
{
    if (!result) return com::E_POINTER;
    *result = 0;
    return com::S_OK;
}

} // namespace pelvaro
