// Keystroke filters, US-dollar formatting and focus colours.

#include "app/shell/validasi.h"
#include "tests/app/shell/programfixture.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdint>

using namespace ravo;
using ravo::testing::ProgramTest;

namespace {

void type(QWidget *w, Qt::Key key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

TEST(FiltersTest, CharacterCodes)
{
    struct Case {
        std::int16_t code;
        bool amountKeeps;
    };
    const Case cases[] = {
        {'0', true}, {'5', true}, {'9', true}, {',', true}, {8, true},
        {'a', false}, {'Z', false}, {'.', false}, {'-', false}, {' ', false}, {'$', false}, {13, false}, {27, false},
    };
    for (const Case &c : cases) {
        std::int16_t amount = c.code;
        HanyaAngka(amount);
        EXPECT_EQ(amount, c.amountKeeps ? c.code : 0) << "code " << c.code;
        std::int16_t combo = c.code;
        TolakKetik(combo);
        EXPECT_EQ(combo, 0) << "code " << c.code;
    }
}

TEST(FiltersTest, AmountBoxTakesDigitsAndCommasOnly)
{
    QLineEdit box;
    onKeyPress(&box, HanyaAngka);
    type(&box, Qt::Key_1, "1");
    type(&box, Qt::Key_2, "2");
    type(&box, Qt::Key_A, "a");
    type(&box, Qt::Key_Comma, ",");
    type(&box, Qt::Key_5, "5");
    type(&box, Qt::Key_Period, ".");
    EXPECT_EQ(box.text(), "12,5");
    type(&box, Qt::Key_Backspace, "\b");
    EXPECT_EQ(box.text(), "12,");
    // Keys that type nothing pass untouched.
    type(&box, Qt::Key_Home);
    type(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "2,");
}

TEST(FiltersTest, PickOnlyComboIgnoresTypingButNotArrows)
{
    QComboBox combo;
    combo.addItems({"Aceh", "Bali", "Banten"});
    combo.setCurrentIndex(0);
    onKeyPress(&combo, TolakKetik);
    type(&combo, Qt::Key_B, "b");
    type(&combo, Qt::Key_Backspace, "\b");
    EXPECT_EQ(combo.currentIndex(), 0);
    type(&combo, Qt::Key_Down);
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
