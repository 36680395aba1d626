// Drives the fuzz entry's checks with a fixed set of mutations of valid blocks,
// so the reader is exercised under the sanitizers without a fuzzing engine.

#include "fuzz_reader.h"

#include "block_walk.h"
#include "sample_bags.h"

#include "button/stream/settings_stream.h"

#include <gtest/gtest.h>

#include <random>

using namespace glintel;
using namespace glintel::testing;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<Bytes> seedBlocks()
{
    PropertyBag extents;
    writeExtents(extents, 81, 25);
    PropertyBag odd;
    odd.writeString("TX", u"\u00e9\U0001F600");
    odd.writeInt16("mptr", 11);
    odd.writeString("unknown", u"z");
    return {
        writeSettingsBlock(extents),
        writeSettingsBlock(programButtonBag(u"&Simpan", 0x98593B, false)),
        writeSettingsBlock(launcherButtonBag(u"&Usulan", 40)),
        writeSettingsBlock(odd),
    };
}

// Counts and sizes a mutation tries in place of the real one.
constexpr std::uint32_t kEdgeValues[] = {0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 0x7F, 0xFF, 0x7FFF, 0x8000,
                                         0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFF4};

} // namespace

TEST(SettingsReaderFuzz, MutationsOfValidBlocks)
{
    std::size_t inputs = 0;
    auto check = [&](const Bytes &b) {
        ++inputs;
        const std::string fault = checkSettingsReader(b);
        ASSERT_TRUE(fault.empty()) << fault << " (input " << inputs << ", " << b.size() << " bytes)";
    };

    for (const Bytes &seed : seedBlocks()) {
        check(seed);
        // Every single bit flipped.
        for (std::size_t bit = 0; bit < seed.size() * 8; ++bit) {
            Bytes b = seed;
            b[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
            check(b);
        }
        // Every truncation.
        for (std::size_t n = 0; n < seed.size(); ++n)
            check(Bytes(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(n)));
        // Both block counts and each record's fields set to edge values.
        std::vector<std::pair<std::size_t, int>> fields = {{4, 4}, {12, 4}};
        for (const RecordView &r : walkRecords(seed)) {
            fields.insert(fields.end(), {{r.offset, 2}, {r.offset + 2, 2}, {r.offset + 8, 4}});
            const std::size_t value = r.offset + 12 + 2 * r.name.size();
            if (value + 4 <= seed.size())
                fields.push_back({value, 4});        // string count, object class
            if (value + 24 <= seed.size())
                fields.push_back({value + 20, 4});   // picture count
            if (value + 27 <= seed.size())
                fields.push_back({value + 26, 1});   // font name length
        }
        for (auto [at, width] : fields) {
            for (std::uint32_t v : kEdgeValues) {
                Bytes b = seed;
                if (width == 4)
                    put32(b, at, v);
                else if (width == 2)
                    put16(b, at, static_cast<std::uint16_t>(v));
                else
                    b[at] = static_cast<std::uint8_t>(v);
                check(b);
            }
        }
        // Random stretches of random bytes, from a fixed seed.
        std::mt19937 rng(20261214);
        for (int i = 0; i < 300; ++i) {
            Bytes b = seed;
            const std::size_t edits = 1 + rng() % 8;
            for (std::size_t e = 0; e < edits; ++e)
                b[rng() % b.size()] = static_cast<std::uint8_t>(rng());
            if (rng() % 4 == 0)
                b.resize(rng() % (b.size() + 1));
            check(b);
        }
    }
    RecordProperty("inputs", static_cast<int>(inputs));
    EXPECT_GT(inputs, 3000u);
}
