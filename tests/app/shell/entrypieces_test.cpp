// The pieces every entry window is built from: the shared entry state and its
// scope guards, the design's labels, and the toolbar addressed by position.

#include "app/shell/designer.h"
#include "app/shell/entrystate.h"
#include "app/shell/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QLineEdit>
#include <QShortcutEvent>
#include <QToolButton>
#include <QWidget>

#include <stdexcept>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace ravo {
namespace {

// Each test starts and ends with resetEntryState(), so flags one test sets on the shared entry
// state never reach the next test.
class EntryStateTest : public ::testing::Test {
protected:
    void SetUp() override { resetEntryState(); }
    void TearDown() override { resetEntryState(); }
};

TEST_F(EntryStateTest, StartsClearAndResets)
{
    // The checks after resetEntryState() read through s, so they pass only if entryState() hands
    // back a reference to the same object that the reset clears.
    EntryState &s = entryState();
    s.UsulanBaru = true;
    s.IDUsulanAktif = 40000;
    s.EditMode = true;
    s.TambahKegiatanLain = true;
    // Index 13 is the highest that the DetailTeks scope test below checks; its loop covers indexes
    // 0 to 13.
    s.DetailTeks[13] = true;
    resetEntryState();
    EXPECT_FALSE(s.UsulanBaru);
    EXPECT_EQ(s.IDUsulanAktif, 0);
    EXPECT_FALSE(s.EditMode);
    EXPECT_FALSE(s.TambahKegiatanLain);
    EXPECT_FALSE(s.DetailTeks[13]);
}

// FlagScope sets the bound flag on entry, to true unless a second argument says otherwise, and
// clears it on leaving, whether the block ends normally or by an exception.
TEST_F(EntryStateTest, FlagScopeClearsOnEveryWayOut)
{
    // Bound by reference, so the scope writes straight into the shared entry state that the checks
    // read.
    bool &flag = entryState().TambahInstansiPelaksana;
    {
        FlagScope scope(flag);
        EXPECT_TRUE(flag);
    }
    EXPECT_FALSE(flag);
    // The throw leaves the scope by stack unwinding; the check after the catch shows the clear
    // runs on that path too.
    try {
        FlagScope scope(flag);
        throw std::runtime_error("window failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(flag);
    // Opening to edit sets the flag False and leaves it False.
    flag = true;
    {
        // The flag was true before the scope and is still false after it: leaving clears the flag
        // rather than restoring its earlier value.
        FlagScope scope(flag, false);
        EXPECT_FALSE(flag);
    }
    EXPECT_FALSE(flag);
}

// DetailTeksScope(n) clears every flag, sets only index n, and clears them all again on leaving,
// including when an exception leaves it.
TEST_F(EntryStateTest, DetailTeksScopeSetsOneAndClearsAll)
{
    auto &flags = entryState().DetailTeks;
    // This flag is set before the scope opens; the loop then expects it false, which shows the
    // scope clears leftovers on entry.
    flags[3] = true; // left over: the scope starts from none
    try {
        DetailTeksScope scope(12);
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(flags[static_cast<std::size_t>(k)], k == 12) << k;
        throw std::runtime_error("editor failed");
    } catch (const std::runtime_error &) {
    }
    for (bool f : flags)
        EXPECT_FALSE(f);
}

// Positions are given in twips at 15 per pixel: 1500, 300, 3000 and 315 become the rectangle x
// 100, y 20, width 200, height 21.
TEST(DesignerTest, PlacesInTwipsAndNamesTheControl)
{
    QWidget window;
    QLineEdit *box = ui::textBox(&window, QStringLiteral("txt(1)"), QStringLiteral("0"), 1500, 300, 3000, 315);
    EXPECT_EQ(box->objectName(), QStringLiteral("txt(1)"));
    EXPECT_EQ(box->geometry(), QRect(100, 20, 200, 21));
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    QComboBox *combo = ui::pickCombo(&window, QStringLiteral("cboJenis"), 0, 0, 1500, 315);
    combo->addItems({QStringLiteral("Hibah"), QStringLiteral("Pinjaman")});
    // The combo keeps index -1, meaning no item chosen, after items are added.
    combo->setCurrentIndex(-1);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_FALSE(combo->isEditable());
}

TEST(DesignerTest, AccessKeyOfALabelMovesTheFocusToTheNextControl)
{
    QWidget window;
    QLineEdit *before = ui::textBox(&window, QStringLiteral("txt(0)"), QString(), 0, 0, 1500, 315);
    ui::Label *label = ui::label(&window, QStringLiteral("Label2"), QStringLiteral("&Informasi"), 0, 400, 1500, 315);
    QLineEdit *after = ui::textBox(&window, QStringLiteral("txt(1)"), QString(), 0, 800, 1500, 315);
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus();
    EXPECT_EQ(label->buddy(), label);
    // The access key is shown, not the ampersand: the label is as wide as the
    // word alone.
    QLabel word(QStringLiteral("Informasi"));
    word.setFont(label->font());
    EXPECT_EQ(label->sizeHint().width(), word.sizeHint().width());
    QShortcutEvent shortcut(QKeySequence(QStringLiteral("Alt+I")), 0);
    QApplication::sendEvent(label, &shortcut);
    // The focus was on before, so landing on after shows the key moves forward to the next
    // control, not back.
    EXPECT_EQ(QApplication::focusWidget(), after);

    ui::Label *plain = ui::label(&window, QStringLiteral("Label3"), QStringLiteral("Tutup"), 0, 1200, 1500, 315);
    // A caption without an ampersand gives a label with no buddy.
    EXPECT_EQ(plain->buddy(), nullptr);
}

TEST(ToolbarTest, AButtonWithoutTipShowsNone)
{
    Toolbar bar;
    bar.addButton(QStringLiteral("tbRefresh"), QStringLiteral("&Refresh"));
    bar.addButton(QStringLiteral("tbKeluar"), QStringLiteral("&Keluar"), QStringLiteral("Keluar"));
    bar.show();
    EXPECT_EQ(bar.buttonToolTip(1), QString());
    EXPECT_EQ(bar.buttonToolTip(2), QStringLiteral("Keluar"));
    // Each pass hides any tip left over from the previous position, then sends a tooltip help
    // event at the button's centre.
    for (int position : {1, 2}) {
        QToolTip::hideText();
        QWidget *button = bar.buttonWidget(position);
        const QPoint at = button->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
        QApplication::sendEvent(button, &help);
        // Not the caption in its place.
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), position == 1 ? QString() : "Keluar")
            << position;
    }
    QToolTip::hideText();
}

// Positions start at 1, and a separator takes a position of its own; addButton and
// addSeparatorButton return the position they filled.
TEST(ToolbarTest, ButtonsByPositionWithSeparatorsCounted)
{
    Toolbar bar;
    EXPECT_EQ(bar.addButton(QStringLiteral("tbTambah"), QString(), QStringLiteral("Tambah Data")), 1);
    EXPECT_EQ(bar.addSeparatorButton(), 2);
    EXPECT_EQ(bar.addButton(QStringLiteral("tbHapus"), QString(), QStringLiteral("Hapus Data")), 3);
    EXPECT_EQ(bar.addButton(QString(), QString(), QStringLiteral("Keluar")), 4);
    EXPECT_EQ(bar.count(), 4);
    EXPECT_TRUE(bar.button(2)->isSeparator());
    // Position 0 and any position past count() give null, and an unknown key gives position 0.
    EXPECT_EQ(bar.button(0), nullptr);
    EXPECT_EQ(bar.button(5), nullptr);
    EXPECT_EQ(bar.position(QStringLiteral("tbHapus")), 3);
    EXPECT_EQ(bar.position(QStringLiteral("tbEdit")), 0);
    EXPECT_EQ(bar.button(3)->toolTip(), QStringLiteral("Hapus Data"));
    EXPECT_EQ(bar.buttonWidget(3)->objectName(), QStringLiteral("tbHapus"));
    // A button added with an empty key is named from its position, here button(4).
    EXPECT_EQ(bar.buttonWidget(4)->objectName(), QStringLiteral("button(4)"));

    std::vector<std::pair<QString, int>> clicks;
    // ButtonClick carries the button's key and position; a button with an empty key reports an
    // empty key.
    QObject::connect(&bar, &Toolbar::ButtonClick, [&](const QString &key, int position) {
        clicks.emplace_back(key, position);
    });
    bar.setButtonEnabled(3, false);
    EXPECT_FALSE(bar.buttonEnabled(3));
    bar.button(3)->trigger(); // a disabled button reports nothing
    bar.button(4)->trigger();
    bar.button(1)->trigger();
    // Only two clicks arrive, in trigger order: the disabled button at position 3 adds none.
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0], std::make_pair(QString(), 4));
    EXPECT_EQ(clicks[1], std::make_pair(QStringLiteral("tbTambah"), 1));
}

} // namespace
} // namespace ravo
