/*
 * Builds step II on four pages: the three financing totals on the first page and one child list on
 * each of the other three. Boxes txt(10) to txt(13) map to columns 10 to 13 of the proposal row;
 * txt(13), the repayment period, is created but hidden. save() passes those columns to saveColumns
 * with a check that the period is a whole number. The column reader then uses the text
 * wholeNumberText returned instead of the box's own text.
 */
#include "app/proposals/frmwizard3.h"

#include "app/shell/amountbox.h"
#include "app/proposals/childlists.h"
#include "app/shell/designer.h"
#include "app/shell/entrystate.h"
#include "app/shell/msgbox.h"
#include "app/shell/textbox.h"
#include "app/shell/validasi.h"

#include <QLabel>
#include <QLineEdit>

namespace ravo {

namespace {

// number and text name the two labels separately. For example, page 2 uses lblNomor(3) with
// lbl_Umum(2). Both labels sit at top 240.
void pageHeading(QWidget *page, int number, int text, const QString &n, const QString &caption)
{
    QFont bold(QStringLiteral("DejaVu Sans"), 9);
    bold.setBold(true);
    ui::label(page, QStringLiteral("lblNomor(%1)").arg(number), n, 240, 240, 360, 285)->setFont(bold);
    ui::label(page, QStringLiteral("lbl_Umum(%1)").arg(text), caption, 600, 240, 6000, 285)->setFont(bold);
}

} // namespace

frmWizard3::frmWizard3(QWidget *parent)
    : WizardStep(QStringLiteral("frmWizard3"), QStringLiteral("&Bagian II. Pembiayaan"),
                 {QStringLiteral("Langkah 1"), QStringLiteral("Langkah 2"), QStringLiteral("Langkah 3"),
                  QStringLiteral("Langkah 4")},
                 QStringLiteral("frmWizard4"), true, parent)
{
    QWidget *p1 = page(0);
    QFont bold(QStringLiteral("DejaVu Sans"), 9);
    bold.setBold(true);
    ui::label(p1, QStringLiteral("lbl_Umum(9)"), QStringLiteral("Perhatian! "), 240, 240, 2000, 285)->setFont(bold);
    ui::label(p1, QStringLiteral("lbl_Umum(0)"),
              QStringLiteral("Dalam penyusunan perhitungan pembiayaan bagi usulan kegiatan ini, digunakan mata uang "
                             "US $ sesuai asumsi nilai tukar dalam APBN berjalan."),
              240, 570, 9240, 570);
    ui::label(p1, QStringLiteral("lbl(20)"), QStringLiteral("Total Pembiayaan"), 240, 1380, 4000, 285)->setFont(bold);
    // Label names and captions of the three visible totals, matched by position to txt(10) to
    // txt(12).
    struct Row {
        const char *label;
        const char *colon;
        const char *caption;
    };
    const Row rows[] = {{"lbl_Umum(20)", "lbl_Umum(4)", "Pinjaman"},
                        {"lbl(2)", "lbl_Umum(7)", "Hibah"},
                        {"lbl(1)", "lbl_Umum(8)", "Dana Pendamping"}};
    // Row i puts txt(10+i) at top 1800 + i*420 and its caption 30 twips lower. For example,
    // txt(12) is at 2640 and "Dana Pendamping" at 2670. The totals get the amount rule with 14,
    // and txt(13) gets it with 4. txt(13) is hidden before any caption is placed, which is why
    // rows has only three entries.
    for (int i = 0; i < 4; ++i) {
        auto *box = static_cast<TextBox *>(ui::textBox(p1, QStringLiteral("txt(%1)").arg(10 + i), QString(), 3000,
                                                        1800 + i * 420, 2400, 315));
        useFocusColours(box, false);
        useAmountRule(box, i < 3 ? 14 : 4);
        box->setText(QStringLiteral("0"));
        txt_[static_cast<std::size_t>(i)] = box;
        if (i == 3) {
            box->hide();
            continue;
        }
        const Row &r = rows[i];
        ui::label(p1, QString::fromUtf8(r.label), QString::fromUtf8(r.caption), 600, 1830 + i * 420, 2160, 285);
        ui::label(p1, QString::fromUtf8(r.colon), QStringLiteral(":"), 2760, 1830 + i * 420, 120, 285);
    }
    setTabOrder(txt(10), txt(11));
    setTabOrder(txt(11), txt(12));
    txt(10)->setFocus(Qt::OtherFocusReason);

    // Each list page uses the same rectangle for its list and the same one, below it, for its
    // button bar.
    const QRect listPlace(240, 660, 9240, 3300);
    const QRect barPlace(240, 4020, 1800, 390);

    pageHeading(page(1), 3, 2, QStringLiteral("7."), QStringLiteral("Nilai Pembiayaan"));
    lists_[0] = new ChildList(this, page(1), proposalList(ProposalList::NilaiPembiayaan), listPlace, barPlace);
    pageHeading(page(2), 0, 10, QStringLiteral("8."), QStringLiteral("Lokasi Kegiatan"));
    lists_[1] = new ChildList(this, page(2), proposalList(ProposalList::LokasiKegiatan), listPlace, barPlace);
    pageHeading(page(3), 1, 3, QStringLiteral("9."), QStringLiteral("Rencana Pengeluaran Pembiayaan"));
    lists_[2] = new ChildList(this, page(3), proposalList(ProposalList::RencanaKeluarBiaya), listPlace, barPlace);

    createButtons();
}

void frmWizard3::save()
{
    // The check fills period. For columns 10 to 12, and for 13 while period is unset, the reader
    // returns the box's own text.
    std::optional<QString> period;
    saveColumns(
        10, 13, [&](int i) { return i == 13 && period ? *period : txt(i)->text(); },
        [&] {
            // If the period is not a whole number, the user gets a message and the check returns
            // false.
            period = wholeNumberText(txt(13)->text());
            if (!period)
                XMsgBox(QStringLiteral("Indikasi waktu pengembalian harus berupa bilangan bulat."), 16,
                        QStringLiteral("Kesalahan"));
            return period.has_value();
        });
}

} // namespace ravo
