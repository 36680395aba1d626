#pragma once
// A child list of two rows in its window, as a keyboard user finds it: the
// window shown and active, the list's page turned to with Ctrl+PageDown.

#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard3.h"
#include "app/proposals/frmwizard4.h"
#include "app/shell/childlist.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/editfixture.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <array>
#include <memory>
#include <ostream>
#include <string>

namespace ravo::testing {

struct ListCase {
    const char *window;
    const char *list;
    const char *table;
    const char *key;
};

inline void PrintTo(const ListCase &c, std::ostream *os)
{
    *os << c.window << "." << c.list;
}

class ChildListTest : public EditTest {
protected:
    void TearDown() override
    {
        other_.reset();
        first_.reset();
        EditTest::TearDown();
    }

    // Presses Tab until the control has the focus, as a keyboard user gets there.
    static ::testing::AssertionResult tabTo(QWidget *control)
    {
        for (int i = 0; i < 400 && QApplication::focusWidget() != control; ++i) {
            QWidget *at = QApplication::focusWidget();
            if (!at)
                return ::testing::AssertionFailure() << "no focus";
            QTest::keyClick(at, Qt::Key_Tab);
        }
        if (QApplication::focusWidget() != control)
            return ::testing::AssertionFailure() << "Tab never reaches " << control->objectName().toStdString();
        return ::testing::AssertionSuccess();
    }

    // On the list's toolbar: the arrow keys to "Hapus Data", the space bar,
    // the question answered "Ya".
    static void deleteFromToolbar(ChildList *member)
    {
        Toolbar *bar = member->toolbar();
        ASSERT_EQ(QApplication::focusWidget(), bar);
        for (int i = 0; i < 3 && bar->currentButton() != kHapusButton; ++i)
            pressKey(Qt::Key_Right);
        ASSERT_EQ(bar->currentButton(), kHapusButton);
        testhooks::answerMsgBoxes({vbYes, vbOK});
        pressKey(Qt::Key_Space);
    }

    // Shift+Tab from the toolbar back into the refreshed list: its first row
    // marked, none chosen.
    static void expectBackUnchosen(QTreeWidget *list)
    {
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
        EXPECT_TRUE(list->selectedItems().isEmpty());
    }

    // The proposal 40001 with the rows 50000 and 50001 in c's table (their
    // column named texts[0] holding texts[1] and texts[2], where given), and
    // c's window shown on the list's page; the focus is where the window
    // puts it.
    void showList(const ListCase &c, ChildList **member, std::array<const char *, 3> texts = {})
    {
        fullProposal();
        const std::string column = texts[0] ? std::string(", ") + texts[0] : std::string();
        for (int i = 0; i < 2; ++i) {
            const std::string text = texts[0] ? std::string(", '") + texts[1 + i] + "'" : std::string();
            sql(std::string("INSERT INTO ") + c.table + " (" + c.key + ", IDUsulan" + column + ") VALUES (" +
                std::to_string(50000 + i) + ", 40001" + text + ")");
        }
        // Step I holds the proposal's key for the later steps.
        first_ = std::make_unique<frmWizard2>();
        first_->txt(0)->setText(QStringLiteral("40001"));
        const QString name = QString::fromUtf8(c.window);
        if (name == QLatin1String("frmEdit")) {
            other_ = open();
            ASSERT_TRUE(other_);
        }
        else if (name == QLatin1String("frmWizard3"))
            other_ = std::make_unique<frmWizard3>();
        else if (name == QLatin1String("frmWizard4"))
            other_ = std::make_unique<frmWizard4>();
        QWidget *window = other_ ? other_.get() : first_.get();
        *member = window->findChild<ChildList *>(QString::fromUtf8(c.list));
        ASSERT_NE(*member, nullptr);
        // The wizard's lists are filled by their refresh, the edit form's at load.
        if (name != QLatin1String("frmEdit"))
            (*member)->refresh();
        QTreeWidget *list = (*member)->list();
        ASSERT_EQ(list->topLevelItemCount(), 2);
        showActive(window);
        for (int i = 0; i < 8 && !list->isVisible(); ++i)
            pressKey(Qt::Key_PageDown, Qt::ControlModifier);
        ASSERT_TRUE(list->isVisible());
    }

private:
    std::unique_ptr<frmWizard2> first_;
    std::unique_ptr<QWidget> other_;
};

} // namespace ravo::testing
