/*
 * Builds the document-requirements section, items 17 and 18, with its headings and four check
 * boxes. Each box is mirrored into a hidden text box, txt(31) to txt(34), holding "1" or "0".
 * enableSpecialDocuments enables the Pemda and BUMN boxes by proposal kind. All positions are
 * offsets from the given left and top.
 */
#include "app/proposals/documentflags.h"

#include "app/shell/designer.h"
#include "app/shell/textbox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace ravo {

namespace {

// The width argument only places the box; the resize below then replaces it, while the height
// stays 285.
QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width)
{
    // The caption keeps the window's text colour: a grey one is how a
    // disabled box looks, and the style greys those by itself.
    auto *check = ui::place(new QCheckBox(caption, parent), name, left, top, width, 285);
    // Only the box and its caption take a click, as the design's.
    check->resize(check->sizeHint().width(), check->height());
    return check;
}

// Places a 360-wide number label and the heading text directly right of it, both in 9-point DejaVu
// Sans, bold on request.
void heading(QWidget *parent, const QString &numberName, const QString &number, const QString &textName,
             const QString &text, int left, int top, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setBold(bold);
    ui::label(parent, numberName, number, left, top, 360, 285)->setFont(font);
    ui::label(parent, textName, text, left + 360, top, 6000, 285)->setFont(font);
}

} // namespace

// toggled fires only on a change, whether by the user or by setChecked. The box keeps whatever
// text it had until the first toggle.
void mirrorDocumentFlag(QCheckBox *check, QLineEdit *box)
{
    QObject::connect(check, &QCheckBox::toggled, box,
                     [box](bool ticked) { box->setText(ticked ? QStringLiteral("1") : QStringLiteral("0")); });
}

DocumentFlags documentFlagsSection(QWidget *parent, int left, int top)
{
    DocumentFlags f;
    heading(parent, QStringLiteral("lblNomor(1)"), QStringLiteral("17."), QStringLiteral("lbl(20)"),
            QStringLiteral("Persyaratan Umum"), left, top, true);
    f.chkKAK = checkBox(parent, QStringLiteral("chkKAK"), QStringLiteral("Kerangka Acuan Kerja"), left + 360,
                        top + 360, 6000);
    f.chkDSKK = checkBox(parent, QStringLiteral("chkDSKK"), QStringLiteral("Dokumen Studi Kelayakan Kegiatan"),
                         left + 360, top + 720, 6000);
    heading(parent, QStringLiteral("lblNomor(0)"), QStringLiteral("18."), QStringLiteral("lbl(1)"),
            QStringLiteral("Persyaratan Khusus"), left, top + 1260, true);
    heading(parent, QStringLiteral("lblNomor(6)"), QStringLiteral("a."), QStringLiteral("lblNomor(2)"),
            QStringLiteral("Pemerintah Daerah"), left + 360, top + 1620, false);
    f.chkPemda = checkBox(parent, QStringLiteral("chkPemda"), QStringLiteral("Surat Persetujuan DPRD"), left + 720,
                          top + 1980, 6000);
    heading(parent, QStringLiteral("lblNomor(3)"), QStringLiteral("b."), QStringLiteral("lblNomor(4)"),
            QStringLiteral("BUMN"), left + 360, top + 2460, false);
    ui::label(parent, QStringLiteral("lbl_Umum(15)"), QStringLiteral(":"), left + 600, top + 2820, 120, 285);
    f.chkBUMN = checkBox(parent, QStringLiteral("chkBUMN"),
                         QStringLiteral("Surat Persetujuan Menteri yang bertanggung jawab di bidang pembinaan BUMN"),
                         left + 720, top + 2820, 8400);
    // This order fixes the mirrors: KAK to txt(31), DSKK to txt(32), Pemda to txt(33) and BUMN to
    // txt(34).
    QCheckBox *const checks[] = {f.chkKAK, f.chkDSKK, f.chkPemda, f.chkBUMN};
    for (int i = 0; i < 4; ++i) {
        // Each mirror starts at "0", matching an unticked box. It is hidden and placed at the
        // origin.
        QLineEdit *box = ui::textBox(parent, QStringLiteral("txt(%1)").arg(31 + i), QStringLiteral("0"), 0, 0, 100, 315);
        box->hide();
        f.txt[static_cast<std::size_t>(i)] = box;
        mirrorDocumentFlag(checks[i], box);
    }
    return f;
}

void enableSpecialDocuments(const QString &kind, const DocumentFlags &flags)
{
    // The kind is compared exactly, case included. Any other kind disables both special boxes and
    // changes no text.
    const bool pemda = kind == QLatin1String("PEMDA");
    const bool bumn = kind == QLatin1String("BUMN");
    flags.chkPemda->setEnabled(pemda);
    flags.chkBUMN->setEnabled(bumn);
    // Writes "0" into box 34 for PEMDA or box 33 for BUMN, the numbers documentFlagsSection gives
    // the BUMN and Pemda mirrors.
    if (pemda)
        flags.box(34)->setText(QStringLiteral("0"));
    if (bumn)
        flags.box(33)->setText(QStringLiteral("0"));
}

} // namespace ravo
