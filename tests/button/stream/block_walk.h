#pragma once

// A plain walk over a well-formed settings block, independent of the reader,
// so tests can look at and edit single records.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace glintel::testing {

struct RecordView {
    std::size_t offset;      // in the block
    std::uint16_t type;
    std::string name;        // ASCII
    std::int32_t sizeField;
    std::size_t length;      // bytes up to the next record or the block's end
};

inline std::uint32_t get32(const std::vector<std::uint8_t> &b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

inline void put32(std::vector<std::uint8_t> &b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline void put16(std::vector<std::uint8_t> &b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline std::vector<RecordView> walkRecords(const std::vector<std::uint8_t> &b)
{
    std::vector<RecordView> out;
    std::size_t pos = 16;
    while (pos + 12 <= b.size()) {
        RecordView r;
        r.offset = pos;
        r.type = static_cast<std::uint16_t>(b[pos] | b[pos + 1] << 8);
        const std::size_t len = b[pos + 2] | b[pos + 3] << 8;
        r.sizeField = static_cast<std::int32_t>(get32(b, pos + 8));
        for (std::size_t i = 0; i < len; ++i)
            r.name += static_cast<char>(b[pos + 12 + 2 * i]);
        const bool last = r.sizeField <= 0;
        r.length = last ? b.size() - pos : static_cast<std::size_t>(r.sizeField);
        out.push_back(r);
        if (last)
            break;
        pos += r.length;
    }
    return out;
}

inline const RecordView &recordNamed(const std::vector<RecordView> &records, const std::string &name)
{
    for (const RecordView &r : records)
        if (r.name == name)
            return r;
    throw std::runtime_error("no record " + name);
}

} // namespace glintel::testing
