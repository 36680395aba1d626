// Where the keyboard is, as the user sees it: the control reached with Tab
// is framed plainly, in the wizard's steps and in the edit form, a child
// list with its current row marked; and the check boxes' captions.

#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard3.h"
#include "app/proposals/frmwizard4.h"
#include "app/proposals/frmwizard5.h"
#include "app/shell/childlist.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/listfixture.h"
#include "tests/support/framelook.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace ravo::testing {
namespace {

class FocusLookTest : public ChildListTest {};

struct Control {
    const char *window;
    const char *name;
};

void PrintTo(const Control &c, std::ostream *os)
{
    *os << c.window << "." << c.name;
}

class FocusFrameTest : public FocusLookTest, public ::testing::WithParamInterface<Control> {};

TEST_P(FocusFrameTest, TheControlReachedWithTabIsFramed)
{
    const Control &c = GetParam();
    std::unique_ptr<QWidget> window;
    if (QString::fromUtf8(c.window) == QLatin1String("frmEdit")) {
        fullProposal();
        window = open();
    } else {
        window = std::make_unique<frmWizard5>();
    }
    ASSERT_TRUE(window);
    showActive(window.get());
    auto *control = window->findChild<QWidget *>(QString::fromUtf8(c.name));
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(tabTo(control));
    const QImage focused = control->grab().toImage();
    QTest::keyClick(control, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), control);
    const QImage unfocused = control->grab().toImage();
    if (auto *bar = qobject_cast<Toolbar *>(control)) {
        // On a toolbar, the button the arrow keys are on.
        const QRect button = bar->buttonWidget(bar->currentButton())->geometry();
        EXPECT_TRUE(framed(unfocused.copy(button), focused.copy(button)));
    } else {
        EXPECT_TRUE(framed(unfocused, focused));
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, FocusFrameTest,
                         ::testing::Values(Control{"frmWizard5", "chkKAK"}, Control{"frmWizard5", "chkDSKK"},
                                           Control{"frmWizard5", "cmd_Man(0)"}, Control{"frmEdit", "cmdDetail(0)"},
                                           Control{"frmEdit", "tbHardware"}, Control{"frmEdit", "chkKAK"},
                                           Control{"frmEdit", "cmd_Man(0)"}));

// The frame follows the arrow keys along a toolbar and leaves with the focus.
TEST_F(FocusLookTest, TheToolbarsFrameMovesWithTheArrowKeys)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    showActive(w.get());
    Toolbar *bar = w->childList(0)->toolbar();
    ASSERT_TRUE(tabTo(bar));
    ASSERT_EQ(bar->currentButton(), kTambahButton);
    const QImage onFirst = bar->grab().toImage();
    // The list is empty, so its delete button is passed over.
    QTest::keyClick(bar, Qt::Key_Right);
    ASSERT_EQ(bar->currentButton(), kKeluarButton);
    const QImage onSecond = bar->grab().toImage();
    const QRect first = bar->buttonWidget(kTambahButton)->geometry();
    const QRect second = bar->buttonWidget(kKeluarButton)->geometry();
    EXPECT_TRUE(framed(onSecond.copy(first), onFirst.copy(first)));
    EXPECT_TRUE(framed(onFirst.copy(second), onSecond.copy(second)));
}

// ---- Child lists ----

// What the window shows of a control, as last painted: a key repaints only
// what it changed, where grab() would paint the control afresh.
QImage onScreen(QWidget *control)
{
    QApplication::processEvents();
    QWidget *window = control->window();
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), control->width(), control->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The list's edge as last painted, its rows and their marks blanked out.
QImage edgeOf(QTreeWidget *list)
{
    const QRect rows = list->viewport()->geometry().adjusted(1, 1, -1, -1);
    QImage image = onScreen(list);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (rows.contains(x, y))
                image.setPixel(x, y, qRgb(255, 255, 255));
    return image;
}

// A row's band across the whole list, where its mark lies, on the viewport.
QRect rowBand(QTreeWidget *list, int row)
{
    const QRect item = list->visualItemRect(list->topLevelItem(row));
    return QRect(0, item.top(), list->viewport()->width(), item.height());
}

class ListFocusTest : public FocusLookTest, public ::testing::WithParamInterface<ListCase> {};

