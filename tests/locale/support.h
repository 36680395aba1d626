// Small helpers shared by the locale library tests.
#pragma once

#include "locale/pelvaro.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace pelvaro_test {

// The automation error a call left behind, if it failed.
inline std::optional<com::AutomationError> failure(com::HRESULT hr)
{
    try {
        com::check(hr);
    } catch (const com::AutomationError &e) {
        return e;
    }
    return std::nullopt;
}

inline void expectError(com::HRESULT hr, std::int32_t number, const std::string &source = {},
                        const std::string &description = {})
{
    auto e = failure(hr);
    ASSERT_TRUE(e) << "expected error " << number;
    EXPECT_EQ(e->number(), number);
    if (!source.empty()) {
        EXPECT_EQ(e->source(), source);
    }
    if (!description.empty()) {
        EXPECT_EQ(e->description(), description);
    }
}

// Every element a collection's enumerator hands out, in order.
template <class T, class C>
std::vector<com::Ptr<T>> walk(C *collection)
{
    com::Ptr<com::IUnknown> unknown;
    com::check(collection->get_NewEnum(unknown.put()));
    auto e = unknown.template as<com::IEnumVariant>();
    std::vector<com::Ptr<T>> out;
    com::Variant v;
    std::uint32_t fetched = 0;
    while (e->Next(1, &v, &fetched) == com::S_OK && fetched == 1)
        out.push_back(v.get<com::Ptr<com::IUnknown>>().template as<T>());
    return out;
}

} // namespace pelvaro_test
