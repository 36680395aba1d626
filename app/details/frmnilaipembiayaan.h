#pragma once
// A financing value of a proposal: an activity category with the loan, grant
// and counterpart amounts spent on it, within what the totals still leave.

#include "app/details/detaildialog.h"

class QComboBox;

namespace ravo {

class frmNilaiPembiayaan : public DetailDialog {
    Q_OBJECT
public:
    explicit frmNilaiPembiayaan(QWidget *parent = nullptr);
    static DetailMember member();

    QComboBox *cboKategoriKegiatan() const;
    QLineEdit *txtInfo(int index) const;
};

} // namespace ravo
