#include "app/details/wordcount.h"

namespace ravo {

std::int32_t GetWordCount(QStringView text)
{
    // One pass through three stages: dropping "-" CR LF, turning CR LF into
    // a blank, and counting the runs of non-blanks that remain.
    std::int32_t words = 0;
    bool inWord = false;
    bool pendingCr = false;
    const auto count = [&](char16_t c) {
        const bool blank = c == u' ';
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
    };
    const auto lineBreaks = [&](char16_t c) {
        if (pendingCr) {
            pendingCr = false;
            if (c == u'\n') {
                count(u' ');
                return;
            }
            count(u'\r');
        }
        if (c == u'\r')
            pendingCr = true;
        else
            count(c);
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (text[i] == u'-' && i + 2 < n && text[i + 1] == u'\r' && text[i + 2] == u'\n') {
            i += 3;
            continue;
        }
        lineBreaks(text[i].unicode());
        ++i;
    }
    if (pendingCr)
        count(u'\r');
    return words;
}

} // namespace ravo
