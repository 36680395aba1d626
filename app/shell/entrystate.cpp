#include "app/shell/entrystate.h"

namespace ravo {

EntryState &entryState()
{
    static EntryState state;
    return state;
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
