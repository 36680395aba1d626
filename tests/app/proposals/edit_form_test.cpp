// The edit form: the load of a stored proposal into every box, combo and
// check box, the save of the whole row, "Tutup", the scrolling page, and the
// faults mended on the way.

#include "app/proposals/frm_list_usulan.h"
#include "app/proposals/frmwizard3.h"
#include "app/proposals/frmwizard4.h"
#include "app/shell/glintelhost.h"
#include "app/shell/clsscrollform.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/editfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include <functional>

namespace ravo::testing {
namespace {

// Drives frmEdit, the form that edits one stored proposal. Each test stores a proposal through the
// EditTest fixture, opens it, and checks what the boxes show, what a save writes back to tUsulan,
// and how the scrolling page answers the wheel, focus and keys. Every message box is answered in
// advance with answerMsgBoxes and read back in order with boxes(), and windows opened modally are
// inspected through testhooks::onModal. kStored is the default stored row as row() reports it, its
// columns joined with "|", so comparing against it shows a save wrote nothing.
const std::string kStored =
    "40001|Jalan Desa|Village Roads|2|Pinjaman|PEMDA|Jawa Barat|Kabupaten Bogor|24|2011|1500000|250000|75000|15|"
    "Latar\r\nbelakang|Background|Lingkup|Scope|2|Program A|Fokus B|Outcome ID|Outcome EN|Output ID|Output EN|"
    "Kait ID|Kait EN|Teknis|Finansial|Ekonomi|Dampak|True|False|True|False";

// The three boxes the tests expect, each a prompt, style and title: a confirmed save, a refusal
// for an empty box, and a proposal missing from the table.
const ShownBox kSaved{QStringLiteral("Data telah berhasil disimpan."), 64, QStringLiteral("RAVO")};
const ShownBox kIncomplete{QStringLiteral("Maaf, data harus diisi dengan lengkap."), 16, QStringLiteral("RAVO")};
const ShownBox kGone{QStringLiteral("Data tidak ditemukan."), 16, QStringLiteral("Kesalahan")};

// Sends one wheel event to the middle of the widget with the vertical delta, 120 per notch;
// sendEvent delivers it at once, so its effect is visible when it returns.
void wheelOver(QWidget *widget, int delta)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Sends only a key press with its typed text straight to the widget, without going through focus.
void typeKey(QWidget *widget, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

TEST_F(EditTest, LoadFillsEveryBoxFromTheStoredRow)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    // Boxes 0 to 34 take the stored columns in order, changed only as noted: "1500000" in column
    // 10 shows as "1,500,000".
    const std::pair<int, const char *> expected[] = {
        {0, "40001"}, {1, "Jalan Desa"}, {2, "Village Roads"}, {3, "2"}, {4, "Pinjaman"}, {5, "PEMDA"},
        {6, "Jawa Barat"}, {7, "Kabupaten Bogor"}, {8, "24"}, {9, "2011"},
        // Amounts appear grouped.
        {10, "1,500,000"}, {11, "250,000"}, {12, "75,000"}, {13, "15"}, {14, "Latar\r\nbelakang"},
        {15, "Background"}, {16, "Lingkup"}, {17, "Scope"}, {18, "2"}, {19, "Program A"}, {20, "Fokus B"},
        {21, "Outcome ID"}, {22, "Outcome EN"}, {23, "Output ID"}, {24, "Output EN"}, {25, "Kait ID"},
        {26, "Kait EN"}, {27, "Teknis"}, {28, "Finansial"}, {29, "Ekonomi"}, {30, "Dampak"},
        // A ticked yes becomes "1"; an unticked no keeps its text; the
        // enterprise letter of a district is "0".
        {31, "1"}, {32, "False"}, {33, "1"}, {34, "0"}};
    for (const auto &[i, text] : expected)
        EXPECT_EQ(w->text(i), QString::fromUtf8(text)) << "txt(" << i << ")";
    // The combos show the label of the stored key: kind 2 in box 3 shows "Bantuan Teknik", and
    // priority 2 in box 18 "Bidang Ekonomi".
    EXPECT_EQ(w->cboBentukKegiatan()->currentText(), "Bantuan Teknik");
    EXPECT_EQ(w->cboJenis()->currentText(), "Pinjaman");
    EXPECT_EQ(w->cboBidangPrioritas()->currentText(), "Bidang Ekonomi");
    EXPECT_EQ(w->lblInstansi()->text(), "Pemerintah Kabupaten/Kota : Kabupaten Bogor (Propinsi Jawa Barat)");
    // For this district proposal, box 34 is unticked and disabled, while boxes 31 to 33 are
    // enabled whether ticked or not.
    const std::tuple<int, bool, bool> checks[] = {{31, true, true}, {32, false, true}, {33, true, true}, {34, false, false}};
    for (const auto &[box, ticked, enabled] : checks) {
        EXPECT_EQ(w->chk(box)->isChecked(), ticked) << box;
        EXPECT_EQ(w->chk(box)->isEnabled(), enabled) << box;
    }
    // Loaded but hidden, among them the boxes behind the three combos (3, 4, 18) and the four
    // check boxes (31 to 34).
    for (int i : {0, 3, 4, 5, 6, 7, 13, 18, 25, 26, 31, 32, 33, 34})
        EXPECT_TRUE(w->txt(i)->isHidden()) << i;
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    expectNoProblems();
}

TEST_F(EditTest, CaptionPeriodAndSpecialLettersFollowTheStoredKind)
{
    struct Case {
        const char *kind;
        const char *name;
        const char *district;
        const char *caption;
        bool pemda, bumn;
        const char *txt13, *txt33, *txt34;
    };
    // With all four stored as 1: a province keeps 15 in box 13 and loads box 34 as "0"; an
    // enterprise loads box 33 as "0" and box 13 as "0"; a ministry keeps both letters "1" but also
    // loads box 13 as "0", with both special boxes disabled.
    const Case cases[] = {
        {"Kementerian Negara/Lembaga", "Kementerian PU", " ", "Kementerian PU (Kementerian Negara/Lembaga)", false,
         false, "0", "1", "1"},
        {"PEMDA", "Jawa Barat", " ", "Pemerintah Propinsi Jawa Barat", true, false, "15", "1", "0"},
        {"BUMN", "PT Pos Indonesia", " ", "PT Pos Indonesia (BUMN)", false, true, "0", "0", "1"},
    };
    // Pre-increment gives keys 41001 to 41003, one row per case.
    std::int64_t id = 41000;
    for (const Case &c : cases) {
        fullProposal(++id, c.kind, c.name, c.district, "1, 1, 1, 1");
        auto w = open(id);
        ASSERT_TRUE(w) << c.kind;
        EXPECT_EQ(w->lblInstansi()->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w->chk(33)->isEnabled(), c.pemda) << c.kind;
        EXPECT_EQ(w->chk(34)->isEnabled(), c.bumn) << c.kind;
        EXPECT_TRUE(w->chk(31)->isEnabled());
        EXPECT_TRUE(w->chk(32)->isEnabled());
        EXPECT_EQ(w->text(13), QString::fromUtf8(c.txt13)) << c.kind;
        EXPECT_EQ(w->text(33), QString::fromUtf8(c.txt33)) << c.kind;
        EXPECT_EQ(w->text(34), QString::fromUtf8(c.txt34)) << c.kind;
    }
}

TEST_F(EditTest, SaveWritesEveryColumnAndTheWindowStays)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    w->setText(2, QStringLiteral("Village Roads II"));
    choose(w->cboBentukKegiatan(), 0); // "Proyek Investasi", key 1
    choose(w->cboJenis(), 0);          // "Hibah"
    choose(w->cboBidangPrioritas(), w->cboBidangPrioritas()->findText("Bidang Ilmu Pengetahuan dan Teknologi"));
    w->setText(10, QStringLiteral("2000000"));
    w->setText(27, QStringLiteral("Teknis\r\nbaru"));
    w->chk(31)->click(); // untick
    w->chk(32)->click(); // tick
    // A choice in a combo writes its key into the hidden box at once: "Proyek Investasi" puts 1 in
    // box 3, and the science priority puts 3 in box 18.
    EXPECT_EQ(w->text(3), "1");
    EXPECT_EQ(w->text(18), "3");
    // One OK for each of the two saves below.
    testhooks::answerMsgBoxes({vbOK, vbOK});
    click(w->cmd_Man(0));
    // The amount is stored ungrouped as 2000000, the ticks go back as "True" and "False", and box
    // 34, loaded as "0", is written as "False".
    EXPECT_EQ(row(), "40001|Jalan Desa|Village Roads II|1|Hibah|PEMDA|Jawa Barat|Kabupaten Bogor|24|2011|2000000|"
                     "250000|75000|15|Latar\r\nbelakang|Background|Lingkup|Scope|3|Program A|Fokus B|Outcome ID|"
                     "Outcome EN|Output ID|Output EN|Kait ID|Kait EN|Teknis\r\nbaru|Finansial|Ekonomi|Dampak|False|"
                     "True|True|False");
    EXPECT_TRUE(w->isVisible());
    // The recordset stays on the row: a second save writes it again.
    w->setText(1, QStringLiteral("Jalan Kota"));
    click(w->cmd_Man(0));
    EXPECT_EQ(rows("SELECT JudulID, JudulEN FROM tUsulan"), std::vector<std::string>({"Jalan Kota|Village Roads II"}));
    EXPECT_EQ(boxes(), std::vector<ShownBox>({kSaved, kSaved}));
    expectNoProblems();
}

TEST_F(EditTest, AnEmptyBoxRefusesTheSave)
{
    // A visible title, an amount, a long text and a hidden column.
    for (int i : {2, 10, 14, 26}) {
        // Each round starts from a freshly stored row, so the earlier rounds cannot affect it.
        sql("DELETE FROM tUsulan");
        fullProposal();
        auto w = open();
        ASSERT_TRUE(w);
        // A real change in box 1 next to the empty box shows that the refusal blocks the whole
        // row: the table still equals kStored.
        w->setText(1, QStringLiteral("Berubah"));
        w->setText(i, QString());
        testhooks::answerMsgBoxes({vbOK});
        click(w->cmd_Man(0));
        EXPECT_EQ(row(), kStored) << i;
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(boxes().back(), kIncomplete) << i;
        EXPECT_TRUE(w->isVisible());
    }
    // One refusal per round and no confirmation in between: four boxes in all.
    EXPECT_EQ(boxes().size(), 4u);
}

TEST_F(EditTest, TutupDiscardsTheChanges)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    w->setText(1, QStringLiteral("Tidak disimpan"));
    choose(w->cboJenis(), 0);
    // lblTutup hides the form with no question and no message; the edited title and kind never
    // reach the table.
    click(w->lblTutup());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(row(), kStored);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(EditTest, ScrollRangeAndPagePosition)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    clsScrollForm *s = w->m_cScroll();
    // Only the vertical bar, index 1, is shown, with the fixture's expected range.
    EXPECT_EQ(s->Max(1), kPageBar.max);
    EXPECT_EQ(s->LargeChange(1), kPageBar.largeChange);
    EXPECT_TRUE(s->Visible(1));
    EXPECT_FALSE(s->Visible(0));
    // The bar lies outside the design's client area.
    EXPECT_EQ(s->clientSize(), QSize(924, 564));
    // The page starts at its place in the viewport; a value then puts its
    // top at minus that many pixels.
    EXPECT_EQ(w->pctIn()->pos(), QPoint(16, 8));
    // The page first sits at y 8, but once a value is set its top is exactly minus that value, so
    // setting 0 again gives 0, not 8.
    const std::pair<int, int> positions[] = {
        {100, -100}, {kPageBar.max, -kPageBar.max}, {kPageBar.largeChange, -kPageBar.largeChange}, {0, 0}};
    for (const auto &[value, top] : positions) {
        s->setValue(1, value);
        EXPECT_EQ(w->pctIn()->y(), top) << value;
    }
    // Focus given by the program to a box far down does not scroll the page.
    w->txt(30)->setFocus();
    EXPECT_EQ(s->Value(1), 0);
    EXPECT_EQ(w->pctIn()->y(), 0);
}

