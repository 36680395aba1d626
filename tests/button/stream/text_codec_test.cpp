/*
 * Checks conversions between UTF-8, UTF-16 and Windows-1252. A code point outside the code page,
 * or a broken UTF-8 sequence, becomes one '?'. Each byte from 1 to 255 survives a trip through
 * UTF-8. A lone surrogate, in UTF-16 or encoded in UTF-8, becomes U+FFFD.
 */
#include "button/stream/text_codec.h"

#include <gtest/gtest.h>

using namespace glintel;

TEST(TextCodec, Windows1252FromUtf8)
{
    // U+0081 and U+009D map to the code page's undefined bytes 0x81 and 0x9D. In "a\xff" "b\xc3",
    // the invalid 0xFF and the cut-off 0xC3 each become one '?'.
    const struct {
        const char *utf8;
        const char *cp1252;
    } cases[] = {
        {"Tahoma", "Tahoma"},
        {"S\xc3\xa9goe", "S\xe9goe"},
        {"\xe2\x82\xac \xe2\x80\x94 \xc5\xb8", "\x80 \x97 \x9f"},
        {"\xe4\xb8\xad\xf0\x9f\x98\x80x", "??x"},        // outside the code page
        {"\xc2\x81\xc2\x9d", "\x81\x9d"},                 // the undefined bytes
        {"a\xff" "b\xc3", "a?b?"},                         // broken UTF-8
    };
    for (const auto &c : cases)
        EXPECT_EQ(utf8ToWindows1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(TextCodec, EveryWindows1252ByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(all)), all);
    EXPECT_EQ(windows1252ToUtf8("\x80\xe9"), "\xe2\x82\xac\xc3\xa9");
}

TEST(TextCodec, Utf16)
{
    EXPECT_EQ(utf8ToUtf16("&Simpan \xc3\xa9\xf0\x9f\x98\x80"), u"&Simpan \u00e9\U0001F600");
    EXPECT_EQ(utf16ToUtf8(u"&Simpan \u00e9\U0001F600"), "&Simpan \xc3\xa9\xf0\x9f\x98\x80");
    // The lone high surrogate and lone low surrogate each come out as the three bytes of U+FFFD.
    const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00, 0};
    EXPECT_EQ(utf16ToUtf8(lone), "a\xef\xbf\xbd" "b\xef\xbf\xbd");
    EXPECT_EQ(utf8ToUtf16("\xed\xa0\x80"), u"\uFFFD");   // an encoded surrogate
}
