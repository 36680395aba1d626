/*
 * Binds the name rptRAVO2 to a factory that builds a new dialog with the opener as its parent.
 */
#include "app/reports/reports.h"

#include "app/reports/rptravo.h"
#include "app/shell/windows.h"

namespace ravo {

void registerReportWindows()
{
    registerWindowFactory(QStringLiteral("rptRAVO2"), [](QWidget *opener) { return new rptRAVO2(opener); });
}

} // namespace ravo
