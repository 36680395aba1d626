// The classes behind Pelvaro's interfaces, and the plain functions they are
// built from (exposed for tests).
#pragma once

#include "locale/pelvaro.h"
#include "platform/nls/nls.h"

#include <mutex>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pelvaro {

namespace nls = ravo::nls;

com::ModuleCounter &moduleCounter();

// ---------------------------------------------------------------- errors

inline constexpr std::int32_t kErrDayMonthRange = static_cast<std::int32_t>(0x80040000u);
inline constexpr std::int32_t kErrUnparsableDate = static_cast<std::int32_t>(0x80040001u);

// Errors of the language runtime, with their usual numbers and texts.
enum RuntimeError : std::int32_t {
    kErrInvalidCall = 5,
    kErrOverflow = 6,
    kErrSubscript = 9,
    kErrTypeMismatch = 13,
    kErrObjectNotSet = 91,
    kErrDuplicateKey = 457,
};

[[noreturn]] void raise(std::int32_t number, std::string source, std::string description);
[[noreturn]] void raise(RuntimeError error);

// ------------------------------------------------------ plain building blocks

// A text cut to at most `limit` code points (the library's 255-character buffers).
std::string cutToLength(std::string text, std::size_t limit = 255);

// Reads an information value as a 16-bit integer; error 13 when it is no number.
std::int16_t toInt16(std::string_view text);

struct NumberLayout {
    int digits = 2;
    bool leadingZero = true;
    int groupSize = 3;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    int negativeLayout = 0;
    int positiveLayout = 0;
    std::string symbol;
};
// Lays out an amount by the Windows currency layouts.
std::string layoutNumber(double value, const NumberLayout &layout, bool useGrouping);

struct DateParts {
    std::int16_t Day = 0;
    std::int16_t Month = 0;
    std::int32_t Year = 0;
};
std::string pictureToOrder(std::string_view picture);
// parts: elements 0 and 1 unused; error 9 when the order needs more numbers.
DateParts assignDateParts(const std::vector<std::int16_t> &parts, std::string_view order);
std::int32_t windowYear(std::int32_t year);
bool isValidDate(const DateParts &d);
// The digit runs of a text as 16-bit numbers (error 6 above 32767), after the two unused slots.
std::vector<std::int16_t> numbersIn(std::string_view text);

// Automation dates.
double automationDate(int year, int month, int day);
// False when the value lies outside the years 1 to 30827.
bool splitAutomationDate(double value, nls::SystemTime &out);

// ------------------------------------------------------------- the classes

class DTFormat final : public com::Object<_DTFormat> {
public:
    explicit DTFormat(com::ModuleCounter *module) : Object(module) {}
    HRESULT get_DTFType(DTFormatType *result) override;
    HRESULT put_DTFType(DTFormatType value) override;
    HRESULT put_DTFormat(const std::string &value) override;
    HRESULT get_DTFormat(std::string *result) override;

    DTFormatType type = dtfLongDate;
    std::string picture;
};

// An ordered list with optional keys ignoring case, positions from 1.
template <class T>
class ElementList {
public:
    void add(T *item, const std::string *key);
    T *item(const com::Variant &indexKey) const;
    void remove(const com::Variant &indexKey);
    std::int32_t count() const { return static_cast<std::int32_t>(items_.size()); }
    com::IUnknown *newEnum(com::ModuleCounter *module) const;
    const std::vector<com::Ptr<T>> &items() const { return items_; }

private:
    std::size_t indexOf(const com::Variant &indexKey) const;
    std::vector<com::Ptr<T>> items_;
    std::vector<std::string> keys_;  // folded; empty for an element without key
    std::unordered_map<std::string, std::size_t> keyCount_;
};

// The members both collections share.
template <class Interface, class Element>
class Collection : public com::Object<Interface> {
public:
    explicit Collection(com::ModuleCounter *module) : com::Object<Interface>(module), module_(module) {}
    HRESULT get_Item(const com::Variant &vntIndexKey, Element **result) override;
    HRESULT get_Count(std::int32_t *result) override;
    HRESULT Remove(const com::Variant &vntIndexKey) override;
    HRESULT get_NewEnum(com::IUnknown **result) override;

    const ElementList<Element> &list() const { return list_; }

protected:
    com::ModuleCounter *module_;
    ElementList<Element> list_;
};

class DTFormats final : public Collection<_DTFormats, _DTFormat> {
public:
    using Collection::Collection;
    HRESULT Add(_DTFormat *NewFormat, _DTFormat **result) override;
};

