// Pelvaro, the locale library (type library "Sorvane", version 1.0):
// enumeration of the machine's locales, locale information, number, currency,
// date and time formatting, date parsing, case mapping and sorting.
//
// Clients create `International` through the component layer by its class id
// (or the ProgID "Sorvane.International"); every other object is reached as a
// property value. Each interface lists its members in slot order. The
// interfaces are the vtable half of dual interfaces; the dispatch slots are
// left out, as no client here calls by name. Arguments the library takes by
// reference and never writes back are passed by value or const reference;
// results come back through the last (out) parameter. Texts are UTF-8 and
// dates are automation dates (days from 30 December 1899, fraction = time).
// Failures return DISP_E_EXCEPTION with error info; com::check turns them
// into com::AutomationError.
#pragma once

#include "platform/com/com.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pelvaro {

using com::HRESULT;

inline constexpr com::Guid LIBID_Sorvane = com::Guid::parse("{4368C913-6333-11D4-8CB8-002018892A4C}");
inline constexpr com::Guid CLSID_International = com::Guid::parse("{4368C91F-6333-11D4-8CB8-002018892A4C}");
inline constexpr com::Guid CLSID_Locales = com::Guid::parse("{4368C91D-6333-11D4-8CB8-002018892A4C}");
inline constexpr com::Guid CLSID_Locale = com::Guid::parse("{4368C91A-6333-11D4-8CB8-002018892A4C}");
inline constexpr com::Guid CLSID_DTFormats = com::Guid::parse("{4368C918-6333-11D4-8CB8-002018892A4C}");
inline constexpr com::Guid CLSID_DTFormat = com::Guid::parse("{4368C915-6333-11D4-8CB8-002018892A4C}");
inline constexpr const char *ProgID_International = "Sorvane.International";

// {4368C916-6333-11D4-8CB8-002018892A4C}
enum DTFormatType : std::int32_t { dtfLongDate = 0, dtfShortDate = 1, dtfTime = 2 };
// {4368C91B-6333-11D4-8CB8-002018892A4C}
enum lDateFormat : std::int32_t { lLongDate = 1, lShortDate = 2 };

struct _DTFormat : com::IUnknown {
    static constexpr com::Guid IID = com::Guid::parse("{4368C914-6333-11D4-8CB8-002018892A4C}");
    virtual HRESULT get_DTFType(DTFormatType *result) = 0;
    virtual HRESULT put_DTFType(DTFormatType value) = 0;
    virtual HRESULT put_DTFormat(const std::string &value) = 0;
    virtual HRESULT get_DTFormat(std::string *result) = 0;

protected:
    ~_DTFormat() = default;
};

struct _DTFormats : com::IUnknown {
    static constexpr com::Guid IID = com::Guid::parse("{4368C917-6333-11D4-8CB8-002018892A4C}");
    virtual HRESULT Add(_DTFormat *NewFormat, _DTFormat **result) = 0;
    // The default member: a position (number, from 1) or a key (string).
    virtual HRESULT get_Item(const com::Variant &vntIndexKey, _DTFormat **result) = 0;
    virtual HRESULT get_Count(std::int32_t *result) = 0;
    virtual HRESULT Remove(const com::Variant &vntIndexKey) = 0;
    // The enumerator member: a com::IEnumVariant walking the elements in order.
    virtual HRESULT get_NewEnum(com::IUnknown **result) = 0;

protected:
    ~_DTFormats() = default;
};

struct _Locale;

struct _Locales : com::IUnknown {
    static constexpr com::Guid IID = com::Guid::parse("{4368C91C-6333-11D4-8CB8-002018892A4C}");
    virtual HRESULT AddObj(_Locale *nLocale) = 0;
    virtual HRESULT get_Item(const com::Variant &vntIndexKey, _Locale **result) = 0;
    virtual HRESULT get_Count(std::int32_t *result) = 0;
    virtual HRESULT Remove(const com::Variant &vntIndexKey) = 0;
    virtual HRESULT get_NewEnum(com::IUnknown **result) = 0;

protected:
    ~_Locales() = default;
};