// Tab (after Ctrl+PageDown to the list's page, on a step) onto a list of two
// rows: the list is framed on all four sides while it has the focus, and its
// first row marked, not chosen; Down moves the mark to the second row and
// chooses it, so the delete button acts on the row the mark is on.
TEST_P(ListFocusTest, TheCurrentRowIsMarkedAndDownMovesTheChoiceWithIt)
{
    const ListCase &c = GetParam();
    ChildList *member = nullptr;
    ASSERT_NO_FATAL_FAILURE(showList(c, &member));
    QTreeWidget *list = member->list();
    ASSERT_TRUE(tabTo(list));
    ASSERT_TRUE(member->toolbar()->buttonEnabled(kHapusButton));
    const QImage framedList = edgeOf(list);
    pressKey(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), list);
    EXPECT_TRUE(framed(edgeOf(list), framedList)) << "the list";
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), list);

    const QRect band0 = rowBand(list, 0);
    const QRect band1 = rowBand(list, 1);

    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    const QImage onFirst = onScreen(list->viewport());
    pressKey(Qt::Key_Down);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem *>{list->topLevelItem(1)});
    EXPECT_TRUE(member->toolbar()->buttonEnabled(kHapusButton));
    const QImage onSecond = onScreen(list->viewport());
    EXPECT_TRUE(framed(onSecond.copy(band0), onFirst.copy(band0))) << "first row";

    // The chosen row deleted from the keyboard, Shift+Tab comes back to the
    // one left, marked. Once the focus is on the toolbar, the chosen row
    // shows its choice without the mark.
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(framed(onScreen(list->viewport()).copy(band1), onSecond.copy(band1))) << "second row";
    ASSERT_NO_FATAL_FAILURE(deleteFromToolbar(member));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "50001");
    ASSERT_NO_FATAL_FAILURE(expectBackUnchosen(list));
    expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListFocusTest,
    ::testing::Values(
        ListCase{"frmWizard2", "lstInstansiPelaksana", "tInstansiPelaksana", "IDInstansiPelaksana"},
        ListCase{"frmWizard3", "lstNilaiPembiayaan", "tNilaiPembiayaan", "IDNilaiPembiayaan"},
        ListCase{"frmWizard3", "lstLokasiKegiatan", "tLokasiKegiatan", "IDLokasiKegiatan"},
        ListCase{"frmWizard3", "lstRencanaPengeluaranPembiayaan", "tRencanaKeluarBiaya", "IDRencanaKeluarBiaya"},
        ListCase{"frmWizard4", "lstDokTercantum", "tDokTercantum", "IDDokTercantum"},
        ListCase{"frmWizard4", "lstKegiatanLain", "tKegiatanLain", "IDKegiatanLain"},
        ListCase{"frmEdit", "lstInstansiPelaksana", "tInstansiPelaksana", "IDInstansiPelaksana"},
        ListCase{"frmEdit", "lstNilaiPembiayaan", "tNilaiPembiayaan", "IDNilaiPembiayaan"},
        ListCase{"frmEdit", "lstLokasiKegiatan", "tLokasiKegiatan", "IDLokasiKegiatan"},
        ListCase{"frmEdit", "lstRencanaPengeluaranPembiayaan", "tRencanaKeluarBiaya", "IDRencanaKeluarBiaya"},
        ListCase{"frmEdit", "lstDokTercantum", "tDokTercantum", "IDDokTercantum"},
        ListCase{"frmEdit", "lstKegiatanLain", "tKegiatanLain", "IDKegiatanLain"}));

// How many pixels of two looks of one size differ.
int pixelsApart(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + b.width() * b.height();
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            apart += a.pixel(x, y) != b.pixel(x, y);
    return apart;
}

class ListLeftTest : public FocusLookTest, public ::testing::WithParamInterface<ListCase> {};