class Locale final : public com::Object<_Locale> {
public:
    explicit Locale(com::ModuleCounter *module) : Object(module), module_(module) {}
    // Reached from inside the library only.
    void Init(std::int32_t primary, std::int32_t sub);
    std::string abbrevLangName() const { return GetInfo(nls::LOCALE_SABBREVLANGNAME); }
    std::int32_t lcid() const { return lcid_; }

    HRESULT get_AbbrevLangName(std::string *result) override;
    HRESULT get_CurrencyString(std::string *result) override;
    HRESULT get_DateFormats(_DTFormats **result) override;
    HRESULT FormatCurrency(double CurVal, bool UseGrouping, bool ShowCSymbol, std::string *result) override;
    HRESULT FormatNumber(double FNumber, std::int16_t NumDecimalPlaces, bool UseGrouping, std::string *result) override;
    HRESULT FormatDate(double DateVar, const com::Variant &DateFormat, std::string *result) override;
    HRESULT FormatTime(double TimeVar, const std::string &TimeFormat, std::string *result) override;
    HRESULT get_FullName(std::string *result) override;
    HRESULT get_GenericLangName(std::string *result) override;
    HRESULT GetDayName(std::int16_t DayIndex, bool Abbreviate, std::string *result) override;
    HRESULT GetMonthName(std::int16_t MonthIndex, bool Abbreviate, std::string *result) override;
    HRESULT get_IntlCurrencyCode(std::string *result) override;
    HRESULT get_isValid(bool *result) override;
    HRESULT get_LCID(std::int32_t *result) override;
    HRESULT ListSort(const std::vector<std::string> &List, bool Ascending, bool CaseSensitive,
                     std::vector<std::string> *result) override;
    HRESULT LocaleCDate(const std::string &DateExpression, double *result) override;
    HRESULT LocaleDTime(const std::string &TimeExpression, double *result) override;
    HRESULT LocaleLCase(const std::string &InputString, std::string *result) override;
    HRESULT LocaleUCase(const std::string &InputString, std::string *result) override;
    HRESULT get_LongDateFormat(std::string *result) override;
    HRESULT get_NativeCountryName(std::string *result) override;
    HRESULT get_NativeLangName(std::string *result) override;
    HRESULT pfGetUsedMN(std::int16_t MonthIndex, bool Abbreviate, std::string *result) override;
    HRESULT get_ShortDateFormat(std::string *result) override;
    HRESULT get_TimeFormats(_DTFormats **result) override;

private:
    std::string GetInfo(std::uint32_t code) const;
    HRESULT info(std::uint32_t code, std::string *result) const;
    std::string monthName(std::int16_t month, bool abbreviate) const;
    std::string usedMonthName(std::int16_t month, bool abbreviate) const;
    NumberLayout numberLayout(int digits) const;
    // The currency layout with its symbol, read once: a locale's information
    // does not change, and a list formats many amounts.
    const NumberLayout &currencyLayout() const;
    double parseDate(const std::string &text) const;

    com::ModuleCounter *module_;
    std::int32_t primary_ = 0;
    std::int32_t sub_ = 0;
    std::int32_t lcid_ = 0;
    com::Ptr<DTFormats> dateFormats_;
    com::Ptr<DTFormats> timeFormats_;
    mutable std::once_flag currencyOnce_;
    mutable NumberLayout currency_;
};

class Locales final : public Collection<_Locales, _Locale> {
public:
    using Collection::Collection;
    HRESULT AddObj(_Locale *nLocale) override;
};

class International final : public com::Object<_International> {
public:
    explicit International(com::ModuleCounter *module);
    HRESULT get_Locales(_Locales **result) override;
    HRESULT get_SystemDefault(_Locale **result) override;

private:
    void AddLocale(std::int32_t primary, std::int32_t sub);

    com::ModuleCounter *module_;
    com::Ptr<Locales> locales_;
    std::int32_t systemDefaultLcid_ = 0;
    com::Ptr<Locale> systemDefault_;
};

// The enumeration buffers of the picture callbacks, one set per thread.
namespace PublicVars {
struct Buffers {
    std::vector<std::string> ShortDatePictures;
    std::vector<std::string> LongDatePictures;
    std::vector<std::string> TimePictures;
    std::int16_t ShortDateCount = 0;
    std::int16_t LongDateCount = 0;
    std::int16_t TimeCount = 0;
    bool EnumeratingLong = false;
};
Buffers &buffers();
void EnumFormats(std::int32_t lcid);
int DateFormatProc(const char *picture);
int TimeFormatProc(const char *picture);
} // namespace PublicVars

} // namespace pelvaro