TEST_F(EditTest, TabRunsDownThePage)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    QStringList order;
    QWidget *start = w->txt(1);
    // Walks the focus chain once around from box 1 back to it, keeping only what Tab can land on:
    // visible within the form, enabled and taking tab focus.
    for (QWidget *cur = start->nextInFocusChain(); cur != start; cur = cur->nextInFocusChain())
        if (cur->isVisibleTo(w.get()) && cur->isEnabled() && (cur->focusPolicy() & Qt::TabFocus))
            order << cur->objectName();
    // The hidden boxes 3, 4, 13, 18, 25 and 26 never appear, and the chain ends at the save
    // button.
    const QStringList expected = QStringLiteral(
        "txt(2) cboBentukKegiatan cboJenis tbHardware txt(8) txt(9) txt(10) txt(11) txt(12) tbNilaiPembiayaan "
        "tbLokasiKegiatan tbRencanaPengeluaranPembiayaan txt(14) cmdDetail(0) txt(15) "
        "cmdDetail(1) txt(16) cmdDetail(2) txt(17) cmdDetail(3) cboBidangPrioritas txt(19) txt(20) txt(21) "
        "cmdDetail(4) txt(22) cmdDetail(5) txt(23) cmdDetail(6) txt(24) cmdDetail(7) tbDokTercantum tbKegiatanLain "
        "txt(27) cmdDetail(10) txt(28) "
        "cmdDetail(11) txt(29) cmdDetail(12) txt(30) cmdDetail(13) chkKAK chkDSKK chkPemda cmd_Man(0)")
                                     .split(u' ');
    EXPECT_EQ(order, expected);
    // Tab in the multi-line box 14 moves focus instead of inserting a tab, so the box keeps its
    // place in the chain.
    EXPECT_TRUE(static_cast<QPlainTextEdit *>(w->txt(14))->tabChangesFocus());
}

