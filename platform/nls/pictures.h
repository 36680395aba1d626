// Windows date and time pictures: rendering them, and deriving them from ICU
// patterns for locales whose Windows pictures our table does not hold.
#pragma once

#include "platform/nls/nls.h"

#include <array>
#include <string>
#include <string_view>

namespace ravo::nls::detail {

struct DateNames {
    std::array<std::string, 7> dayWide;     // index 0 = Sunday
    std::array<std::string, 7> dayAbbrev;
    std::array<std::string, 12> monthWide;  // as a name on its own
    std::array<std::string, 12> monthAbbrev;
    std::array<std::string, 12> monthWideInDate;  // genitive where the language has one
    std::string am;
    std::string pm;
    std::string era;  // of the current era
};

enum class PictureKind { Date, Time };

// Renders a picture; letters of the other kind are copied as they stand.
std::string renderPicture(std::string_view picture, PictureKind kind, const SystemTime &t,
                          const DateNames &names);

// Converts an ICU date or time pattern (UTF-8) to a Windows picture, dropping
// fields Windows pictures cannot show.
std::string pictureFromIcuPattern(std::string_view pattern);

// The first code point of a UTF-8 text (empty for an empty text).
std::string firstCodePoint(std::string_view text);

// 0 = Sunday.
int dayOfWeek(int year, int month, int day);
int daysInMonth(int year, int month);

} // namespace ravo::nls::detail
