// A long text without blanks, pasted into the long-text editor, goes back
// into the edit form's box and through its save into the row unchanged.

#include "app/details/frmtext.h"
#include "app/shell/textbox.h"
#include "tests/app/proposals/editfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

namespace ravo::testing {
namespace {

// One megabyte of letters without a blank, broken once by a line break, with
// a character of two UTF-16 units at its end.
QString longText()
{
    const QString letters = QStringLiteral("Pembangunanjalandesa"); // 20
    return letters.repeated(25000) + QStringLiteral("\r\n") + letters.repeated(24999) +
           QString::fromUtf8("\xF0\x9F\x98\x80");
}

TEST_F(EditTest, AMegabyteWithoutBlanksRoundTripsExactly)
{
    const QString text = longText();
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    bool driven = false;
    testhooks::onModal(QStringLiteral("frmText"), [&](QWidget *t) {
        auto *editor = static_cast<frmText *>(t);
        QTest::keyClick(editor->richDetail(), Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(editor->richDetail(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(editor->richDetail()->text(), text);
        // Two words: the break is a separator.
        EXPECT_EQ(editor->lblInfo()->text(), "Penggunaan kata sebanyak : 2 dari 250 kata.");
        driven = true;
        click(editor->cmd_Simpan());
    });
    click(w->cmdDetail(0));
    EXPECT_TRUE(driven);
    EXPECT_EQ(w->text(14), text);
    testhooks::answerMsgBoxes({vbOK});
    click(w->cmd_Man(0));
    const auto stored = rows("SELECT LatarBelakangID, length(LatarBelakangID) FROM tUsulan");
    ASSERT_EQ(stored.size(), 1u);
    // 500,000 letters, CR and LF, 499,980 letters, and one character of two
    // UTF-16 units, counted as one.
    EXPECT_EQ(stored.front(), text.toStdString() + "|999983");
    expectNoProblems();
}

} // namespace
} // namespace ravo::testing
