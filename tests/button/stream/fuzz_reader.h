#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace glintel::testing {

// Reads the bytes as a settings block and checks that what was read writes
// and reads back unchanged. Returns what went wrong, or an empty string.
std::string checkSettingsReader(std::span<const std::uint8_t> data);

} // namespace glintel::testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
