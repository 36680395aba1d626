/*
 * Registers the six wizard windows under their names. Each factory builds its window with the
 * opener as parent, and WizardWindow::setVisible relies on that parent. A step's next window is
 * opened by the name it passes to WizardStep, so a window's name here and in the step before it
 * must stay the same.
 */
#include "app/proposals/proposals.h"

#include "app/proposals/frmwizard1.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard3.h"
#include "app/proposals/frmwizard4.h"
#include "app/proposals/frmwizard5.h"
#include "app/shell/windows.h"

namespace ravo {

void registerWizardWindows()
{
    registerWindowFactory(QStringLiteral("frmWizard1"), [](QWidget *opener) { return new frmWizard1(opener); });
    registerWindowFactory(QStringLiteral("frmWizard2"), [](QWidget *opener) { return new frmWizard2(opener); });
    registerWindowFactory(QStringLiteral("frmWizard3"), [](QWidget *opener) { return new frmWizard3(opener); });
    registerWindowFactory(QStringLiteral("frmWizard4"), [](QWidget *opener) { return new frmWizard4(opener); });
    registerWindowFactory(QStringLiteral("frmWizard5"), [](QWidget *opener) { return new frmWizard5(opener); });
    registerWindowFactory(QStringLiteral("frmWizard6"), [](QWidget *opener) { return new frmWizard6(opener); });
}

} // namespace ravo
