#pragma once
// A location of a proposal: the executing agency working there, the province
// and the district or city in it (or the whole province), and the loan, grant
// and counterpart amounts spent there, within what the totals still leave.

#include "app/details/detaildialog.h"

class QComboBox;
class QRadioButton;

namespace ravo {

class frmLokasiKegiatan : public DetailDialog {
    Q_OBJECT
public:
    explicit frmLokasiKegiatan(QWidget *parent = nullptr);
    static DetailMember member();

    QComboBox *cboInstansiPelaksana() const;
    QComboBox *cboPropinsi() const;
    QComboBox *cboKabKota() const;
    QRadioButton *optLokasi(int index) const;
    QLineEdit *txtInfo(int index) const;
};

} // namespace ravo
