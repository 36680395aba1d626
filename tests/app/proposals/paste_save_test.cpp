// Amounts pasted or typed into the proposal's totals and saved: what the
// database holds is the amount the text reads, the box's amount where a paste
// was refused, and nothing new where the typed text reads as no amount; a
// correction in the middle of an amount stores the amount the box shows.

#include "app/proposals/frmwizard3.h"
#include "tests/app/proposals/editfixture.h"
#include "tests/app/proposals/wizardfixture.h"
#include "tests/support/keys.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace ravo::testing {
namespace {

struct Pasted {
    const char *text;
    Qt::Key key; // with Ctrl, or Shift for Insert
    const char *stored;
};

void paste(QWidget *box, const Pasted &p)
{
    QApplication::clipboard()->setText(QString::fromUtf8(p.text));
    QTest::keyClick(box, p.key, p.key == Qt::Key_Insert ? Qt::ShiftModifier : Qt::ControlModifier);
}

// Step II fresh: the loan box shows "0", the caret before it.
TEST_F(WizardTest, AmountsPastedIntoStepIIAreStoredAsRead)
{
    const Pasted cases[] = {
        {"150,000,000", Qt::Key_V, "150000000"},
        {"1,500.75", Qt::Key_Insert, "1501"},
        {" 2,500 ", Qt::Key_V, "2500"},
        {"12abc34", Qt::Key_V, "0"},
        {"\u22121,500", Qt::Key_Insert, "0"},
        {"12345678901234", Qt::Key_V, "0"},
    };
    frmWizard2 w2;
    openProposal(w2);
    for (const Pasted &c : cases) {
        SCOPED_TRACE(c.text);
        frmWizard3 w;
        QLineEdit *loan = w.txt(10);
        ASSERT_EQ(loan->text(), "0");
        loan->setFocus();
        loan->setCursorPosition(0);
        paste(loan, c);
        testhooks::answerMsgBoxes({vbOK});
        click(w.cmd_Man(0));
        EXPECT_EQ(rows("SELECT pinjaman FROM tUsulan WHERE IDUsulan = 40000"), std::vector<std::string>{c.stored});
    }
}

// The edit form: the stored loan of 1,500,000 selected and pasted over.
TEST_F(EditTest, AmountsPastedIntoTheEditFormAreStoredAsRead)
{
    const Pasted cases[] = {
        {"150,000,000", Qt::Key_V, "150000000"},
        {"1,500.75", Qt::Key_V, "1501"},
        {"1e5", Qt::Key_Insert, "1500000"},
        {"$1,500", Qt::Key_V, "1500000"},
        {"(5)", Qt::Key_V, "1500000"},
    };
    for (const Pasted &c : cases) {
        SCOPED_TRACE(c.text);
        sql("DELETE FROM tUsulan");
        fullProposal();
        auto w = open();
        ASSERT_TRUE(w);
        QWidget *loan = w->txt(10);
        ASSERT_EQ(w->text(10), "1,500,000");
        loan->setFocus();
        QTest::keyClick(loan, Qt::Key_A, Qt::ControlModifier);
        paste(loan, c);
        testhooks::answerMsgBoxes({vbOK});
        click(w->cmd_Man(0));
        EXPECT_EQ(rows("SELECT pinjaman FROM tUsulan WHERE IDUsulan = 40001"), std::vector<std::string>{c.stored});
    }
    expectNoProblems();
}

struct Typed {
    const char *locale;
    const char *keys;
    const char *stored; // null: refused with the message below
};

const Typed kTyped[] = {
    {"C", "1500.75", "1501"},
    {"C", "0.4", "0"},
    {"id_ID.UTF-8", "1500,75", "1501"},
    {"id_ID.UTF-8", "250,000", nullptr}, // three decimals: meant as 250 thousand
    {"de_DE.UTF-8", "1,500", nullptr},
};

// What the save says of a typed "250,000" or "1,500" in the loan box.
std::vector<ShownBox> refusal(const char *keys)
{
    return {{QStringLiteral("\"%1\" bukan jumlah uang yang sah untuk kolom pinjaman.").arg(QString::fromUtf8(keys)), 16,
             QStringLiteral("Kesalahan")}};
}

// The boxes shown since the first of them.
std::vector<ShownBox> boxesSince(std::size_t first)
{
    std::vector<ShownBox> out;
    const auto &all = testhooks::msgBoxes();
    for (std::size_t i = first; i < all.size(); ++i)
        out.push_back({all[i].prompt, all[i].style, all[i].title});
    return out;
}

// Step II fresh: typed into the loan box, then "Simpan" clicked.
TEST_F(WizardTest, AmountsTypedIntoStepIIAreStoredAsReadOrRefused)
{
    frmWizard2 w2;
    openProposal(w2);
    for (const Typed &c : kTyped) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.keys);
        ASSERT_NE(std::setlocale(LC_NUMERIC, c.locale), nullptr) << c.locale << " is missing: run scripts/deps";
        sql("UPDATE tUsulan SET pinjaman = NULL WHERE IDUsulan = 40000");
        frmWizard3 w;
        showActive(&w);
        QLineEdit *loan = w.txt(10);
        ASSERT_EQ(loan->text(), "0");
        loan->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(loan, QString::fromUtf8(c.keys));
        testhooks::answerMsgBoxes({vbOK});
        const std::size_t shown = testhooks::msgBoxes().size();
        click(w.cmd_Man(0));
        if (c.stored) {
            EXPECT_EQ(rows("SELECT pinjaman FROM tUsulan WHERE IDUsulan = 40000"), std::vector<std::string>{c.stored});
        } else {
            EXPECT_EQ(boxesSince(shown), refusal(c.keys));
            EXPECT_EQ(rows("SELECT pinjaman IS NULL FROM tUsulan WHERE IDUsulan = 40000"), std::vector<std::string>{"1"});
            EXPECT_EQ(loan->text(), QString::fromUtf8(c.keys));
        }
    }
}

