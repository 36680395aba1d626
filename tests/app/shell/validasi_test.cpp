// Keystroke filters, US-dollar formatting and focus colours.

#include "app/shell/validasi.h"
#include "tests/app/shell/programfixture.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <cstdint>

using namespace ravo;
using ravo::testing::ProgramTest;

namespace {

// Every code of sixteen bits through both filters: tests/app/shell/robustness_test.cpp.

TEST(FiltersTest, AmountBoxTakesDigitsAndCommasOnly)
{
    QLineEdit box;
    onKeyPress(&box, HanyaAngka);
    QTest::keyClicks(&box, "12a,5.");
    EXPECT_EQ(box.text(), "12,5");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "12,");
    // Keys that type nothing pass untouched.
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    // Enter reaches the box (and the window), past the filter.
    int entered = 0;
    QObject::connect(&box, &QLineEdit::returnPressed, [&entered] { ++entered; });
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(box.text(), "2,");
}

TEST(FiltersTest, PickOnlyComboIgnoresTypingButNotArrows)
{
    QComboBox combo;
    combo.addItems({"Aceh", "Bali", "Banten"});
    combo.setCurrentIndex(0);
    onKeyPress(&combo, TolakKetik);
    QTest::keyClick(&combo, Qt::Key_B);
    QTest::keyClick(&combo, Qt::Key_Backspace);
    EXPECT_EQ(combo.currentIndex(), 0);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 1);
}

TEST(FocusColoursTest, LightYellowAndBoldWhileFocused)
{
    QWidget window;
    auto *combo = new QComboBox(&window);
    auto *box = new QLineEdit(&window);
    useFocusColours(combo, true);
    useFocusColours(box, false);
    auto focus = [](QWidget *w, QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent e(type, reason);
        QApplication::sendEvent(w, &e);
    };
    focus(combo, QEvent::FocusIn, Qt::TabFocusReason);
    focus(box, QEvent::FocusIn, Qt::MouseFocusReason);
    EXPECT_EQ(backColour(combo), 0xC0FFFFu);
    EXPECT_TRUE(combo->font().bold());
    EXPECT_EQ(backColour(box), 0xC0FFFFu);
    EXPECT_FALSE(box->font().bold());
    EXPECT_EQ(combo->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    // Another window or a popup taking the focus changes nothing.
    focus(combo, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    focus(combo, QEvent::FocusOut, Qt::PopupFocusReason);
    EXPECT_EQ(backColour(combo), 0xC0FFFFu);
    focus(combo, QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_EQ(backColour(combo), 0xFFFFFFu);
    EXPECT_FALSE(combo->font().bold());
    // The box a window opens with gets its focus as the window activates.
    focus(combo, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(backColour(combo), 0xC0FFFFu);
}

using FormatUsdTest = ProgramTest;

TEST_F(FormatUsdTest, AmountsInTheEnglishUnitedStatesFormat)
{
    struct Case {
        const char *in;
        const char *out;
        bool formatted;
    };
    const Case cases[] = {
        {"2500", "$2,500.00", true},
        {"1,234,567", "$1,234,567.00", true},
        {"12.5", "$12.50", true},
        {"0", "$0.00", true},
        {"-2500", "($2,500.00)", true},
        // No number: the box keeps its text.
        {"", "", false},
        {"abc", "abc", false},
        {"12,5,", "12,5,", false},
        {"$2,500.00", "$2,500.00", false},
    };
    for (const Case &c : cases) {
        QLineEdit box(QString::fromUtf8(c.in));
        EXPECT_EQ(FormatUSD(&box), c.formatted) << c.in;
        EXPECT_EQ(box.text(), QString::fromUtf8(c.out)) << c.in;
    }
}

TEST_F(FormatUsdTest, WithoutTheLocaleLibraryTheBoxKeepsItsText)
{
    ravo::testing::TempRegistrationStore empty;
    QLineEdit box("2500");
    EXPECT_FALSE(FormatUSD(&box));
    EXPECT_EQ(box.text(), "2500");
}

TEST_F(FormatUsdTest, TheKeptLocaleGoesWithTheLibrary)
{
    QLineEdit box("2500");
    ASSERT_TRUE(FormatUSD(&box));
    {
        // The library gone after a locale was kept: the box keeps its text.
        ravo::testing::TempRegistrationStore empty;
        box.setText("2500");
        EXPECT_FALSE(FormatUSD(&box));
        EXPECT_EQ(box.text(), "2500");
        // Registered again, it is found again.
        ASSERT_TRUE(com::succeeded(empty.registerLibrary(PELVARO_PATH)));
        EXPECT_TRUE(FormatUSD(&box));
        EXPECT_EQ(box.text(), "$2,500.00");
    }
    box.setText("-1234.5");
    EXPECT_TRUE(FormatUSD(&box));
    EXPECT_EQ(box.text(), "($1,234.50)");
}

TEST(TwipsTest, FifteenToAPixel)
{
    EXPECT_EQ(twipsToPixels(1440), 96);
    EXPECT_EQ(twipsToPixels(7920), 528);
    EXPECT_EQ(pixelsToTwips(96), 1440);
}

} // namespace
