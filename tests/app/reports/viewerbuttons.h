#pragma once
// The report viewer's toolbar as the user works it: a button clicked, found
// by its action's name.

#include "tests/support/mouse.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace ravo::testing {

inline void clickTool(QWidget *viewer, const char *actionName)
{
    auto *action = viewer->findChild<QAction *>(QString::fromUtf8(actionName));
    ASSERT_NE(action, nullptr) << actionName;
    auto *toolbar = viewer->findChild<QToolBar *>();
    ASSERT_NE(toolbar, nullptr);
    QWidget *button = toolbar->widgetForAction(action);
    ASSERT_NE(button, nullptr) << actionName;
    click(button);
}

} // namespace ravo::testing