TEST_F(EditTest, ATinyWindowKeepsTheDesignRange)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    // With the size limits lifted, the form shrinks to 1 by 1, yet the scroll range stays the
    // design's.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(1, 1);
    EXPECT_EQ(w->m_cScroll()->Max(1), kPageBar.max);
    EXPECT_EQ(w->m_cScroll()->LargeChange(1), kPageBar.largeChange);
}

TEST_F(EditTest, TheWheelOverAnUnfocusedComboScrollsThePage)
{
    fullProposal();
    // The setting is 3 only while the form opens and is restored right after; the 73 below shows
    // the form keeps the 3 it saw then.
    const int lines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(3);
    auto w = open();
    QApplication::setWheelScrollLines(lines);
    ASSERT_TRUE(w);
    for (QComboBox *combo : {w->cboBentukKegiatan(), w->cboJenis(), w->cboBidangPrioritas()}) {
        // Each combo starts at value 10, so one notch down gives 10 + 3 × 21 = 73.
        w->m_cScroll()->setValue(1, 10);
        const QString before = combo->currentText();
        wheelOver(combo, -120); // a notch towards the user
        EXPECT_EQ(combo->currentText(), before) << combo->objectName().toStdString();
        // Three rows of 21 pixels a notch.
        EXPECT_EQ(w->m_cScroll()->Value(1), 73) << combo->objectName().toStdString();
    }
    // The hidden key boxes behind the three combos keep their loaded values, so no combo changed.
    EXPECT_EQ(w->text(3), "2");
    EXPECT_EQ(w->text(4), "Pinjaman");
    EXPECT_EQ(w->text(18), "2");
}

