#pragma once
// An active window as the entry windows are (a style sheet on the dialog),
// with an amount box of fourteen characters showing "0" and focused, a plain
// box after it and a multi-line box; the regional settings pinned to C
// (en-US) around each test.

#include "app/shell/amountbox.h"
#include "app/shell/textbox.h"
#include "app/shell/validasi.h"

#include <QDialog>
#include <QTest>

#include <clocale>
#include <gtest/gtest.h>

namespace ravo::testing {

class BoxWindowTest : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_NUMERIC, "C"); }
    void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};

struct BoxWindow {
    QDialog dialog;
    TextBox *amount = new TextBox(&dialog);
    TextBox *plain = new TextBox(&dialog);
    MultiLineBox *multi = new MultiLineBox(&dialog);

    BoxWindow()
    {
        dialog.setStyleSheet(QStringLiteral("QDialog { background: #FFFFFF; }"));
        dialog.resize(400, 300);
        amount->setGeometry(10, 10, 200, 24);
        plain->setGeometry(10, 40, 200, 24);
        multi->setGeometry(10, 70, 300, 120);
        useAmountRule(amount, 14);
        amount->setText(QStringLiteral("0"));
        useFocusColours(multi, false);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        amount->setFocus(Qt::OtherFocusReason);
    }
};

} // namespace ravo::testing