struct _Locale : com::IUnknown {
    static constexpr com::Guid IID = com::Guid::parse("{4368C919-6333-11D4-8CB8-002018892A4C}");
    virtual HRESULT get_AbbrevLangName(std::string *result) = 0;
    virtual HRESULT get_CurrencyString(std::string *result) = 0;
    virtual HRESULT get_DateFormats(_DTFormats **result) = 0;
    virtual HRESULT FormatCurrency(double CurVal, bool UseGrouping, bool ShowCSymbol, std::string *result) = 0;
    virtual HRESULT FormatNumber(double FNumber, std::int16_t NumDecimalPlaces, bool UseGrouping,
                                 std::string *result) = 0;
    // DateFormat: lLongDate, lShortDate (or any other number) or a picture string.
    virtual HRESULT FormatDate(double DateVar, const com::Variant &DateFormat, std::string *result) = 0;
    virtual HRESULT FormatTime(double TimeVar, const std::string &TimeFormat, std::string *result) = 0;
    virtual HRESULT get_FullName(std::string *result) = 0;
    virtual HRESULT get_GenericLangName(std::string *result) = 0;
    virtual HRESULT GetDayName(std::int16_t DayIndex, bool Abbreviate, std::string *result) = 0;
    virtual HRESULT GetMonthName(std::int16_t MonthIndex, bool Abbreviate, std::string *result) = 0;
    virtual HRESULT get_IntlCurrencyCode(std::string *result) = 0;
    virtual HRESULT get_isValid(bool *result) = 0;
    virtual HRESULT get_LCID(std::int32_t *result) = 0;
    virtual HRESULT ListSort(const std::vector<std::string> &List, bool Ascending, bool CaseSensitive,
                             std::vector<std::string> *result) = 0;
    virtual HRESULT LocaleCDate(const std::string &DateExpression, double *result) = 0;
    virtual HRESULT LocaleDTime(const std::string &TimeExpression, double *result) = 0;
    virtual HRESULT LocaleLCase(const std::string &InputString, std::string *result) = 0;
    virtual HRESULT LocaleUCase(const std::string &InputString, std::string *result) = 0;
    virtual HRESULT get_LongDateFormat(std::string *result) = 0;
    virtual HRESULT get_NativeCountryName(std::string *result) = 0;
    virtual HRESULT get_NativeLangName(std::string *result) = 0;
    virtual HRESULT pfGetUsedMN(std::int16_t MonthIndex, bool Abbreviate, std::string *result) = 0;
    virtual HRESULT get_ShortDateFormat(std::string *result) = 0;
    virtual HRESULT get_TimeFormats(_DTFormats **result) = 0;

    // The optional arguments with their defaults.
    HRESULT FormatCurrency(double CurVal, std::string *result) { return FormatCurrency(CurVal, true, true, result); }
    HRESULT FormatNumber(double FNumber, std::string *result) { return FormatNumber(FNumber, 2, true, result); }
    HRESULT FormatDate(double DateVar, std::string *result) { return FormatDate(DateVar, com::Variant(std::int16_t{lShortDate}), result); }
    HRESULT FormatTime(double TimeVar, std::string *result) { return FormatTime(TimeVar, std::string(), result); }
    HRESULT GetDayName(std::int16_t DayIndex, std::string *result) { return GetDayName(DayIndex, false, result); }
    HRESULT GetMonthName(std::int16_t MonthIndex, std::string *result) { return GetMonthName(MonthIndex, false, result); }
    HRESULT pfGetUsedMN(std::int16_t MonthIndex, std::string *result) { return pfGetUsedMN(MonthIndex, false, result); }
    HRESULT ListSort(const std::vector<std::string> &List, std::vector<std::string> *result) { return ListSort(List, true, true, result); }

protected:
    ~_Locale() = default;
};

struct _International : com::IUnknown {
    static constexpr com::Guid IID = com::Guid::parse("{4368C91E-6333-11D4-8CB8-002018892A4C}");
    virtual HRESULT get_Locales(_Locales **result) = 0;
    // No object (null) when the system default locale is not offered.
    virtual HRESULT get_SystemDefault(_Locale **result) = 0;

protected:
    ~_International() = default;
};

} // namespace pelvaro