TEST_F(EditTest, AFocusedComboTakesTheWheel)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    // Activating the form and processing events lets setFocus take effect; the combo takes the
    // wheel only when it has focus.
    w->activateWindow();
    QApplication::processEvents();
    QComboBox *combo = w->cboJenis();
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    wheelOver(combo, 120); // a notch away: the item above
    // "Pinjaman" was loaded, and one notch up picks the item above it, while the page stays at 0.
    EXPECT_EQ(combo->currentText(), "Hibah");
    EXPECT_EQ(w->m_cScroll()->Value(1), 0);
}

TEST_F(EditTest, TheCombosTakeNoTypedKeys)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    for (QComboBox *combo : {w->cboBentukKegiatan(), w->cboJenis(), w->cboBidangPrioritas()}) {
        const QString before = combo->currentText();
        // Neither letter changes the choice, though each starts one of the items of cboJenis.
        typeKey(combo, Qt::Key_H, QStringLiteral("H"));
        typeKey(combo, Qt::Key_P, QStringLiteral("P"));
        EXPECT_EQ(combo->currentText(), before) << combo->objectName().toStdString();
    }
    EXPECT_EQ(w->text(4), "Pinjaman");
}

TEST_F(EditTest, AnEmptyStoredPeriodOfAProvinceLoadsAsZero)
{
    fullProposal(40001, "PEMDA", "Jawa Barat", " ");
    // The province row has a NULL period: it loads as "0", and the save is accepted and writes 0
    // instead of refusing an empty box.
    sql("UPDATE tUsulan SET IndikasiWaktuPengembalian = NULL");
    auto w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->text(13), "0");
    testhooks::answerMsgBoxes({vbOK});
    click(w->cmd_Man(0));
    EXPECT_EQ(boxes(), std::vector<ShownBox>({kSaved}));
    EXPECT_EQ(rows("SELECT IndikasiWaktuPengembalian FROM tUsulan"), std::vector<std::string>({"0"}));
}

