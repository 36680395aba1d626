#pragma once
// A row of a proposal's disbursement plan: what one executing agency spends
// in each of five plan years, whose total stays within what the proposal's
// overall financing still leaves.

#include "app/details/detaildialog.h"

class QComboBox;

namespace ravo {

class frmRencanaKeluarBiaya : public DetailDialog {
    Q_OBJECT
public:
    explicit frmRencanaKeluarBiaya(QWidget *parent = nullptr);
    static DetailMember member();

    QComboBox *cboInstansiPelaksana() const;
    QLineEdit *txtInfo(int index) const;
};

} // namespace ravo
