/*
 * Builds step III on eight tabs: background, scope, priority in the medium-term plan, outcomes,
 * outputs, two lists of planning documents and related activities, and the feasibility summaries.
 * Box txt(n), for n from 14 to 30, is kept in txt_ at n - 14 and saved to column n. Most are
 * long-text boxes. txt(18) is hidden and given to sectorSection, and txt(25) and txt(26) are
 * hidden. Some long texts get a detail button at their right. save() writes all seventeen columns
 * from each box's "text" property.
 */
#include "app/proposals/frmwizard4.h"

#include "app/proposals/childlists.h"
#include "app/proposals/justification.h"
#include "app/shell/childlist.h"
#include "app/shell/designer.h"
#include "app/shell/entrystate.h"
#include "app/shell/textbox.h"
#include "app/shell/validasi.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVariant>

namespace ravo {

namespace {

QFont boldFont()
{
    QFont bold(QStringLiteral("DejaVu Sans"), 9);
    bold.setBold(true);
    return bold;
}

// The number is 420 twips wide and the title starts right after it, so left moves both. For
// example, left 600 puts the title at 1020.
void heading(QWidget *page, const QString &numberName, const QString &number, const QString &textName,
             const QString &text, int left, int top)
{
    ui::label(page, numberName, number, left, top, 420, 285)->setFont(boldFont());
    ui::label(page, textName, text, left + 420, top, 8400, 285)->setFont(boldFont());
}

constexpr int kBoxLeft = 600;
constexpr int kBoxWidth = 8640;
// Detail buttons sit 60 twips right of the long boxes: 600 + 8640 + 60 = 9300.
constexpr int kButtonLeft = kBoxLeft + kBoxWidth + 60;

} // namespace

frmWizard4::frmWizard4(QWidget *parent)
    : WizardStep(QStringLiteral("frmWizard4"), QStringLiteral("Bagian III. Justifikasi"),
                 {QStringLiteral("Langkah 1"), QStringLiteral("Langkah 2"), QStringLiteral("Langkah 3"),
                  QStringLiteral("Langkah 4"), QStringLiteral("Langkah 5"), QStringLiteral("Langkah 6"),
                  QStringLiteral("Langkah 7"), QStringLiteral("Langkah 8")},
                 QStringLiteral("frmWizard5"), false, parent)
{
    // Eight tabs in one row, none hidden behind the scroll arrows.
    tabs()->setStyleSheet(tabs()->styleSheet() + QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));

    // A page of two long texts: its caption and box for each, from top.
    const auto twoTexts = [this](QWidget *page, int first, const char *caption1, const char *caption2, int top,
                                 int height) {
        // Each box goes 300 twips under its caption, and the second pair starts one box height
        // plus 360 lower. For example, first 14, top 540 and height 1800 put lbl(15) at 2700 and
        // txt(15) at 3000.
        const char *captions[] = {caption1, caption2};
        for (int i = 0; i < 2; ++i) {
            const int n = first + i;
            const int y = top + i * (height + 360);
            ui::label(page, QStringLiteral("lbl(%1)").arg(n), QString::fromUtf8(captions[i]), kBoxLeft, y, 6000, 285);
            txt_[static_cast<std::size_t>(n - 14)] = longTextBox(page, n, kBoxLeft, y + 300, kBoxWidth, height);
        }
    };
    const char *indonesia = "Dalam Bahasa Indonesia";
    const char *inggris = "Dalam Bahasa Inggris";

    heading(page(0), QStringLiteral("lblNomor(0)"), QStringLiteral("10."), QStringLiteral("lbl(0)"),
            QStringLiteral("Latar Belakang Kegiatan"), 180, 180);
    twoTexts(page(0), 14, indonesia, inggris, 540, 1800);
    // The links to the medium-term plan's targets have no place of their own.
    for (int n : {25, 26}) {
        // They still get boxes, so text(25) and text(26) have something to read when save() writes
        // every column.
        QWidget *box = longTextBox(page(0), n, 0, 0, 100, 100);
        box->hide();
        txt_[static_cast<std::size_t>(n - 14)] = box;
    }

    heading(page(1), QStringLiteral("lblNomor(1)"), QStringLiteral("11."), QStringLiteral("lbl(1)"),
            QStringLiteral("Ruang Lingkup Kegiatan"), 180, 180);
    twoTexts(page(1), 16, indonesia, inggris, 540, 1800);

