#pragma once
// Step IV of the wizard: which documents are attached to the proposal.

#include "app/proposals/documentflags.h"
#include "app/proposals/wizardframe.h"

namespace ravo {

class frmWizard5 : public WizardStep {
    Q_OBJECT
public:
    explicit frmWizard5(QWidget *parent = nullptr);

    const DocumentFlags &flags() const { return flags_; }
    // txt(31) to txt(34).
    QLineEdit *txt(int index) const { return flags_.box(index); }

protected:
    void save() override;

private:
    DocumentFlags flags_;
};

} // namespace ravo
