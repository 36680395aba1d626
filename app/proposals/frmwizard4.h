#pragma once
// Step III of the wizard: the justification of the proposal (its long texts
// and sector) and the planning documents and related activities.

#include "app/proposals/wizardframe.h"

#include <array>
#include <map>

class QComboBox;

namespace ravo {

class ChildList;

class frmWizard4 : public WizardStep {
    Q_OBJECT
public:
    explicit frmWizard4(QWidget *parent = nullptr);

    // txt(14) to txt(30): multi-line boxes for the long texts, single-line
    // ones (QLineEdit) for 18 to 20. Their "text" property is the text.
    QWidget *txt(int index) const { return txt_.at(static_cast<std::size_t>(index - 14)); }
    QString text(int index) const;
    QComboBox *cboBidangPrioritas() const { return sector_; }
    QWidget *cmdDetail(int k) const { return details_.at(k); }
    ChildList *dokTercantum() const { return lists_[0]; }
    ChildList *kegiatanLain() const { return lists_[1]; }

protected:
    void save() override;

private:
    std::array<QWidget *, 17> txt_{};
    std::map<int, QWidget *> details_;
    QComboBox *sector_ = nullptr;
    std::array<ChildList *, 2> lists_{};
};

} // namespace ravo
