/*
 * Drives cls_ToolTip through its setters and Create/Destroy, and checks which settings reach the
 * ToolTipWindow that tipWindow() exposes, and when they arrive. Create applies every setting made
 * before it. After Create, colours and text are sent at once, while style, centring and times wait
 * for the next Create, which deletes the old window. Later tests send enter, leave and press
 * events to the tool and pump the event loop with waitFor so they can watch the show and hide
 * timers. Finally, they grab the painted tip to check that its text stands out from the
 * background.
 */
#include "app/shell/cls_tooltip.h"
#include "tests/support/framelook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ravo;

namespace {

using Tip = ToolTipWindow;

// Waits for a tip's timers. The first wait also lays out and paints the tool
// and loads the fonts, which under the sanitizers on a busy machine can take
// seconds; the bound only keeps a broken tip from hanging the test.
bool waitFor(const std::function<bool()> &done)
{
    // Polls rather than blocks. Each pass runs pending events for at most 5 ms, so the tip's
    // timers fire inside this loop. done is checked once more after the loop, so a condition met
    // on the final pass still counts.
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Synthesises the pointer entering w at local point (3, 3), with the global position computed from
// w so that both coordinates agree; sendEvent delivers it synchronously.
void enter(QWidget *w)
{
    const QPointF at(3, 3);
    QEnterEvent e(at, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
}

// A freshly built cls_ToolTip holds no window. The 5000 and 500 here reappear as the window's
// AutoPop and Initial delays once Create runs.
TEST(ToolTipTest, Defaults)
{
    cls_ToolTip t;
    EXPECT_EQ(t.Style(), 0);
    EXPECT_FALSE(t.Centered());
    EXPECT_EQ(t.Icon(), 0);
    EXPECT_EQ(t.ForeColor(), 0u);
    EXPECT_EQ(t.Title(), "");
    EXPECT_EQ(t.BackColor(), 0u);
    EXPECT_EQ(t.TipText(), "");
    EXPECT_EQ(t.VisibleTime(), 5000);
    EXPECT_EQ(t.DelayTime(), 500);
    EXPECT_EQ(t.tipWindow(), nullptr);
}

// With nothing set, Create still succeeds and yields window style 3 and tool flags 17. The tip
// starts hidden and waits for the pointer.
TEST(ToolTipTest, CreateWithDefaultsMakesAPlainTipWithNothingSet)
{
    QPushButton tool("Simpan");
    cls_ToolTip t;
    EXPECT_TRUE(t.Create(&tool));
    Tip *w = t.tipWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowStyle(), 3u);
    EXPECT_FALSE(w->isBalloon());
    EXPECT_EQ(w->toolFlags(), 17u);
    EXPECT_EQ(w->tool(), &tool);
    EXPECT_EQ(w->tipText(), "");
    EXPECT_EQ(w->title(), "");
    EXPECT_EQ(w->titleIcon(), 0);
    // Colours of 0 are never sent by Create.
    EXPECT_FALSE(w->textColor().has_value());
    EXPECT_FALSE(w->backColor().has_value());
    EXPECT_EQ(w->delayTime(Tip::AutoPop), 5000);
    EXPECT_EQ(w->delayTime(Tip::Initial), 500);
    EXPECT_FALSE(w->isVisible());
}

// Every setter used before Create is carried into the new window. Style 1 with centring gives
// window style 67 and flags 19, against 3 and 17 in the plain case.
TEST(ToolTipTest, EverythingSetBeforeCreateReachesTheWindow)
{
    QPushButton tool("Simpan");
    cls_ToolTip t;
    t.setStyle(1);
    t.setCentered(true);
    t.setIcon(2);
    t.setTitle("Perhatian");
    t.setForeColor(0x0000FF);
    t.setBackColor(0xC0FFFF);
    t.setTipText("Klik & simpan");
    t.setVisibleTime(3000);
    t.setDelayTime(200);
    // Setters alone never build a window; only Create does.
    EXPECT_EQ(t.tipWindow(), nullptr);
    ASSERT_TRUE(t.Create(&tool));
    Tip *w = t.tipWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowStyle(), 67u);
    EXPECT_TRUE(w->isBalloon());
    EXPECT_EQ(w->toolFlags(), 19u);
    EXPECT_EQ(w->tipText(), "Klik & simpan");
    EXPECT_EQ(w->titleIcon(), 2);
    EXPECT_EQ(w->title(), "Perhatian");
    EXPECT_EQ(w->textColor(), std::optional<std::uint32_t>(0x0000FF));
    EXPECT_EQ(w->backColor(), std::optional<std::uint32_t>(0xC0FFFF));
    EXPECT_EQ(w->delayTime(Tip::AutoPop), 3000);
    EXPECT_EQ(w->delayTime(Tip::Initial), 200);
}

// One row of the style table: the Style and Centered inputs, and the windowStyle and toolFlags the
// window must then report.
struct StyleCase {
    const char *name;
    int style;
    bool centred;
    std::uint32_t windowStyle, flags;
};

class ToolTipStyleTest : public ::testing::TestWithParam<StyleCase> {};

// Style alone picks the window style and centring alone picks the tool flags, independently of
// each other; for example, style 1 uncentred gives 67 and 17.
TEST_P(ToolTipStyleTest, StyleAndCentringPickWindowStyleAndToolFlags)
{
    const StyleCase &c = GetParam();
    QPushButton tool("x");
    cls_ToolTip t;
    t.setStyle(c.style);
    t.setCentered(c.centred);
    ASSERT_TRUE(t.Create(&tool));
    EXPECT_EQ(t.tipWindow()->windowStyle(), c.windowStyle);
    EXPECT_EQ(t.tipWindow()->toolFlags(), c.flags);
}

// The last row shows style 2 ending up the same as style 0, with plain window style 3.
INSTANTIATE_TEST_SUITE_P(Styles, ToolTipStyleTest,
    ::testing::Values(StyleCase{"Plain", 0, false, 3, 17},
                      StyleCase{"PlainCentred", 0, true, 3, 19},
                      StyleCase{"Balloon", 1, false, 67, 17},
                      StyleCase{"BalloonCentred", 1, true, 67, 19},
                      StyleCase{"OtherValueIsPlain", 2, false, 3, 17}),
    [](const auto &info) { return std::string(info.param.name); });

// afterCreate decides whether icon and title are set before or after Create. wantIcon and
// wantTitle are what the window must show, which can differ from what the object keeps.
struct TitleCase {
    const char *name;
    bool afterCreate; // icon and title set after Create, else before
    int icon;
    const char *title;
    int wantIcon;
    const char *wantTitle;
};

class ToolTipTitleTest : public ::testing::TestWithParam<TitleCase> {};

// Whatever reaches the window, the object's own Title and Icon read back exactly what was set.
TEST_P(ToolTipTitleTest, WhatTitleReachesTheWindow)
{
    const TitleCase &c = GetParam();
    QPushButton tool("x");
    cls_ToolTip t;
    if (!c.afterCreate) {
        t.setIcon(c.icon);
        t.setTitle(c.title);
    }
    ASSERT_TRUE(t.Create(&tool));
    if (c.afterCreate) {
        t.setIcon(c.icon);
        t.setTitle(c.title);
    }
    EXPECT_EQ(t.tipWindow()->titleIcon(), c.wantIcon);
    EXPECT_EQ(t.tipWindow()->title(), c.wantTitle);
    EXPECT_EQ(t.Title(), c.title);
    EXPECT_EQ(t.Icon(), c.icon);
}

// Before Create, icon and title pass through as given. After Create they reach the window only
// together: an icon of 0 with a title leaves the window's title empty, and an icon with an empty
// title leaves the window's icon at 0. Only AfterBoth, with both non-empty, sends them.
INSTANTIATE_TEST_SUITE_P(Titles, ToolTipTitleTest,
    ::testing::Values(TitleCase{"BeforeNoIcon", false, 0, "Judul", 0, "Judul"},
                      TitleCase{"BeforeIconNoTitle", false, 1, "", 1, ""},
                      TitleCase{"BeforeBoth", false, 3, "Kesalahan", 3, "Kesalahan"},
                      TitleCase{"AfterNoIcon", true, 0, "Judul", 0, ""},
                      TitleCase{"AfterIconNoTitle", true, 1, "", 0, ""},
                      TitleCase{"AfterBoth", true, 1, "Info", 1, "Info"}),
    [](const auto &info) { return std::string(info.param.name); });

// Colours and text set after Create go to the existing window at once, even a colour of 0, which
// Create itself would skip. Style, centring and times only reach a window built by the next
// Create.
TEST(ToolTipTest, ColoursAndTextAfterCreateAreSentAtOnceTimesAndStyleWaitForTheNext)
{
    QPushButton tool("x");
    cls_ToolTip t;
    t.setTipText("lama");
    ASSERT_TRUE(t.Create(&tool));
    Tip *w = t.tipWindow();
    t.setForeColor(0); // black is sent when set later
    t.setBackColor(0x00FF00);
    t.setTipText("baru");
    EXPECT_EQ(w->textColor(), std::optional<std::uint32_t>(0));
    EXPECT_EQ(w->backColor(), std::optional<std::uint32_t>(0x00FF00));
    EXPECT_EQ(w->tipText(), "baru");

    t.setStyle(1);
    t.setCentered(true);
    t.setVisibleTime(100);
    t.setDelayTime(50);
    EXPECT_FALSE(w->isBalloon());
    EXPECT_EQ(w->toolFlags(), 17u);
    EXPECT_EQ(w->delayTime(Tip::AutoPop), 5000);
    EXPECT_EQ(w->delayTime(Tip::Initial), 500);

    // The next Create replaces the window and applies them.
    QPointer<Tip> old(w);
    // Create on an object that already has a window deletes that window, which the QPointer then
    // reports as null.
    ASSERT_TRUE(t.Create(&tool));
    EXPECT_TRUE(old.isNull());
    w = t.tipWindow();
    EXPECT_TRUE(w->isBalloon());
    EXPECT_EQ(w->toolFlags(), 19u);
    EXPECT_EQ(w->delayTime(Tip::AutoPop), 100);
    EXPECT_EQ(w->delayTime(Tip::Initial), 50);
    EXPECT_EQ(w->tipText(), "baru");
    EXPECT_FALSE(w->textColor().has_value()); // 0 again, not sent by Create
}

// Destroy deletes the window and clears tipWindow(). Setters called meanwhile only update the
// object, and the following Create applies them all, including the non-zero colours, icon and
// title.
TEST(ToolTipTest, DestroyRemovesTheWindowAndLaterSettingsWaitForCreate)
{
    QPushButton tool("x");
    cls_ToolTip t;
    ASSERT_TRUE(t.Create(&tool));
    QPointer<Tip> w(t.tipWindow());
    t.Destroy();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(t.tipWindow(), nullptr);
    t.setForeColor(0x123456);
    t.setBackColor(0x654321);
    t.setIcon(1);
    t.setTitle("Judul");
    t.setTipText("Teks");
    EXPECT_EQ(t.ForeColor(), 0x123456u);
    EXPECT_EQ(t.TipText(), "Teks");
    t.Destroy(); // twice is harmless

    ASSERT_TRUE(t.Create(&tool));
    Tip *again = t.tipWindow();
    EXPECT_EQ(again->textColor(), std::optional<std::uint32_t>(0x123456));
    EXPECT_EQ(again->backColor(), std::optional<std::uint32_t>(0x654321));
    EXPECT_EQ(again->title(), "Judul");
    EXPECT_EQ(again->titleIcon(), 1);
    EXPECT_EQ(again->tipText(), "Teks");
}

// A null tool makes Create fail and leaves tipWindow() empty.
TEST(ToolTipTest, NoToolMakesNoWindow)
{
    cls_ToolTip t;
    EXPECT_FALSE(t.Create(nullptr));
    EXPECT_EQ(t.tipWindow(), nullptr);
}

// After the tool is deleted, the window's tool() reads null, and the object's setters keep
// working.
TEST(ToolTipTest, ToolDyingFirstIsSafe)
{
    auto tool = std::make_unique<QPushButton>("x");
    cls_ToolTip t;
    ASSERT_TRUE(t.Create(tool.get()));
    tool.reset();
    EXPECT_EQ(t.tipWindow()->tool(), nullptr);
    t.setTipText("tetap");
    EXPECT_EQ(t.TipText(), "tetap");
}

// Two objects never share a window, and each window keeps its own text.
TEST(ToolTipTest, EachToolHasItsOwnWindow)
{
    QPushButton a("a"), b("b");
    cls_ToolTip ta, tb;
    ta.setTipText("Simpan data");
    tb.setTipText("Tutup jendela");
    ASSERT_TRUE(ta.Create(&a));
    ASSERT_TRUE(tb.Create(&b));
    EXPECT_NE(ta.tipWindow(), tb.tipWindow());
    EXPECT_EQ(ta.tipWindow()->tipText(), "Simpan data");
    EXPECT_EQ(tb.tipWindow()->tipText(), "Tutup jendela");
}

// The 20 ms delay makes the show observable. The 60 s visible time keeps the hide timer from
// firing during the test, so only the click can hide the tip.
TEST(ToolTipTest, RestingOnTheToolShowsTheTipForItsTime)
{
    QPushButton tool("Simpan");
    tool.setGeometry(100, 100, 80, 24);
    tool.show();
    cls_ToolTip t;
    t.setTipText("Simpan usulan");
    t.setDelayTime(20);
    t.setVisibleTime(60000);
    ASSERT_TRUE(t.Create(&tool));
    Tip *w = t.tipWindow();
    enter(&tool);
    EXPECT_FALSE(w->isVisible()); // not before the delay
    ASSERT_TRUE(waitFor([&] { return w->isVisible(); }));
    EXPECT_GT(w->width(), 0);

    // A click on the tool hides it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), tool.mapToGlobal(QPointF(3, 3)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&tool, &press);
    EXPECT_FALSE(w->isVisible());
    // It comes back only after the pointer has left the tool and come back.
    enter(&tool);
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
    // A Leave on the tool re-arms the tip, so the next enter starts the delay again.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&tool, &leave);
    enter(&tool);
    EXPECT_TRUE(waitFor([&] { return w->isVisible(); }));
}

// A visible time of 30 ms lets the hide timer fire inside waitFor. The second half rebuilds the
// window with 60 s, so that only the Leave can hide it.
TEST(ToolTipTest, TheTipHidesAfterItsVisibleTimeAndOnLeaving)
{
    QPushButton tool("Simpan");
    tool.show();
    cls_ToolTip t;
    t.setTipText("Simpan usulan");
    t.setDelayTime(0);
    t.setVisibleTime(30);
    ASSERT_TRUE(t.Create(&tool));
    Tip *w = t.tipWindow();
    enter(&tool);
    ASSERT_TRUE(waitFor([&] { return w->isVisible(); }));
    EXPECT_TRUE(waitFor([&] { return !w->isVisible(); }));

    // setVisibleTime after Create only reaches a new window, so Create is called again before the
    // next enter.
    t.setVisibleTime(60000);
    ASSERT_TRUE(t.Create(&tool));
    w = t.tipWindow();
    enter(&tool);
    ASSERT_TRUE(waitFor([&] { return w->isVisible(); }));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&tool, &leave);
    // Leave hides the tip synchronously, with no wait.
    EXPECT_FALSE(w->isVisible());
}

