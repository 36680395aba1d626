/*
 * Builds the pieces of a proposal's justification shared by step III and the edit form: long-text
 * boxes named txt(n), the "..." buttons that open the long-text editor, and the development-sector
 * combo with its grey legend. Choosing a sector in the combo runs a lookup that writes the
 * sector's key into a separate line edit. Positions and sizes are given in twips and converted by
 * the ui helpers.
 */
#include "app/proposals/justification.h"

#include "app/shell/designer.h"
#include "app/shell/entrystate.h"
#include "app/shell/glintelhost.h"
#include "app/shell/guard.h"
#include "app/shell/modload.h"
#include "app/shell/textbox.h"
#include "app/shell/validasi.h"
#include "app/shell/windows.h"
#include "platform/gdi/color.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ravo {

namespace {

constexpr std::uint32_t kLegendColour = 0x808080;

const char *const kSectors[] = {
    "A. Bidang Pembangunan Sosial Budaya dan Kehidupan Beragama",
    "B. Bidang Ekonomi",
    "C. Bidang Ilmu Pengetahuan dan Teknologi",
    "D. Bidang Sasaran dan Prasarana",
    "E. Bidang Politik",
    "F. Bidang Pertahanan dan Keamanan",
    "G. Bidang Hukum dan Aparatur",
    "H. Bidang Wilayah dan Tata Ruang",
    "I. Bidang Sumber Daya Alam dan Lingkungan Hidup",
    "J. Pengarustamaan dan Lintas Bidang",
    "K. Sistem Pendukung Manajemen Pembangunan Nasional",
};
// The legend's labels are lbl_Umum 40 to 48, then 26 and 27.
const int kLegendIndexes[] = {40, 41, 42, 43, 44, 45, 46, 47, 48, 26, 27};

// Changes only the WindowText role of the label's palette, so its font and background stay as
// ui::label left them. It returns the label so that it can wrap the creation call.
QLabel *grey(QLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(gdi::toQRgb(kLegendColour)));
    label->setPalette(palette);
    return label;
}

} // namespace

QString freshLongText()
{
    return QStringLiteral("-\r\n");
}

MultiLineBox *longTextBox(QWidget *parent, int n, int left, int top, int width, int height)
{
    // The name txt(n) is what saveColumns later finds with findChild, so it must match the column
    // number the box saves to.
    auto *box = ui::place(new MultiLineBox(parent), QStringLiteral("txt(%1)").arg(n), left, top, width, height);
    useFocusColours(box, false);
    box->setText(freshLongText());
    return box;
}

const std::vector<int> &detailButtonIndexes()
{
    // A function-local static builds the list once, on first use, and every caller gets the same
    // reference.
    static const std::vector<int> indexes = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13};
    return indexes;
}

void cmdDetail_Click(QWidget *window, int k)
{
    // The scope object lives until showWindowModal returns, so the editor runs entirely while it
    // is held.
    DetailTeksScope editing(k);
    showWindowModal(QStringLiteral("frmText"), window);
}

QWidget *detailButton(QWidget *window, QWidget *parent, int k, int left, int top)
{
    // A single button spec is passed, so front() is that button. It is created under the name
    // cmdDetail(0) and renamed below so that each k gets its own name. The outer lambda keeps
    // window and k by value, which keeps them valid for later clicks.
    QWidget *button = createGlintelButtons(QStringLiteral("cmdDetail"), parent,
                                           {{QStringLiteral("cmdDetail(0)"),
                                             [window, k] { guarded([&] { cmdDetail_Click(window, k); }); }}})
                          .front();
    button->setObjectName(QStringLiteral("cmdDetail(%1)").arg(k));
    // Only the top-left corner of the twips rectangle is used; move() keeps the size the button
    // was created with.
    button->move(ui::twipsRect(left, top, 0, 0).topLeft());
    return button;
}

QComboBox *sectorSection(QWidget *parent, QLineEdit *idBox, int left, int top)
{
    // The caption sits 30 twips below the combo's top so that its text lines up with the combo's.
    ui::label(parent, QStringLiteral("lbl_Umum(19)"), QStringLiteral("Bidang Pembangunan *)"), left, top + 30, 2400,
              285);
    QComboBox *combo = ui::pickCombo(parent, QStringLiteral("cboBidangPrioritas"), left + 2640, top, 6000, 315);
    fillSectors(combo);
    // activated is emitted only when the user picks an item, not when code changes the current
    // index, so filling the combo never writes to idBox.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [combo, idBox] { guarded([&] { cboBidangPrioritas_Click(combo, idBox); }); });

    const int legend = top + 480;
    grey(ui::label(parent, QStringLiteral("lbl_Umum(49)"), QStringLiteral("*)"), left, legend, 300, 255));
    grey(ui::label(parent, QStringLiteral("lbl_Umum(39)"), QStringLiteral("Bidang Pembangunan :"), left + 300, legend,
                   4000, 255));
    // Row i of the legend sits at legend + 255 × (i + 1), directly under the "Bidang Pembangunan
    // :" line. Row K (i = 10) starts at top + 480 + 2805 = top + 3285 and ends at top + 3540,
    // which is kSectorSectionTwips.
    for (int i = 0; i < 11; ++i)
        grey(ui::label(parent, QStringLiteral("lbl_Umum(%1)").arg(kLegendIndexes[i]), QString::fromUtf8(kSectors[i]),
                       left + 300, legend + 255 * (i + 1), 8400, 255));
    return combo;
}

void fillSectors(QComboBox *combo)
{
    // The sectors are listed by name without regard to case.
    IsiComboKunci(QStringLiteral("SELECT * FROM tPrioritasBidang ORDER BY nama COLLATE NOCASE"), combo, 1);
}

void cboBidangPrioritas_Click(QComboBox *combo, QLineEdit *idBox)
{
    // The name goes to the lookup as a parameter: a quote in it is no harm.
    IsiTeks(QStringLiteral("SELECT * FROM tPrioritasBidang WHERE Nama = ?"), idBox, 0,
            {combo->currentText()});
}

} // namespace ravo
