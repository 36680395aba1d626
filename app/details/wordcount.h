#pragma once
// The word count of the long-text editor, on a text as it is stored (line
// breaks CR LF).

#include <QStringView>

#include <cstdint>

namespace ravo {

// The number of words: a hyphen at a line end joins the word across the
// break, a line break (CR LF) separates like a blank, and words are what runs
// of blanks (spaces only) separate; tabs and a lone CR or LF separate nothing.
// Each "-" CR LF is removed once, left to right, as one pass of replacing
// would: the hyphen and break that such a removal brings together stay.
std::int32_t GetWordCount(QStringView text);

} // namespace ravo
