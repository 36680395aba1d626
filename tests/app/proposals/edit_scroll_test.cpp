// The edit form's page under the keyboard and the wheel: the focus moved by
// Tab brings its box into view; a wheel notch and an arrow click move the
// page by text rows. The sizes of its "..." buttons and its lists' columns.

#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard3.h"
#include "app/proposals/frmwizard4.h"
#include "app/shell/childlist.h"
#include "app/shell/clsscrollform.h"
#include "tests/app/proposals/editfixture.h"
#include "tests/support/scrollbar.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

namespace ravo::testing {
namespace {

class EditScrollTest : public EditTest {
protected:
    std::unique_ptr<frmEdit> openActive()
    {
        fullProposal();
        auto w = open();
        if (w)
            showActive(w.get());
        return w;
    }

    // The control's rectangle in the viewport's coordinates.
    static QRect inViewport(const frmEdit &w, const QWidget *control)
    {
        return QRect(control->mapTo(w.pctOut(), QPoint(0, 0)), control->size());
    }
};

struct TabCase {
    const char *name;
    int start;         // the box the focus is in
    int scrolledTo;    // the bar's value before Tab
    int next;          // the box Tab moves to
    int expectedValue; // the bar's value after Tab
    bool back = false; // Shift+Tab, to the previous box
};

void PrintTo(const TabCase &c, std::ostream *os)
{
    *os << c.name;
}

// The viewport is 6255 twips = 417 px high. txt(20) is at 35460 twips =
// 2364 px on the page and 21 px high: shown whole from 2364 + 21 - 417 = 1968
// on. txt(2) is at 960 twips = 64 px: shown from 64 back. Backwards: txt(19)
// at 35040 twips = 2336 px is shown whole from 2336 + 21 - 417 = 1940 on,
// txt(1) at 540 twips = 36 px from 36 back.
const TabCase kTabCases[] = {
    {"below the view", 19, 0, 20, 1968},
    {"above the view, scrolled to the last sections", 1, 4521, 2, 64},
    {"Shift+Tab, below the view", 20, 0, 19, 1940, true},
    {"Shift+Tab, above the view, scrolled to the last sections", 2, 4521, 1, 36, true},
};

class TabIntoView : public EditScrollTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabIntoView, TheKeyScrollsTheBoxItMovesToIntoViewAndTypingLandsThere)
{
    const TabCase &c = GetParam();
    auto w = openActive();
    ASSERT_TRUE(w);
    clsScrollForm *scroll = w->m_cScroll();
    QScrollBar *bar = w->findChild<QScrollBar *>(QStringLiteral("scrollBar(1)"));
    ASSERT_TRUE(bar);
    int changes = 0;
    QObject::connect(scroll, &clsScrollForm::Change, w.get(), [&](int &b) { changes += b == 1; });

    w->txt(c.start)->setFocus(Qt::OtherFocusReason);
    scroll->setValue(1, c.scrolledTo);
    ASSERT_EQ(scroll->Value(1), c.scrolledTo);
    const QRect viewport = w->pctOut()->rect();
    ASSERT_FALSE(viewport.contains(inViewport(*w, w->txt(c.next))));
    changes = 0;

    // Shift+Tab as the platform gives it.
    if (c.back)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txt(c.next));
    EXPECT_EQ(scroll->Value(1), c.expectedValue);
    EXPECT_EQ(bar->value(), c.expectedValue);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(w->pctIn()->y(), -c.expectedValue);
    EXPECT_TRUE(viewport.contains(inViewport(*w, w->txt(c.next))));

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ZZ"));
    EXPECT_EQ(w->text(c.next), "ZZ");
    EXPECT_TRUE(viewport.contains(inViewport(*w, w->txt(c.next))));
}

INSTANTIATE_TEST_SUITE_P(Cases, TabIntoView, ::testing::ValuesIn(kTabCases));

