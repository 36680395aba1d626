// Fuzz entry for the settings block reader. With clang, from the repository root:
//   clang++ -std=c++20 -g -fsanitize=fuzzer,address,undefined -I. tests/button/stream/fuzz_reader.cpp button/stream/*.cpp
// Without it, fuzz_reader_test.cpp drives the same entry with fixed mutations.

#include "fuzz_reader.h"

#include "button/stream/settings_stream.h"

#include <cstdio>
#include <cstdlib>

namespace glintel::testing {

std::string checkSettingsReader(std::span<const std::uint8_t> data)
{
    const PropertyBag bag = readSettingsBlock(data);
    if (bag.records().size() > data.size() / 12)
        return "more records than the block can hold";
    const auto block = writeSettingsBlock(bag);
    const PropertyBag again = readSettingsBlock(block);
    if (!(again == bag))
        return "a block written from what was read reads differently";
    if (writeSettingsBlock(again) != block)
        return "writing what was read twice gives different bytes";
    return {};
}

} // namespace glintel::testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string fault = glintel::testing::checkSettingsReader({data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "settings reader: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
