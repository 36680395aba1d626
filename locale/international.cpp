/*
 * Builds the list of offered locales, and keeps the per-thread buffers that collect a locale's
 * date and time pictures. EnumFormats resets the buffers and runs the date and time enumerations,
 * whose callbacks append each picture through store; Locale::Init reads the results afterwards.
 * International's constructor tries every language and sublanguage pair in its ranges. It keeps
 * installed Gregorian-calendar locales that have a language name, and remembers the one matching
 * the system default.
 */
#include "locale/core.h"

namespace pelvaro {

using namespace nls;

// ---------------------------------------------------------------- PublicVars

namespace PublicVars {

Buffers &buffers()
{
    // There is one set per thread, so enumerations running on different threads do not write into
    // each other's lists.
    thread_local Buffers b;
    return b;
}

namespace {
int store(std::vector<std::string> &list, std::int16_t &count, const char *picture)
{
    try {
        // An empty list starts at size 2, so the first picture lands in slot 1, just as it does
        // after EnumFormats has left one empty slot.
        if (list.empty()) list.resize(2);
        else list.emplace_back();
    } catch (...) {
    }
    if (!list.empty()) list.back() = cutToLength(picture ? picture : "");
    ++count;
    return 1;
}
} // namespace

int DateFormatProc(const char *picture)
{
    Buffers &b = buffers();
    return b.EnumeratingLong ? store(b.LongDatePictures, b.LongDateCount, picture)
                             : store(b.ShortDatePictures, b.ShortDateCount, picture);
}

int TimeFormatProc(const char *picture)
{
    Buffers &b = buffers();
    return store(b.TimePictures, b.TimeCount, picture);
}

std::vector<std::pair<DTFormatType, std::string>> dateFormatList(const Buffers &b)
{
    // Slot 0 of each list is the enumeration's own, never a picture.
    std::vector<std::pair<DTFormatType, std::string>> out;
    auto add = [&out](const std::vector<std::string> &pictures, DTFormatType type) {
        for (std::size_t i = 1; i < pictures.size(); ++i)
            out.emplace_back(type, pictures[i]);
    };
    if (b.ShortDateCount > 0) add(b.ShortDatePictures, dtfShortDate);
    if (b.LongDateCount > 1) add(b.LongDatePictures, dtfLongDate);
    return out;
}

void EnumFormats(std::int32_t lcid)
{
    Buffers &b = buffers();
    b.ShortDatePictures.assign(1, std::string());
    b.LongDatePictures.assign(1, std::string());
    b.ShortDateCount = b.LongDateCount = b.TimeCount = 0;
    // The date callback takes no context, so this flag, switched between the two calls, decides
    // which list it fills.
    b.EnumeratingLong = false;
    const Lcid id = static_cast<Lcid>(lcid);
    enumDateFormats(DateFormatProc, id, DATE_SHORTDATE);
    b.EnumeratingLong = true;
    enumDateFormats(DateFormatProc, id, DATE_LONGDATE);
    enumTimeFormats(TimeFormatProc, id, 0);
}

} // namespace PublicVars

// ------------------------------------------------------------- International

International::International(com::ModuleCounter *module)
    : Object(module), module_(module), locales_(com::make<Locales>(module))
{
    systemDefaultLcid_ = static_cast<std::int32_t>(systemDefaultLcid());
    // Tries 101 × 21 = 2121 language and sublanguage pairs.
    for (std::int32_t primary = 0; primary <= 100; ++primary)
        for (std::int32_t sub = 0; sub <= 20; ++sub) AddLocale(primary, sub);
}

void International::AddLocale(std::int32_t primary, std::int32_t sub)
{
    const Lcid id = makeLcid(static_cast<std::uint32_t>(primary), static_cast<std::uint32_t>(sub));
    // Never offered, installed or not.
    if (id == 0x0404 || id == 0x0405 || id == 0x0804 || id == 0x042A) return;
    if (!isValidLocale(id, LCID_INSTALLED)) return;
    // Only the Gregorian calendars (types 1 and 2) pass.
    std::string calendar = cutToLength(localeInfo(id, LOCALE_ICALENDARTYPE).value_or(std::string()));
    // A locale with no calendar type passes; a type of 3 or more drops it.
    if (!calendar.empty() && toInt16(calendar) > 2) return;
    try {
        auto locale = com::make<Locale>(module_);
        locale->Init(primary, sub);
        if (locale->abbrevLangName().empty()) return;
        // AddObj reports a duplicate name through its returned result, which is ignored here.
        locales_->AddObj(locale.get());  // a second locale with the same key stays out
        if (locale->lcid() == systemDefaultLcid_) systemDefault_ = locale;
    } catch (...) {
    }
}

HRESULT International::get_Locales(_Locales **result)
{
    if (!result) return com::E_POINTER;
    *result = locales_.get();
    (*result)->AddRef();
    return com::S_OK;
}

HRESULT International::get_SystemDefault(_Locale **result)
{
    if (!result) return com::E_POINTER;
    *result = systemDefault_.get();
    if (*result) (*result)->AddRef();
    return com::S_OK;
}

} // namespace pelvaro
