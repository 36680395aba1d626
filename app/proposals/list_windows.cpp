/*
 * Registers the proposal register window, so opening "frm_List_Usulan" by name creates it over its
 * opener.
 */
#include "app/proposals/frm_list_usulan.h"
#include "app/proposals/proposals.h"
#include "app/shell/windows.h"

namespace ravo {

void registerListWindows()
{
    registerWindowFactory(QStringLiteral("frm_List_Usulan"),
                          [](QWidget *opener) -> QWidget * { return new frm_List_Usulan(opener); });
}

} // namespace ravo
