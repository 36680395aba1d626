#pragma once
// Case rules of names that are ASCII by definition (ProgIDs, column and
// property names, type names): only A-Z and a-z pair up, whatever the
// process locale; other bytes, UTF-8 included, compare as they are.

#include <algorithm>
#include <string>
#include <string_view>

namespace ravo::ascii {

constexpr char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string lower(std::string_view s)
{
    std::string out(s);
    std::ranges::transform(out, out.begin(), [](char c) { return lower(c); });
    return out;
}

inline std::string upper(std::string_view s)
{
    std::string out(s);
    std::ranges::transform(out, out.begin(), [](char c) { return upper(c); });
    return out;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

} // namespace ravo::ascii