// The tool sits at (100, 40) inside a form placed on screen, so its screen position depends on the
// form. The checks therefore compare against mapToGlobal rather than fixed numbers.
TEST(ToolTipTest, CentredTipSitsBelowTheMiddleOfTheTool)
{
    QWidget form;
    form.setGeometry(50, 50, 300, 200);
    auto *tool = new QPushButton("Simpan", &form);
    tool->setGeometry(100, 40, 80, 24);
    form.show();
    cls_ToolTip t;
    t.setCentered(true);
    t.setTipText("Simpan usulan");
    ASSERT_TRUE(t.Create(tool));
    Tip *w = t.tipWindow();
    // popup() shows the tip directly, without the enter and delay steps.
    w->popup();
    // (40, 24) is the middle of the bottom edge of the 80 x 24 tool.
    const QPoint bottomMiddle = tool->mapToGlobal(QPoint(40, 24));
    EXPECT_EQ(w->y(), bottomMiddle.y());
    // Allows 1 pixel because width() / 2 rounds down when the width is odd.
    EXPECT_LE(std::abs(w->x() + w->width() / 2 - bottomMiddle.x()), 1);
}


// The text of a tip, read from its painted pixels, against the background
// around it.
struct InkCase {
    const char *name;
    int style;
    bool centred;
    int icon;
    const char *title;
    std::uint32_t fore, back; // 0: the system's colour
    QRgb wantInk;             // the text's colour when one is given, else 0
    QRgb wantBack;            // the background's when one is given, else 0
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const InkCase &c, std::ostream *os)
{
    *os << c.name;
}

