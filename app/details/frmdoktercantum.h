#pragma once
// A planning document that already lists the proposed activity: its kind,
// one of seven fixed documents, and the code under which it lists it.

#include "app/details/detaildialog.h"

class QComboBox;

namespace ravo {

class frmDokTercantum : public DetailDialog {
    Q_OBJECT
public:
    explicit frmDokTercantum(QWidget *parent = nullptr);
    static DetailMember member();
    // The seven kinds, in the list's order.
    static const QStringList &kinds();

    QComboBox *cbo() const;
    void cbo_Click();
};

} // namespace ravo
