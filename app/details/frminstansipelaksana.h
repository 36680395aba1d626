#pragma once
// The executing agency of a proposal: its name in Indonesian and in English.

#include "app/details/detaildialog.h"

namespace ravo {

class frmInstansiPelaksana : public DetailDialog {
    Q_OBJECT
public:
    explicit frmInstansiPelaksana(QWidget *parent = nullptr);
    static DetailMember member();
};

} // namespace ravo