// The edit form: the stored loan of 1,500,000 selected and typed over.
TEST_F(EditTest, AmountsTypedIntoTheEditFormAreStoredAsReadOrRefused)
{
    for (const Typed &c : kTyped) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.keys);
        ASSERT_NE(std::setlocale(LC_NUMERIC, c.locale), nullptr) << c.locale << " is missing: run scripts/deps";
        sql("DELETE FROM tUsulan");
        fullProposal();
        const std::string before = row();
        auto w = open();
        ASSERT_TRUE(w);
        QWidget *loan = w->txt(10);
        loan->setFocus(Qt::TabFocusReason);
        QTest::keyClick(loan, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(loan, QString::fromUtf8(c.keys));
        testhooks::answerMsgBoxes({vbOK});
        const std::size_t shown = testhooks::msgBoxes().size();
        click(w->cmd_Man(0));
        if (c.stored) {
            EXPECT_EQ(rows("SELECT pinjaman FROM tUsulan WHERE IDUsulan = 40001"), std::vector<std::string>{c.stored});
        } else {
            EXPECT_EQ(boxesSince(shown), refusal(c.keys));
            EXPECT_EQ(row(), before);
            EXPECT_EQ(w->text(10), QString::fromUtf8(c.keys));
        }
    }
}

// A loan typed, left with Tab, then corrected with the keys.
const Correction kCorrected[] = {
    {"C", "1500000", 2, "{Del}6", "1,600,000", "1600000"}, // the 5 deleted and a 6 typed in its place
    {"C", "1500000", 2, "{BS}{BS}", "500,000", "500000"},  // Backspace after "1,"
    {"C", "1500000", 4, "90", "150,900,000", "150900000"}, // two figures typed before "0,000"
    {"id_ID.UTF-8", "1500000", 2, "{Del}6", "1.600.000", "1600000"},
    {"id_ID.UTF-8", "1500000", 2, "{BS}{BS}", "500.000", "500000"},
    {"de_DE.UTF-8", "1500000", 9, "{BS}{Pad.}5", "150.000,5", "150001"}, // the number pad's decimal key
    // The first figure deleted: the zeros after it stay for the next figure.
    {"C", "1000000", 0, "{Del}2", "2,000,000", "2000000"},
    {"de_DE.UTF-8", "1050", 0, "{Del}", "050", "50"},
    {"fr_FR.UTF-8", "1000000", 1, "{BS}", "000\u202F000", "0"},
    // Before the lone zero of a box.
    {"de_DE.UTF-8", "0", 0, "0,75", "0,75", "1"},
    {"C", "0", 0, ".5", "0.5", "1"},
    // Decimals left as typed and corrected.
    {"C", "1256.7551", -1, "{BS}{BS}", "1,256.75", "1257"},
    {"id_ID.UTF-8", "12,3456", -1, "{BS}{BS}", "12,34", "12"},
};

void correct(QWidget *loan, const Correction &c)
{
    auto *box = static_cast<QLineEdit *>(loan);
    typeThenCorrect(box, QString::fromUtf8(c.typed), c.caret, QString::fromUtf8(c.keys));
    EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
}

// Step II: the loan typed, left, corrected and saved with "Simpan".
TEST_F(WizardTest, AmountsCorrectedInTheMiddleInStepIIAreStoredAsShown)
{
    frmWizard2 w2;
    openProposal(w2);
    for (const Correction &c : kCorrected) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.typed + " / " + c.keys);
        ASSERT_NE(std::setlocale(LC_NUMERIC, c.locale), nullptr) << c.locale << " is missing: run scripts/deps";
        frmWizard3 w;
        showActive(&w);
        correct(w.txt(10), c);
        testhooks::answerMsgBoxes({vbOK});
        click(w.cmd_Man(0));
        EXPECT_EQ(rows("SELECT pinjaman FROM tUsulan WHERE IDUsulan = 40000"), std::vector<std::string>{c.stored});
    }
}

// The edit form: the stored loan typed over, left, corrected and saved.
TEST_F(EditTest, AmountsCorrectedInTheMiddleInTheEditFormAreStoredAsShown)
{
    for (const Correction &c : kCorrected) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.typed + " / " + c.keys);
        ASSERT_NE(std::setlocale(LC_NUMERIC, c.locale), nullptr) << c.locale << " is missing: run scripts/deps";
        sql("DELETE FROM tUsulan");
        fullProposal();
        auto w = open();
        ASSERT_TRUE(w);
        correct(w->txt(10), c);
        testhooks::answerMsgBoxes({vbOK});
        click(w->cmd_Man(0));
        EXPECT_EQ(rows("SELECT pinjaman FROM tUsulan WHERE IDUsulan = 40001"), std::vector<std::string>{c.stored});
    }
    expectNoProblems();
}

} // namespace
} // namespace ravo::testing
