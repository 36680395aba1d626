#pragma once
// Step I of the wizard: the proposal's general data. Its first save adds the
// proposal's row; later steps and the dialogs read the key from its txt(0).

#include "app/proposals/wizardframe.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace ravo {

class ChildList;

class frmWizard2 : public WizardStep {
    Q_OBJECT
public:
    explicit frmWizard2(QWidget *parent = nullptr);

    QLineEdit *txt(int index) const { return txt_.at(static_cast<std::size_t>(index)); }
    QComboBox *cboBentukKegiatan() const { return bentuk_; }
    QComboBox *cboJenis() const { return jenis_; }
    QLabel *lblInstansi() const { return instansi_; }
    ChildList *agencies() const { return agencies_; }

    void cboBentukKegiatan_Click();
    void cboJenis_Click();

protected:
    void save() override;

private:
    std::array<QLineEdit *, 10> txt_{};
    QComboBox *bentuk_ = nullptr;
    QComboBox *jenis_ = nullptr;
    QLabel *instansi_ = nullptr;
    ChildList *agencies_ = nullptr;
};

// The caption of the registered institution (kind, name or province, district
// or one blank); empty when none is registered.
QString institutionCaption(const QString &kind, const QString &name, const QString &district);

} // namespace ravo
