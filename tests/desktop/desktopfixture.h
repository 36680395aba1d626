#pragma once
// A fixture run against real windows under a window manager: skipped where
// there is no X server; the seams' scripted boxes and modal windows are off,
// so that real boxes and real modal loops are shown.

#include "app/shell/testhooks.h"
#include "tests/desktop/x11window.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace ravo::testing {

inline bool onX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

template <class Base>
class OnTheDesktop : public Base {
protected:
    void SetUp() override
    {
        if (!onX())
            GTEST_SKIP() << "needs an X server (scripts/desktop-tests)";
        ASSERT_TRUE(windowManagerRuns()) << "no window manager runs on the display";
        Base::SetUp();
        testhooks::end();
    }
    void TearDown() override
    {
        if (!onX())
            return;
        testhooks::begin();
        Base::TearDown();
    }
};

} // namespace ravo::testing