// A value the engine refuses, on each window that saves the proposal's row:
// one error box giving the reason, no confirmation, the stored row as it was
// and, in the wizard, no "Lanjut" won by it; mended, the next save writes.
TEST_F(EditTest, ARefusedSaveShowsOneErrorAndKeepsTheStoredRow)
{
    fullProposal();
    frmWizard2 stepI;
    openProposal(stepI);
    // Both step III columns start as "lama", so the refused save can be seen to leave them as they
    // were.
    sql("UPDATE tUsulan SET latarBelakangID = 'lama', programku = 'lama' WHERE IDUsulan = 40000");
    auto setText = [](QWidget *box, const QString &text) { box->setProperty("text", text); };
    const QString tooLong(256, QLatin1Char('x')); // set by code: a box's limit is for typing
    struct Case {
        const char *name;
        std::function<std::unique_ptr<QWidget>()> open; // filled in, the refused value in place
        std::function<QWidget *(QWidget *)> save;
        std::function<QWidget *(QWidget *)> lanjut; // null on the edit form
        const char *reason;
        std::function<void(QWidget *)> mend;
        const char *query;
        std::vector<std::string> before;
        std::vector<std::string> saved;
        ShownBox confirmation;
    };
    const ShownBox stepSaved{QStringLiteral("Data telah disimpan"), 64, QStringLiteral("RAVO")};
    // Step II refuses the text "banyak" as an amount, while step III and the edit form refuse a
    // 256-character text; step II's amounts start empty ("|") and are written only once mended.
    const Case cases[] = {
        {"step II",
         [] {
             auto w = std::make_unique<frmWizard3>();
             w->txt(10)->setText(QStringLiteral("1500000"));
             w->txt(11)->setText(QStringLiteral("banyak"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         [](QWidget *w) { return static_cast<frmWizard3 *>(w)->cmd_Man(0); },
         [](QWidget *w) { return static_cast<frmWizard3 *>(w)->cmd_Man(1); }, "banyak",
         [](QWidget *w) { static_cast<frmWizard3 *>(w)->txt(11)->setText(QStringLiteral("250000")); },
         "SELECT pinjaman, hibah FROM tUsulan WHERE IDUsulan = 40000", {"|"}, {"1500000|250000"}, stepSaved},
        {"step III",
         [&] {
             auto w = std::make_unique<frmWizard4>();
             choose(w->cboBidangPrioritas(), QStringLiteral("Bidang Politik"));
             setText(w->txt(14), QStringLiteral("baru"));
             setText(w->txt(19), tooLong);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         [](QWidget *w) { return static_cast<frmWizard4 *>(w)->cmd_Man(0); },
         [](QWidget *w) { return static_cast<frmWizard4 *>(w)->cmd_Man(1); },
         "Teks untuk kolom programku terlalu panjang",
         [&](QWidget *w) { setText(static_cast<frmWizard4 *>(w)->txt(19), QStringLiteral("Infrastruktur")); },
         "SELECT latarBelakangID, programku FROM tUsulan WHERE IDUsulan = 40000", {"lama|lama"},
         {"baru|Infrastruktur"}, stepSaved},
        {"edit form",
         [&] {
             auto w = open();
             w->setText(2, QStringLiteral("Changed"));
             w->setText(1, tooLong);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         [](QWidget *w) { return static_cast<frmEdit *>(w)->cmd_Man(0); }, [](QWidget *) { return nullptr; },
         "Teks untuk kolom JudulID terlalu panjang",
         [](QWidget *w) { static_cast<frmEdit *>(w)->setText(1, QStringLiteral("Jalan Baru")); },
         "SELECT JudulID, JudulEN FROM tUsulan WHERE IDUsulan = 40001", {"Jalan Desa|Village Roads"},
         {"Jalan Baru|Changed"}, kSaved},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testhooks::begin();
        std::unique_ptr<QWidget> w = c.open();
        ASSERT_TRUE(w);
        QWidget *lanjut = c.lanjut(w.get());
        // Taken before the save, so the check afterwards shows that a refused save leaves "Lanjut"
        // as it was; the edit form has no "Lanjut".
        const bool lanjutBefore = lanjut && buttonEnabled(lanjut);
        EXPECT_EQ(rows(c.query), c.before);
        // One OK for the error and one for the confirmation of the mended save.
        testhooks::answerMsgBoxes({vbOK, vbOK});
        click(c.save(w.get()));
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].style, 16);
        EXPECT_EQ(shown[0].title, "Kesalahan");
        // The prompt need only contain the reason.
        EXPECT_TRUE(shown[0].prompt.contains(QString::fromUtf8(c.reason))) << shown[0].prompt.toStdString();
        EXPECT_EQ(rows(c.query), c.before);
        if (lanjut) {
            EXPECT_EQ(buttonEnabled(lanjut), lanjutBefore);
        } else {
            EXPECT_TRUE(w->isVisible());
        }
        c.mend(w.get());
        click(c.save(w.get()));
        // The list keeps the first save's error and adds exactly one confirmation, so the mended
        // save shows no error of its own.
        EXPECT_EQ(boxes(), std::vector<ShownBox>({shown[0], c.confirmation}));
        EXPECT_EQ(rows(c.query), c.saved);
        expectNoProblems();
    }
}

TEST_F(EditTest, AProposalThatIsGoneOpensNoWindow)
{
    fullProposal();
    testhooks::answerMsgBoxes({vbOK});
    // Only 40001 is stored: opening 40002 returns null after one "not found" box and leaves no
    // frmEdit window.
    EXPECT_EQ(frmEdit::open(40002), nullptr);
    EXPECT_EQ(boxes(), std::vector<ShownBox>({kGone}));
    EXPECT_EQ(findWindow("frmEdit"), nullptr);
    EXPECT_EQ(row(), kStored);
}

TEST_F(EditTest, EditFromTheListOpensTheSelectedProposal)
{
    fullProposal();
    // A second proposal, 40002, under an enterprise shows that the list opens the selected row and
    // not the first one.
    fullProposal(40002, "BUMN", "PT Pos Indonesia", " ");
    frm_List_Usulan list;
    list.show();
    auto select = [&](const char *id) {
        const auto found = list.lst_Usulan()->findItems(QString::fromUtf8(id), Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1);
        list.lst_Usulan()->setCurrentItem(found.front());
    };
    // The list's "&Edit", third on its toolbar.
    auto pressEdit = [&] {
        ASSERT_EQ(list.tbHardware()->button(3)->text(), "&Edit");
        click(list.tbHardware()->buttonWidget(3));
    };
    select("40002");
    bool editMode = false;
    testhooks::onModal("frmEdit", [&](QWidget *window) {
        auto *w = static_cast<frmEdit *>(window);
        // Read inside the hook: EditMode is set while the form is open and cleared after it
        // closes, as the check after the press shows.
        editMode = entryState().EditMode;
        EXPECT_EQ(w->text(0), "40002");
        EXPECT_EQ(w->lblInstansi()->text(), "PT Pos Indonesia (BUMN)");
        w->setText(1, QStringLiteral("Dari Daftar"));
        // Saves, then closes; the one OK queued below answers the save's confirmation.
        click(w->cmd_Man(0));
        click(w->lblTutup());
    });
    testhooks::answerMsgBoxes({vbOK});
    pressEdit();
    EXPECT_TRUE(editMode);
    EXPECT_FALSE(entryState().EditMode);
    EXPECT_EQ(rows("SELECT JudulID FROM tUsulan ORDER BY IDUsulan"),
              std::vector<std::string>({"Jalan Desa", "Dari Daftar"}));

    // The row deleted meanwhile: a message, no window, nothing written.
    select("40001");
    // The row is deleted after being selected, so the list still offers it but loading it finds
    // nothing.
    sql("DELETE FROM tUsulan WHERE IDUsulan = 40001");
    testhooks::answerMsgBoxes({vbOK});
    pressEdit();
    // modals() still holds only the first form: the second press opened none.
    ASSERT_EQ(testhooks::modals().size(), 1u);
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back(), kGone);
    EXPECT_EQ(rows("SELECT JudulID FROM tUsulan"), std::vector<std::string>({"Dari Daftar"}));
    EXPECT_FALSE(entryState().EditMode);
    expectNoProblems();
}

TEST_F(EditTest, ALoadThatFailsPartWayOpensNoWindow)
{
    fullProposal();
    // The last child list cannot be read: the boxes were already filled.
    sql("DROP TABLE tKegiatanLain");
    testhooks::answerMsgBoxes({vbOK});
    // Returns null with a single error box, and the stored row is left untouched.
    EXPECT_EQ(frmEdit::open(40001), nullptr);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].style, 16);
    EXPECT_EQ(boxes()[0].title, "Kesalahan");
    EXPECT_EQ(findWindow("frmEdit"), nullptr);
    EXPECT_EQ(row(), kStored);
}

} // namespace
} // namespace ravo::testing
