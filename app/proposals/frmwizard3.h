#pragma once
// Step II of the wizard: the proposal's three financing totals, and its
// financing values, locations and disbursement plan.

#include "app/proposals/wizardframe.h"

#include <array>

class QLineEdit;

namespace ravo {

class ChildList;

class frmWizard3 : public WizardStep {
    Q_OBJECT
public:
    explicit frmWizard3(QWidget *parent = nullptr);

    // txt(10) to txt(13).
    QLineEdit *txt(int index) const { return txt_.at(static_cast<std::size_t>(index - 10)); }
    ChildList *nilaiPembiayaan() const { return lists_[0]; }
    ChildList *lokasiKegiatan() const { return lists_[1]; }
    ChildList *rencanaPengeluaran() const { return lists_[2]; }

protected:
    void save() override;

private:
    std::array<QLineEdit *, 4> txt_{};
    std::array<ChildList *, 3> lists_{};
};

} // namespace ravo
