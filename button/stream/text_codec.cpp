#include "button/stream/text_codec.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace glintel {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code page's converter, one per thread (a converter keeps state while
// it works); unmappable characters become '?'. ICU's table maps the five
// bytes the code page leaves undefined to U+0081 and so on, both ways.
UConverter *windows1252()
{
    struct Closer {
        void operator()(UConverter *c) const { ucnv_close(c); }
    };
    thread_local const std::unique_ptr<UConverter, Closer> converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UConverter, Closer> c(ucnv_open("windows-1252", &status));
        if (U_FAILURE(status) || !c)
            throw std::runtime_error("the Windows-1252 converter is missing");
        ucnv_setSubstChars(c.get(), "?", 1, &status);
        return c;
    }();
    return converter.get();
}

// Calls f(code point) for each character of UTF-8 text. A malformed sequence
// (an encoded surrogate or an overlong form included) gives one U+FFFD for
// the whole sequence, as stored blocks have always been read; ICU's decoders
// would give one for each maximal part of it.
template <typename F>
void forEachCodePoint(std::string_view s, F f)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (b < 0x80) {
            f(char32_t(b));
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, min = 0x10000;
        } else {
            f(kReplacement);
            ++i;
            continue;
        }
        int n = 0;
        while (n < extra && i + 1 + n < s.size()
               && (static_cast<unsigned char>(s[i + 1 + n]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + 1 + n]) & 0x3F);
            ++n;
        }
        if (n < extra || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            f(kReplacement);
            i += 1 + n;
        } else {
            f(cp);
            i += 1 + extra;
        }
    }
}

} // namespace

std::u16string utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    forEachCodePoint(utf8, [&](char32_t cp) {
        char16_t units[2];
        std::int32_t n = 0;
        U16_APPEND_UNSAFE(units, n, static_cast<UChar32>(cp));
        out.append(units, static_cast<std::size_t>(n));
    });
    return out;
}

std::string utf16ToUtf8(std::u16string_view s)
{
    // A lone surrogate becomes U+FFFD.
    const auto length = static_cast<std::int32_t>(s.size());
    std::int32_t needed = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(nullptr, 0, &needed, s.data(), length, 0xFFFD, nullptr, &status);
    std::string out(static_cast<std::size_t>(needed), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), needed, &needed, s.data(), length, 0xFFFD, nullptr, &status);
    return out;
}

std::string utf8ToWindows1252(std::string_view utf8)
{
    const std::u16string text = utf8ToUtf16(utf8);
    const auto length = static_cast<std::int32_t>(text.size());
    // One byte a character at the most.
    std::string out(text.size(), '\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t n = ucnv_fromUChars(windows1252(), out.data(), length, text.data(), length, &status);
    out.resize(U_FAILURE(status) ? 0 : static_cast<std::size_t>(n));
    return out;
}

std::string windows1252ToUtf8(std::string_view cp1252)
{
    // One character a byte.
    std::u16string text(cp1252.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t n = ucnv_toUChars(windows1252(), text.data(), static_cast<std::int32_t>(text.size()),
                                         cp1252.data(), static_cast<std::int32_t>(cp1252.size()), &status);
    text.resize(U_FAILURE(status) ? 0 : static_cast<std::size_t>(n));
    return utf16ToUtf8(text);
}

} // namespace glintel
