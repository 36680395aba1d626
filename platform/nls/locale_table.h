// The table of what only Windows knows about a locale.
#pragma once

#include "platform/nls/nls.h"

#include <span>

namespace ravo::nls::detail {

struct LocaleRow {
    Lcid lcid;
    const char *abbrev;      // LOCALE_SABBREVLANGNAME, unique
    const char *icuId;       // the id ICU maps this identifier to
    int positiveCurrency;    // LOCALE_ICURRENCY, -1: derive from ICU
    int negativeCurrency;    // LOCALE_INEGCURR, -1: derive from ICU
    const char *shortDates;  // pictures separated by '|', default first; null: derive from ICU
    const char *longDates;
    const char *times;
};

// Ascending by identifier.
std::span<const LocaleRow> localeRows();
const LocaleRow *findRow(Lcid lcid);

} // namespace ravo::nls::detail
