// The long-text editor's word count, on stored texts (CR LF line breaks).

#include "app/details/wordcount.h"

#include <QString>

#include <gtest/gtest.h>

namespace ravo {
namespace {

// Feeds GetWordCount UTF-16 texts and the number of words each must give; a case's name also names
// its generated test. The cases pin down which separators count: blanks and CR LF pairs split
// words, while a tab, a lone CR or LF, or LF followed by CR do not, and a hyphen directly before
// CR LF joins the two halves into one word.
struct Case {
    const char *name;
    const char16_t *text;
    int words;
};

class WordCountTest : public ::testing::TestWithParam<Case> {};

TEST_P(WordCountTest, Counts)
{
    EXPECT_EQ(GetWordCount(QString::fromUtf16(GetParam().text)), GetParam().words);
}

// Removal runs once: in "a--" CR LF CR LF "b", removing "-" CR LF leaves "a-" CR LF "b", where the
// remaining CR LF still splits, giving 2.
const Case kCases[] = {
    {"Empty", u"", 0},
    {"BlanksOnly", u"     ", 0},
    {"OneWord", u"kegiatan", 1},
    {"ThreeBlanksBetween", u"dua   kata", 2},
    {"LeadingAndTrailingBlanks", u"   dua   kata   ", 2},
    {"TwoLines", u"dua\r\nkata", 2},
    {"EmptyLineBetween", u"dua\r\n\r\nkata", 2},
    {"BreakAndBlanks", u"dua \r\n kata \r\n", 2},
    {"HyphenAtLineEnd", u"pemba-\r\nngunan", 1},
    {"HyphenInsideLine", u"pasca-bencana daerah", 2},
    {"HyphenBeforeBlankAndBreak", u"pemba- \r\nngunan", 2},
    {"TabOnly", u"dua\tkata", 1},
    {"LoneLf", u"dua\nkata", 1},
    {"LoneCr", u"dua\rkata", 1},
    {"LfCrIsNoBreak", u"dua\n\rkata", 1},
    {"CrAtTheEnd", u"dua kata\r", 2},
    // One pass of removal: what a removal brings together stays.
    {"RemovalJoinsAnotherHyphenBreak", u"a--\r\n\r\nb", 2},
    {"RemovalJoinsALineBreak", u"a\r-\r\n\nb", 2},
    {"OnlyAHyphenBreak", u"-\r\n", 0},
    {"WordsOfOtherScripts", u"ekonomi 経済 économie", 3},
};

// Each case's name becomes its test's suffix, so the names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, WordCountTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(WordCountLongTest, CountsBeyondSixteenBits)
{
    // 40,000 words: more than a 16-bit count holds.
    QString text;
    // 20,000 lines of two words each make 40,000.
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("kata dua\r\n");
    EXPECT_EQ(GetWordCount(text), 40000);
}

} // namespace
} // namespace ravo