class ToolTipInkTest : public ::testing::TestWithParam<InkCase> {};

// Paints the tip off screen with grab and samples the background from the bottom margin. It then
// scans the text's line for the pixel farthest from that background.
TEST_P(ToolTipInkTest, TheTextShowsInAColourOtherThanItsBackground)
{
    const InkCase &c = GetParam();
    QPushButton tool("x");
    cls_ToolTip t;
    t.setStyle(c.style);
    t.setCentered(c.centred);
    t.setIcon(c.icon);
    t.setTitle(QString::fromUtf8(c.title));
    t.setForeColor(c.fore);
    t.setBackColor(c.back);
    t.setTipText(QStringLiteral("HIMBAUAN"));
    ASSERT_TRUE(t.Create(&tool));
    Tip *w = t.tipWindow();
    // grab paints at the widget's current size, so the widget is first given its preferred size.
    w->resize(w->sizeHint());
    // Converted to RGB32 so that pixel() returns plain colours comparable with the qRgb
    // expectations.
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The device pixel ratio maps widget coordinates to image pixels on scaled screens, so every
    // coordinate below is multiplied by it.
    const qreal ratio = image.devicePixelRatio();
    // Below the text, in the margin of the body.
    const QRgb back = image.pixel(int(image.width() / 2), int((w->height() - 4) * ratio));
    // The background is only checked when a colour was given; 0 leaves the system's colour, which
    // the test cannot know.
    if (c.back != 0) {
        EXPECT_EQ(back, c.wantBack);
    }
    // The text is the last row of the body: its line above the margin.
    const int lineHeight = QFontMetrics(w->font()).height();
    // Balloons keep a wider margin round the body than plain tips: 10 pixels against 4.
    const int margin = c.style == 1 ? 10 : 4;
    // The last pixel row above the margin; the text line is taken as the lineHeight rows above it.
    const int bottom = w->height() - margin - 1;
    int strongest = 0;
    bool inkFound = false;
    // Inside the frame: its line is no text.
    for (int y = int((bottom - lineHeight) * ratio); y < int(bottom * ratio); ++y) {
        for (int x = int(margin * ratio); x < int((w->width() - margin) * ratio); ++x) {
            const QRgb px = image.pixel(x, y);
            strongest = std::max(strongest, ravo::testing::colourDistance(px, back));
            // A distance under 30 counts as a match, so a near shade of the wanted ink is enough.
            if (c.wantInk != 0 && ravo::testing::colourDistance(px, c.wantInk) < 30)
                inkFound = true;
        }
    }
    // Black on the pale yellow of a tip differs by about 600; 300 is what a
    // reader can still tell apart at a glance.
    EXPECT_GE(strongest, 300);
    if (c.wantInk != 0) {
        EXPECT_TRUE(inkFound);
    }
}