// Into a list with Tab, Down onto its second row (its choice taken back
// with Ctrl+Space, so that the mark alone shows), away with Tab: no row is
// marked any more, each looking as it did while the mark was on the other,
// and the list's frame is gone.
TEST_P(ListLeftTest, ShowsNoMarkAndNoFrameOnceTheFocusLeaves)
{
    ChildList *member = nullptr;
    ASSERT_NO_FATAL_FAILURE(showList(GetParam(), &member));
    QTreeWidget *list = member->list();
    ASSERT_TRUE(tabTo(list));
    ASSERT_EQ(list->currentItem(), list->topLevelItem(0));
    const QImage markOnFirst = onScreen(list->viewport());
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_EQ(list->currentItem(), list->topLevelItem(1));
    ASSERT_TRUE(list->selectedItems().isEmpty());
    const QImage markOnSecond = onScreen(list->viewport());
    const QImage framedEdge = edgeOf(list);
    pressKey(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), list);
    const QImage left = onScreen(list->viewport());
    // Within the list's own frame, which takes the viewport's outer pixels.
    const QRect band0 = rowBand(list, 0).adjusted(1, 0, -1, 0);
    const QRect band1 = rowBand(list, 1).adjusted(1, 0, -1, 0);
    ASSERT_NE(pixelsApart(markOnSecond.copy(band1), markOnFirst.copy(band1)), 0) << "the mark never showed";
    EXPECT_EQ(pixelsApart(left.copy(band1), markOnFirst.copy(band1)), 0) << "second row";
    EXPECT_EQ(pixelsApart(left.copy(band0), markOnSecond.copy(band0)), 0) << "first row";
    EXPECT_TRUE(framed(edgeOf(list), framedEdge)) << "the list";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListLeftTest,
    ::testing::Values(ListCase{"frmWizard2", "lstInstansiPelaksana", "tInstansiPelaksana", "IDInstansiPelaksana"},
                      ListCase{"frmWizard3", "lstLokasiKegiatan", "tLokasiKegiatan", "IDLokasiKegiatan"},
                      ListCase{"frmEdit", "lstDokTercantum", "tDokTercantum", "IDDokTercantum"}));

// ---- Check boxes ----

// The darkest pixel of a check box's caption, as painted.
QRgb captionInk(QCheckBox *check)
{
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    const QRect caption = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    const QImage image = check->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(caption);
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(darkest))
                darkest = image.pixel(x, y);
    return darkest;
}

struct CheckCase {
    const char *window;
    const char *check;
    bool enabled; // for a regional government
};

void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.window << "." << c.check;
}

class CheckCaptionTest : public FocusLookTest, public ::testing::WithParamInterface<CheckCase> {};

// A regional government's proposal: the general documents and the regional
// council's letter can be ticked, the enterprise's letter cannot. An enabled
// caption is in the window's text colour, black; a disabled one is greyed as
// the style greys a disabled check box of the same caption.
TEST_P(CheckCaptionTest, EnabledCaptionsAreInTheTextColourDisabledOnesGreyed)
{
    const CheckCase &c = GetParam();
    registerInstitution("PEMDA", "Jawa Barat", "Kabupaten Bogor");
    fullProposal();
    frmWizard2 first;
    std::unique_ptr<QWidget> window;
    if (QString::fromUtf8(c.window) == QLatin1String("frmEdit"))
        window = open();
    else
        window = std::make_unique<frmWizard5>();
    ASSERT_TRUE(window);
    showActive(window.get());
    auto *check = window->findChild<QCheckBox *>(QString::fromUtf8(c.check));
    ASSERT_NE(check, nullptr);
    ASSERT_EQ(check->isEnabled(), c.enabled);
    // The focus frame must not darken the caption.
    window->findChild<QWidget *>(QStringLiteral("cmd_Man(0)"))->setFocus(Qt::OtherFocusReason);
    ASSERT_FALSE(check->hasFocus());
    const QRgb ink = captionInk(check);
    if (c.enabled) {
        EXPECT_LE(colourDistance(ink, qRgb(0, 0, 0)), 24) << std::hex << ink;
    } else {
        QWidget page;
        page.setPalette(check->parentWidget()->palette());
        page.setAutoFillBackground(true);
        QCheckBox plain(check->text(), &page);
        plain.setFont(check->font());
        plain.resize(check->size());
        plain.setEnabled(false);
        const QRgb greyed = captionInk(&plain);
        EXPECT_GE(colourDistance(greyed, qRgb(0, 0, 0)), 150) << std::hex << greyed;
        EXPECT_LE(colourDistance(ink, greyed), 24) << std::hex << ink << " " << greyed;
    }
}

INSTANTIATE_TEST_SUITE_P(Checks, CheckCaptionTest,
                         ::testing::Values(CheckCase{"frmWizard5", "chkKAK", true},
                                           CheckCase{"frmWizard5", "chkPemda", true},
                                           CheckCase{"frmWizard5", "chkBUMN", false},
                                           CheckCase{"frmEdit", "chkDSKK", true},
                                           CheckCase{"frmEdit", "chkBUMN", false}));

} // namespace
} // namespace ravo::testing
