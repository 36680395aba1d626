#include "app/shell/entrystate.h"

namespace ravo {

EntryState &entryState()
{
    static EntryState state;
    return state;
}

int detailTeksColumn(int k)
{
    // Columns 18 to 20 (the sector) have no long text between them.
    return k < 4 ? 14 + k : 17 + k;
}

void resetEntryState()
{
    entryState() = EntryState{};
}

DetailTeksScope::DetailTeksScope(int k)
{
    auto &flags = entryState().DetailTeks;
    flags.fill(false);
    if (k >= 0 && k < static_cast<int>(flags.size()))
        flags[static_cast<std::size_t>(k)] = true;
}

DetailTeksScope::~DetailTeksScope()
{
    entryState().DetailTeks.fill(false);
}

} // namespace ravo
