/*
 * Registers every proposal window by calling each part's registration function.
 */
#include "app/proposals/proposals.h"

namespace ravo {

void registerProposalWindows()
{
    registerListWindows();
    registerWizardWindows();
    registerEditWindows();
}

} // namespace ravo
