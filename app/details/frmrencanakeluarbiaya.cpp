/*
 * Describes the disbursement-plan detail dialog as a DetailMember passed to DetailDialog by the
 * constructor. The build callback places the agency pick with a read-only txt(2), and a coloured
 * band titled Pembiayaan. Under the band come six amount rows, 3 to 8: five plan years and a
 * total. After loading, the agencies are loaded. useOverallFunds is given row 8, the Total.
 */
#include "app/details/frmrencanakeluarbiaya.h"

#include "app/details/availablefunds.h"
#include "app/shell/designer.h"
#include "platform/gdi/color.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ravo {

frmRencanaKeluarBiaya::frmRencanaKeluarBiaya(QWidget *parent) : DetailDialog(member(), parent) {}

QComboBox *frmRencanaKeluarBiaya::cboInstansiPelaksana() const
{
    return findChild<QComboBox *>(QStringLiteral("cboInstansiPelaksana"));
}

QLineEdit *frmRencanaKeluarBiaya::txtInfo(int index) const
{
    return findChild<QLineEdit *>(QStringLiteral("txtInfo(%1)").arg(index));
}

DetailMember frmRencanaKeluarBiaya::member()
{
    DetailMember m;
    m.window = QStringLiteral("frmRencanaKeluarBiaya");
    m.title = QStringLiteral("Rencana Pengeluaran Pembiayaan");
    m.titleLabel = QStringLiteral("Label1(0)");
    m.sizeTwips = QSize(9000, 5400);
    m.table = QStringLiteral("tRencanaKeluarBiaya");
    m.lastColumn = 8;
    m.keyColumn = QStringLiteral("idRencanaKeluarBiaya");
    m.addFlag = &EntryState::TambahRencanaKeluarBiaya;
    m.wizardOpener = QStringLiteral("frmWizard3");
    m.list = QStringLiteral("lstRencanaPengeluaranPembiayaan");
    m.firstRequired = 2;
    m.lastRequired = 8;
    m.message = DetailMember::Message::C;
    m.focusMissing = false;
    m.successTitle = QStringLiteral("RAVO");
    m.saveClearsFlag = false;

    m.build = [](DetailDialog &d) {
        constexpr int kLabel = 3240;
        QComboBox *agency = agencyPick(d);
        // txt(2) can't be typed into; its text changes only through code.
        d.txt(2)->setReadOnly(true);

        // A plain widget serves as the band. The heading is its child, so its position of 60, 30
        // is relative to the band.
        auto *band = ui::place(new QWidget(&d), QStringLiteral("Picture1"), kLabel, 1440, 5460, 315);
        band->setAutoFillBackground(true);
        QPalette palette = band->palette();
        // The colour value goes through gdi::toQRgb before QColor takes it.
        palette.setColor(QPalette::Window, QColor(gdi::toQRgb(0xC0FFFF)));
        band->setPalette(palette);
        QLabel *heading = ui::label(band, QStringLiteral("Label1(7)"), QStringLiteral("Pembiayaan"), 60, 30, 4000, 255);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);

        // Captions pair with indices 3 to 8. The sixth, "Total :", is index 8, the one passed to
        // useOverallFunds.
        amountRows(d, 3, 8,
                   {QStringLiteral("Tahun1 :"), QStringLiteral("Tahun 2 :"), QStringLiteral("Tahun 3 :"),
                    QStringLiteral("Tahun 4 :"), QStringLiteral("Tahun 5 :"), QStringLiteral("Total :")},
                   1920, agency);
    };
    // Nothing but the agencies needs loading, so loadAgencies serves directly as the callback.
    m.afterLoad = loadAgencies;
    useOverallFunds(m, 8);
    return m;
}

} // namespace ravo
