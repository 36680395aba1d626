// Amounts pasted into the proposal's totals and saved: what the database
// holds is the amount the paste reads, or the box's amount where the paste
// was refused.

#include "app/proposals/frmwizard3.h"
#include "tests/app/proposals/editfixture.h"
#include "tests/app/proposals/wizardfixture.h"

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

} // namespace
} // namespace ravo::testing
