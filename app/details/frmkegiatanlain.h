#pragma once
// Another activity the proposal is linked to: its title, executing agency,
// source of funds, years and remarks, all free text.

#include "app/details/detaildialog.h"

namespace ravo {

class frmKegiatanLain : public DetailDialog {
    Q_OBJECT
public:
    explicit frmKegiatanLain(QWidget *parent = nullptr);
    static DetailMember member();
};

} // namespace ravo