// A walk round the whole form with Tab, and back with Shift+Tab: every
// control of the page that the focus reaches is in view when it gets there
// (one taller than the view shows its top).
TEST_F(EditScrollTest, EveryControlTheKeysReachIsInView)
{
    auto w = openActive();
    ASSERT_TRUE(w);
    const QRect viewport = w->pctOut()->rect();
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "Shift+Tab" : "Tab");
        w->txt(1)->setFocus(Qt::OtherFocusReason);
        w->m_cScroll()->setValue(1, back ? 0 : 4521);
        int onPage = 0;
        for (int i = 0; i < 200; ++i) {
            QWidget *at = QApplication::focusWidget();
            ASSERT_TRUE(at);
            if (back)
                QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(at, Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            ASSERT_TRUE(now);
            if (now == w->txt(1))
                break;
            if (!w->pctIn()->isAncestorOf(now))
                continue;
            ++onPage;
            const QRect r = inViewport(*w, now);
            const QRect shown = r.height() > viewport.height() ? QRect(r.topLeft(), QSize(r.width(), 1)) : r;
            EXPECT_TRUE(viewport.contains(shown)) << now->objectName().toStdString();
        }
        EXPECT_EQ(QApplication::focusWidget(), w->txt(1));
        // The boxes, combo boxes, "..." buttons, toolbars and check boxes of the page.
        EXPECT_GT(onPage, 40);
    }
}

// Focus given by a click (or by the program) leaves the page where it is.
TEST_F(EditScrollTest, FocusByTheMouseDoesNotScroll)
{
    auto w = openActive();
    ASSERT_TRUE(w);
    w->txt(30)->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(w->txt(30)->hasFocus());
    EXPECT_EQ(w->m_cScroll()->Value(1), 0);
}

// A notch is three rows of 315 twips (21 px): 63 px; an arrow click one row.
TEST_F(EditScrollTest, AWheelNotchAndAnArrowClickMoveByTextRows)
{
    const int lines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(3);
    auto w = openActive();
    QApplication::setWheelScrollLines(lines);
    ASSERT_TRUE(w);
    clsScrollForm *scroll = w->m_cScroll();
    EXPECT_EQ(scroll->SmallChange(1), 21);
    QScrollBar *bar = w->findChild<QScrollBar *>(QStringLiteral("scrollBar(1)"));
    ASSERT_TRUE(bar);

    struct Step {
        const char *what;
        int wheel; // the wheel's delta; 0 for an arrow click
        QStyle::SubControl arrow;
        int expected;
    };
    const Step steps[] = {
        {"a notch towards the user", -120, QStyle::SC_None, 163},
        {"a notch away", 120, QStyle::SC_None, 37},
        {"two notches towards the user", -240, QStyle::SC_None, 226},
        {"the down arrow", 0, QStyle::SC_ScrollBarAddLine, 121},
        {"the up arrow", 0, QStyle::SC_ScrollBarSubLine, 79},
    };
    for (const Step &s : steps) {
        scroll->setValue(1, 100);
        if (s.wheel) {
            // Over the page: a turn no child takes reaches the window.
            QWidget *over = w.get();
            const QPointF at(w->pctOut()->geometry().center());
            QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, s.wheel), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(over, &event);
        } else {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, partOf(bar, s.arrow).center());
        }
        EXPECT_EQ(scroll->Value(1), s.expected) << s.what;
        EXPECT_EQ(w->pctIn()->y(), -s.expected) << s.what;
    }
}