    QWidget *p3 = page(2);
    heading(p3, QStringLiteral("lblNomor(4)"), QStringLiteral("12."), QStringLiteral("lbl(3)"),
            QStringLiteral("Prioritas dalam RPJM 2010-2014"), 180, 180);
    auto *idBox = static_cast<TextBox *>(ui::textBox(p3, QStringLiteral("txt(18)"), QString(), 0, 0, 100, 315));
    idBox->hide();
    txt_[4] = idBox;
    sector_ = sectorSection(p3, idBox, kBoxLeft, 540);
    // The two priority rows start 60 twips below the sector section, with row i at that top plus
    // i*420.
    const int priorities = 540 + kSectorSectionTwips + 60;
    const char *priorityCaptions[] = {"Prioritas Bidang", "Fokus Prioritas Bidang"};
    for (int i = 0; i < 2; ++i) {
        const int n = 19 + i;
        const int y = priorities + i * 420;
        ui::label(p3, QStringLiteral("lbl(%1)").arg(n), QString::fromUtf8(priorityCaptions[i]), kBoxLeft, y + 30, 2400,
                  285);
        auto *box = static_cast<TextBox *>(ui::textBox(p3, QStringLiteral("txt(%1)").arg(n), QStringLiteral("-"),
                                                        kBoxLeft + 2640, y, 6000, 315));
        box->setLimit(255);
        useFocusColours(box, false);
        txt_[static_cast<std::size_t>(n - 14)] = box;
    }

    heading(page(3), QStringLiteral("lblNomor(2)"), QStringLiteral("13."), QStringLiteral("lbl(5)"),
            QStringLiteral("Sasaran"), 180, 180);
    heading(page(3), QStringLiteral("lblNomor(5)"), QStringLiteral("a."), QStringLiteral("lbl(6)"),
            QStringLiteral("Sasaran (Outcomes)"), 600, 480);
    twoTexts(page(3), 21, indonesia, inggris, 840, 1650);
    heading(page(4), QStringLiteral("lblNomor(6)"), QStringLiteral("b."), QStringLiteral("lbl(7)"),
            QStringLiteral("Sasaran (Output)"), 600, 180);
    twoTexts(page(4), 23, indonesia, inggris, 540, 1800);

    QWidget *p6 = page(5);
    heading(p6, QStringLiteral("lblNomor(7)"), QStringLiteral("14."), QStringLiteral("lbl(2)"),
            QStringLiteral("Sudah tercantum  dalam dokumen perencanaan sebelumnya"), 180, 180);
    lists_[0] = new ChildList(this, p6, proposalList(ProposalList::DokTercantum), QRect(kBoxLeft, 540, kBoxWidth, 1560),
                              QRect(kBoxLeft, 2130, 1800, 390));
    heading(p6, QStringLiteral("lblNomor(8)"), QStringLiteral("15."), QStringLiteral("lbl(4)"),
            QStringLiteral("Keterkaitan dengan Kegialan Lain"), 180, 2640);
    lists_[1] = new ChildList(this, p6, proposalList(ProposalList::KegiatanLain), QRect(kBoxLeft, 3000, kBoxWidth, 1560),
                              QRect(kBoxLeft, 4590, 1800, 390));

    heading(page(6), QStringLiteral("lblNomor(3)"), QStringLiteral("16."), QStringLiteral("lbl(8)"),
            QStringLiteral("Ringkasan Studi Kelayakan Kegiatan"), 180, 180);
    twoTexts(page(6), 27, "Kelayakan Teknis", "Kelayakan Finansial", 540, 1800);
    twoTexts(page(7), 29, "Kelayakan Ekonomi", "Dampak Sosial dan Lingkungan", 180, 1980);

    // Each detail button goes on its text box's own page, level with the box. The box's y in
    // pixels is turned back into twips for the placement.
    for (int k : detailButtonIndexes()) {
        QWidget *box = txt(detailTeksColumn(k));
        details_[k] = detailButton(this, box->parentWidget(), k, kButtonLeft, pixelsToTwips(box->y()));
    }

    // The tab order follows the pages: each box, then its "..." button.
    QWidget *previous = nullptr;
    // Links each widget after the one before it; the first widget only becomes previous.
    const auto chain = [&previous](QWidget *next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    // Skips the hidden txt(18), txt(25) and txt(26). The sector control comes just before txt(19),
    // and the two lists follow txt(24) and its buttons.
    for (int n = 14; n <= 30; ++n) {
        if (n == 18 || n == 25 || n == 26)
            continue;
        if (n == 19)
            chain(sector_);
        chain(txt(n));
        for (int k : detailButtonIndexes())
            if (detailTeksColumn(k) == n)
                chain(details_[k]);
        if (n == 24) {
            chain(lists_[0]->list());
            chain(lists_[1]->list());
        }
    }
    txt(14)->setFocus(Qt::OtherFocusReason);
    createButtons();
}

// Reads the "text" property instead of calling a line edit's text(), so the multi-line long boxes
// and the plain boxes are read the same way.
QString frmWizard4::text(int index) const
{
    return txt(index)->property("text").toString();
}

// Columns 14 to 30 are written in order, each read through text(), with no check of its own before
// saving.
void frmWizard4::save()
{
    saveColumns(14, 30, [this](int i) { return text(i); });
}

} // namespace ravo
