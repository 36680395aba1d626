/*
 * Describes the financing-value detail dialog as a DetailMember passed to DetailDialog by the
 * constructor. The build callback offers a fixed list of activity categories. A box with index 2
 * holds the chosen category's text, and it is shown for typing only when the last item is chosen.
 * Below that come a grey heading band and four amount rows from index 3 to 6. The accessors find
 * widgets by object name.
 */
#include "app/details/frmnilaipembiayaan.h"

#include "app/details/availablefunds.h"
#include "app/shell/designer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ravo {

namespace {

// The handler below compares the chosen text with this string, so the list item and the comparison
// must use the same text.
const QString kOther = QStringLiteral("Selain yang di atas (sebutkan)");

} // namespace

frmNilaiPembiayaan::frmNilaiPembiayaan(QWidget *parent) : DetailDialog(member(), parent) {}

QComboBox *frmNilaiPembiayaan::cboKategoriKegiatan() const
{
    return findChild<QComboBox *>(QStringLiteral("cboKategoriKegiatan"));
}

QLineEdit *frmNilaiPembiayaan::txtInfo(int index) const
{
    return findChild<QLineEdit *>(QStringLiteral("txtInfo(%1)").arg(index));
}

DetailMember frmNilaiPembiayaan::member()
{
    DetailMember m;
    m.window = QStringLiteral("frmNilaiPembiayaan");
    m.title = QStringLiteral("Nilai Pembiayaan");
    m.titleLabel = QStringLiteral("Label1");
    m.sizeTwips = QSize(9000, 4800);
    m.table = QStringLiteral("tNilaiPembiayaan");
    m.lastColumn = 6;
    m.keyColumn = QStringLiteral("idNilaiPembiayaan");
    m.addFlag = &EntryState::TambahNilaiPembiayaan;
    m.wizardOpener = QStringLiteral("frmWizard3");
    m.list = QStringLiteral("lstNilaiPembiayaan");
    m.firstRequired = 2;
    m.lastRequired = 6;
    m.message = DetailMember::Message::B;
    m.focusMissing = false;
    m.successTitle = QStringLiteral("Perhatian");
    m.saveClearsFlag = false;

    m.build = [](DetailDialog &d) {
        constexpr int kLabel = 3240, kBox = 5100, kBoxWidth = 3600;
        d.addLabel(2, QStringLiteral("Kategori Kegiatan :"), kLabel, 990, 1800, 285);
        QComboBox *category = ui::pickCombo(&d, QStringLiteral("cboKategoriKegiatan"), kBox, 960, kBoxWidth, 315);
        category->addItems({QStringLiteral("Jasa Konsultan"), QStringLiteral("Pekerjaan Konstruksi"),
                            QStringLiteral("Pengadaan Barang dan Peralatan"),
                            QStringLiteral("Pelatihan dan Pendidikan"), kOther});
        // Starts with no category shown as chosen. The hidden box stays empty until the user picks
        // one.
        category->setCurrentIndex(-1);
        // The box always carries the stored category. For a listed item it is filled and hidden;
        // for "other" it is shown for the user's own text.
        QLineEdit *own = d.box(2, kBox, 1380, kBoxWidth, 315, 255);
        own->hide();

        // An empty label whose filled grey background forms the band behind the bold heading.
        auto *band = ui::label(&d, QStringLiteral("Label5(11)"), QString(), kLabel, 1860, 5460, 315);
        band->setAutoFillBackground(true);
        QPalette palette = band->palette();
        palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
        band->setPalette(palette);
        QLabel *heading = ui::label(&d, QStringLiteral("lbl(22)"), QStringLiteral("Penggunaan Biaya"), kLabel + 60,
                                    1890, 4000, 285);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);

        // Only a user's choice emits activated. For example, picking "Jasa Konsultan" hides the
        // box and sets its text to "Jasa Konsultan". Picking the last item shows it empty and
        // focused.
        QObject::connect(category, &QComboBox::activated, &d, [&d, category, own] {
            // The last item asks for the user's own category.
            if (category->currentText() == kOther) {
                own->show();
                own->clear();
                own->setFocus(Qt::OtherFocusReason);
            } else {
                own->hide();
                own->setText(category->currentText());
            }
        });
        // The hidden box follows the combo in tab order. amountRows continues the chain after it.
        QWidget::setTabOrder(category, own);
        amountRows(d, 3, 6,
                   {QStringLiteral("Pinjaman :"), QStringLiteral("Hibah :"), QStringLiteral("Dana Pendamping :"),
                    QStringLiteral("Total :")},
                   2340, own);
    };
    // The 3 matches the first amount row passed to amountRows.
    useFundsByKind(m, 3);
    return m;
}

} // namespace ravo
