#pragma once
#include "platform/com/com.h"

inline constexpr com::Guid CLSID_Counter = com::Guid::parse("{6F1A2B3C-0001-4000-8000-00A0C9000001}");
inline constexpr com::Guid CLSID_Hidden = com::Guid::parse("{6F1A2B3C-0002-4000-8000-00A0C9000001}");

struct ICounter : com::IUnknown {
    static constexpr com::Guid IID = com::Guid::parse("{6F1A2B3C-1001-4000-8000-00A0C9000001}");
    virtual com::HRESULT Add(std::int32_t by, std::int32_t *result) = 0;
    // Fails with automation error 9 "Subscript out of range" for a negative index.
    virtual com::HRESULT Item(std::int32_t index, com::Variant *result) = 0;

protected:
    ~ICounter() = default;
};
