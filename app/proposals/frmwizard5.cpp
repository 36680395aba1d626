#include "app/proposals/frmwizard5.h"

#include "app/shell/windows.h"

#include <QCheckBox>
#include <QLineEdit>

namespace ravo {

frmWizard5::frmWizard5(QWidget *parent)
    : WizardStep(QStringLiteral("frmWizard5"), QStringLiteral("Bagian IV. Dokumentasi Yang Dilampirkan"), {QString()},
                 QStringLiteral("frmWizard6"), true, parent)
{
    flags_ = documentFlagsSection(page(0), 240, 240);
    // The tab order is set explicitly to KAK, DSKK, Pemda, BUMN, whatever order the section
    // created the boxes in.
    setTabOrder(flags_.chkKAK, flags_.chkDSKK);
    setTabOrder(flags_.chkDSKK, flags_.chkPemda);
    setTabOrder(flags_.chkPemda, flags_.chkBUMN);
    flags_.chkKAK->setFocus(Qt::OtherFocusReason);
    // The kind of the registered institution, as step I holds it.
    QString kind;
    // When no window named frmWizard2 is open, or it has no txt(5), kind stays empty and is still
    // passed on.
    if (QWidget *stepI = findWindow(QStringLiteral("frmWizard2")))
        if (auto *box = stepI->findChild<QLineEdit *>(QStringLiteral("txt(5)")))
            kind = box->text();
    enableSpecialDocuments(kind, flags_);
    createButtons();
}

void frmWizard5::save()
{
    saveColumns(31, 34, [this](int i) { return txt(i)->text(); });
}

} // namespace ravo