// 735 x 315 twips; below its box's right end, overlapping nothing.
TEST_F(EditScrollTest, TheDetailButtonsAreOfTheirSizeAndOverlapNothing)
{
    auto w = openActive();
    ASSERT_TRUE(w);
    int buttons = 0;
    for (int k = 0; k < 14; ++k) {
        QWidget *button = w->cmdDetail(k);
        if (!button)
            continue;
        ++buttons;
        EXPECT_EQ(button->size(), QSize(49, 21)) << k;
        const int box = k <= 3 ? 14 + k : 17 + k;
        const QRect boxRect = w->txt(box)->geometry();
        EXPECT_EQ(button->geometry().right(), boxRect.right()) << k;
        EXPECT_GT(button->geometry().top(), boxRect.bottom()) << k;
        for (QWidget *other : w->pctIn()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != button && other->isVisible()) {
                EXPECT_FALSE(other->geometry().intersects(button->geometry()))
                    << k << " " << other->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(buttons, 12);
}

struct Widths {
    int list;
    const char *name;
    std::vector<int> pixels; // twips / 15, rounded
};

// 3500 = 233, 2500 = 167, 2250 = 150, 2000 = 133, 1500 = 100, 3000 = 200;
// the key columns are hidden by width.
const Widths kEditWidths[] = {
    {0, "lstInstansiPelaksana", {0, 0, 233, 233, 0}},
    {1, "lstNilaiPembiayaan", {0, 0, 167, 133, 133, 133, 133}},
    {2, "lstLokasiKegiatan", {0, 0, 150, 167, 167, 100, 100, 100, 100}},
    {3, "lstRencanaPengeluaranPembiayaan", {0, 0, 167, 100, 100, 100, 100, 100, 100}},
    {4, "lstDokTercantum", {0, 0, 200, 133}},
    {5, "lstKegiatanLain", {0, 0, 200, 200, 133, 133, 133}},
};

TEST_F(EditScrollTest, TheListsHaveTheirColumnWidths)
{
    auto w = openActive();
    ASSERT_TRUE(w);
    for (const Widths &c : kEditWidths) {
        QTreeWidget *list = w->childList(c.list)->list();
        ASSERT_EQ(list->objectName(), c.name);
        std::vector<int> shown;
        for (int i = 0; i < list->columnCount(); ++i)
            shown.push_back(list->columnWidth(i));
        EXPECT_EQ(shown, c.pixels) << c.name;
    }
}

// A header cut by a width of the design keeps the width and tells its whole
// text in its tooltip; one that fits has none.
TEST_F(EditScrollTest, ACutHeaderTellsItsWholeTextInItsTooltip)
{
    auto w = openActive();
    ASSERT_TRUE(w);
    QTreeWidget *agencies = w->childList(0)->list();
    const QString header = QStringLiteral("Instansi Pelaksana (Dalam Bahasa Indonesia)");
    ASSERT_EQ(agencies->headerItem()->text(2), header);
    ASSERT_GT(agencies->header()->fontMetrics().horizontalAdvance(header), 233);
    EXPECT_EQ(agencies->columnWidth(2), 233);
    EXPECT_EQ(agencies->headerItem()->toolTip(2), header);
    QTreeWidget *documents = w->childList(4)->list();
    EXPECT_EQ(documents->headerItem()->text(3), "Kode");
    EXPECT_EQ(documents->headerItem()->toolTip(3), "");
}

// Where no width is given (step II's lists) a column is at least as wide as
// its header's text.
TEST_F(EditScrollTest, AHeaderWithoutAGivenWidthShowsWhole)
{
    frmWizard2 w2;
    frmWizard3 w3;
    w3.show();
    for (const char *name : {"lstNilaiPembiayaan", "lstLokasiKegiatan", "lstRencanaPengeluaranPembiayaan"}) {
        auto *list = w3.findChild<QTreeWidget *>(QString::fromUtf8(name));
        ASSERT_TRUE(list) << name;
        const QFontMetrics metrics = list->header()->fontMetrics();
        for (int i = 2; i < list->columnCount(); ++i) {
            const QString text = list->headerItem()->text(i);
            EXPECT_GE(list->columnWidth(i), metrics.horizontalAdvance(text)) << name << " " << text.toStdString();
        }
    }
    // "Dana Pendamping" is wider than the 1500 twips (100 px) of an amount.
    auto *values = w3.findChild<QTreeWidget *>(QStringLiteral("lstNilaiPembiayaan"));
    ASSERT_EQ(values->headerItem()->text(5), "Dana Pendamping");
    EXPECT_GT(values->columnWidth(5), 100);

    // Step III's related activities show every header whole and still fit
    // their list without a scroll bar.
    frmWizard4 w4;
    w4.show();
    auto *related = w4.findChild<QTreeWidget *>(QStringLiteral("lstKegiatanLain"));
    ASSERT_TRUE(related);
    const QFontMetrics metrics = related->header()->fontMetrics();
    int total = 0;
    for (int i = 0; i < related->columnCount(); ++i) {
        total += related->columnWidth(i);
        if (i >= 2) {
            EXPECT_GE(related->columnWidth(i), metrics.horizontalAdvance(related->headerItem()->text(i)))
                << related->headerItem()->text(i).toStdString();
        }
    }
    EXPECT_LE(total, related->width() - 2 * related->frameWidth());
}

} // namespace
} // namespace ravo::testing
