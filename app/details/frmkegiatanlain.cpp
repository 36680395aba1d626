/*
 * Records another activity the proposal is linked to. Four one-line boxes, 2 to 5, and a
 * multi-line remarks box 6 are all required and are chained in tab order from top to bottom.
 */
#include "app/details/frmkegiatanlain.h"

#include "app/shell/textbox.h"

#include <QLineEdit>

namespace ravo {

frmKegiatanLain::frmKegiatanLain(QWidget *parent) : DetailDialog(member(), parent) {}

DetailMember frmKegiatanLain::member()
{
    DetailMember m;
    m.window = QStringLiteral("frmKegiatanLain");
    m.title = QStringLiteral("Keterkaitan dengan Kegiatan Lain");
    m.titleLabel = QStringLiteral("Label2");
    m.sizeTwips = QSize(7800, 5640);
    m.table = QStringLiteral("tKegiatanLain");
    m.lastColumn = 6;
    m.keyColumn = QStringLiteral("idKegiatanLain");
    m.addFlag = &EntryState::TambahKegiatanLain;
    m.wizardOpener = QStringLiteral("frmWizard4");
    m.list = QStringLiteral("lstKegiatanLain");
    m.firstRequired = 2;
    m.lastRequired = 6;
    m.message = DetailMember::Message::B;
    m.focusMissing = true;
    m.successTitle = QStringLiteral("Perhatian");
    m.build = [](DetailDialog &d) {
        const char *captions[] = {"Judul Kegiatan :", "Instansi Pelaksana :", "Sumber Dana :", "Tahun Pelaksanaan :"};
        QWidget *previous = nullptr;
        for (int i = 2; i <= 5; ++i) {
            // Rows are 420 twips apart. Example: box 5, the year, sits at 2280 and is narrower,
            // 1320 instead of 5040.
            const int top = 1020 + (i - 2) * 420;
            d.addLabel(i, QString::fromUtf8(captions[i - 2]), 360, top + 30, 2040, 285);
            // The columns hold 255 characters; a longer text set by code is
            // refused when the row is written.
            QWidget *box = d.box(i, 2400, top, i == 5 ? 1320 : 5040, 315, 255);
            if (previous)
                QWidget::setTabOrder(previous, box);
            previous = box;
        }
        d.addLabel(6, QStringLiteral("Keterangan :"), 360, 2730, 2040, 285);
        // Box 6 becomes multi-line, and the save reads it through boxText.
        MultiLineBox *remarks = d.multiLineBox(6, 2400, 2700, 5040, 1980);
        remarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // previous is box 5 here, so the remarks come last in the tab order.
        QWidget::setTabOrder(previous, remarks);
    };
    return m;
}

} // namespace ravo