// The first four rows keep the system colours and check only contrast. The coloured rows pass each
// colour as a 0xBBGGRR value, so the expected qRgb has red and blue swapped; for example, 0x402000
// becomes qRgb(0x00, 0x20, 0x40).
INSTANTIATE_TEST_SUITE_P(Styles, ToolTipInkTest,
    ::testing::Values(InkCase{"Plain", 0, false, 0, "", 0, 0, 0, 0},
                      InkCase{"PlainCentred", 0, true, 0, "", 0, 0, 0, 0},
                      InkCase{"Balloon", 1, false, 0, "", 0, 0, 0, 0},
                      InkCase{"BalloonWithTitle", 1, true, 1, "Perhatian", 0, 0, 0, 0},
                      // 0xC00000 is blue, 0xC0FFFF light yellow (red in the lowest byte).
                      InkCase{"PlainInItsColours", 0, false, 0, "", 0xC00000, 0xC0FFFF, qRgb(0, 0, 0xC0),
                              qRgb(0xFF, 0xFF, 0xC0)},
                      InkCase{"BalloonInItsColours", 1, false, 2, "Judul", 0x000080, 0xF0F0F0, qRgb(0x80, 0, 0),
                              qRgb(0xF0, 0xF0, 0xF0)},
                      InkCase{"BalloonLightOnDark", 1, true, 0, "", 0xFFFFFF, 0x402000, qRgb(0xFF, 0xFF, 0xFF),
                              qRgb(0x00, 0x20, 0x40)}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
