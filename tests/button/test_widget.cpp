#include "button/glintel_widget.h"
#include "fixture.h"
#include "platform/gdi/region.h"

#include <QApplication>
#include <QPainter>

using namespace glintel;
using namespace glintel::test;

namespace {

// A window painted red left of x = 30 and blue from there on.
class SplitWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(0, 0, 30, height(), QColor(255, 0, 0));
        painter.fillRect(30, 0, width() - 30, height(), QColor(0, 0, 255));
    }
};

// A new button on a split window, shown once a test has set it up.
class Widget : public ::testing::Test {
protected:
    Widget()
    {
        window.resize(120, 60);
        button->control().setFaceFactory(fixedFace());
        button->control().InitNew();
    }
    void show(const QRect &geometry)
    {
        button->setGeometry(geometry);
        window.show();
        QApplication::processEvents();
    }

    TestHost host;
    SplitWindow window;
    GlintelWidget *button = new GlintelWidget(&host, &window);
};

} // namespace

TEST_F(Widget, ShowsTheImageAndTakesTheOutline)
{
    button->control().setButtonType(OvalFlat);
    show(QRect(10, 5, 80, 25));
    EXPECT_EQ(button->control().ButtonWidth(), 80);
    EXPECT_EQ(button->control().ButtonHeight(), 25);
    EXPECT_EQ(button->mask(), gdi::ellipseRegion(80, 25));
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(gdi::fromQRgb(shown.pixel(40, 12)), button->control().pixel(40, 12));

    button->control().setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(Widget, TransparentStyleTakesThePixelsUnderIt)
{
    button->control().setCaption("");
    button->control().setButtonType(Transparent);
    show(QRect(10, 5, 40, 20));
    const Glintel &b = button->control();
    ASSERT_TRUE(b.hasBackBuffer());
    ASSERT_EQ(b.backBuffer().size(), QSize(40, 20));
    // The parent's x = 30 lies at the button's x = 20.
    EXPECT_EQ(b.pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(b.pixel(19, 10), 0x0000FFu);
    EXPECT_EQ(b.pixel(20, 10), 0xFF0000u);
    EXPECT_EQ(b.pixel(39, 19), 0xFF0000u);
    EXPECT_EQ(button->geometry(), QRect(10, 5, 40, 20)); // the height never changed

    // Wider after a resize: the buffer follows at the next capture.
    button->resize(60, 20);
    button->control().Refresh();
    EXPECT_EQ(b.backBuffer().size(), QSize(60, 20));
    EXPECT_EQ(b.pixel(59, 10), 0xFF0000u);
}
