/*
 * Edits a proposal's executing agency. Boxes 2 and 3 take its name in Indonesian and in English,
 * 255 characters each, and both are required. A successful save clears the add flag.
 */
#include "app/details/frminstansipelaksana.h"

#include <QLineEdit>

namespace ravo {

frmInstansiPelaksana::frmInstansiPelaksana(QWidget *parent) : DetailDialog(member(), parent) {}

DetailMember frmInstansiPelaksana::member()
{
    DetailMember m;
    m.window = QStringLiteral("frmInstansiPelaksana");
    m.title = QStringLiteral("&Instansi Pelaksana");
    m.titleLabel = QStringLiteral("Label2");
    m.sizeTwips = QSize(7800, 3600);
    m.table = QStringLiteral("tInstansiPelaksana");
    m.lastColumn = 3;
    m.keyColumn = QStringLiteral("idInstansiPelaksana");
    m.addFlag = &EntryState::TambahInstansiPelaksana;
    m.wizardOpener = QStringLiteral("frmWizard2");
    m.list = QStringLiteral("lstInstansiPelaksana");
    m.firstRequired = 2;
    m.lastRequired = 3;
    m.message = DetailMember::Message::A;
    // The captions are named Label1(2) and Label1(3), and the missing-field message uses them.
    m.labelArray = QStringLiteral("Label1");
    m.focusMissing = true;
    m.successTitle = QStringLiteral("RAVO");
    m.saveClearsFlag = true;
    m.build = [](DetailDialog &d) {
        d.addLabel(2, QStringLiteral("Instansi Pelaksana dalam Bahasa Indonesia"), 360, 1020, 7080, 285);
        d.box(2, 360, 1320, 7080, 315, 255);
        d.addLabel(3, QStringLiteral("Instansi Pelaksana dalam Bahasa Inggris"), 360, 1860, 7080, 285);
        d.box(3, 360, 2160, 7080, 315, 255);
        // Box 3 comes after box 2 in the tab order.
        QWidget::setTabOrder(d.txt(2), d.txt(3));
    };
    return m;
}

} // namespace ravo
