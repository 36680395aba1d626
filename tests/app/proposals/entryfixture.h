#pragma once
// The program's folder of ProgramTest with every entry window registered, a
// fresh entry state, and an institution registered when the test asks.

#include "app/details/details.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/proposals.h"
#include "app/shell/childlist.h"
#include "app/shell/entrystate.h"
#include "app/shell/toolbar.h"
#include "tests/app/shell/programfixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <string>
#include <tuple>
#include <vector>

namespace ravo::testing {

// A click on a child list's toolbar button as the user makes it, the button
// found by its place and told by its tooltip, as the design lays them out:
// 1 "Tambah Data", 2 a separator, 3 "Hapus Data", 4 "Keluar".
inline void press(ChildList *list, int position, const char *toolTip)
{
    ASSERT_NE(list->toolbar()->button(position), nullptr) << position;
    ASSERT_EQ(list->toolbar()->button(position)->toolTip(), QString::fromUtf8(toolTip)) << position;
    QToolButton *button = list->toolbar()->buttonWidget(position);
    ASSERT_NE(button, nullptr) << position;
    ravo::testing::click(button);
}

// A double-click on a child list's row as the user makes it, the list first
// brought into view: its window shown, its page turned to.
inline void doubleClick(ChildList *list, int row)
{
    QTreeWidget *tree = list->list();
    for (QWidget *w = tree; w->parentWidget(); w = w->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget());
            tabs && tabs->indexOf(w) >= 0)
            tabs->setCurrentWidget(w);
    }
    tree->window()->show();
    ASSERT_TRUE(tree->isVisible());
    QTreeWidgetItem *item = tree->topLevelItem(row);
    ASSERT_NE(item, nullptr) << row;
    // Through the window, so that Qt itself makes the second press a double-click.
    QWidget *window = tree->window();
    const QPoint at = tree->viewport()->mapTo(window, tree->visualItemRect(item).center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// A window shown and made active, as the user finds it.
inline void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// Keys as the user presses them, to the control that has the focus.
inline void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

inline void typeIn(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, text);
}

class EntryTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registerProposalWindows();
        registerDetailWindows();
        resetEntryState();
    }
    void TearDown() override
    {
        resetEntryState();
        ProgramTest::TearDown();
    }

    void expectNoProblems()
    {
        EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join('\n').toStdString();
    }

    // The registration row as the registration window stores it: kind, name
    // or province, district or one blank.
    void registerInstitution(const std::string &kind, const std::string &name, const std::string &district = " ")
    {
        sql("INSERT INTO zCekInstansi (TipeInstansi, Instansi1, Instansi2) VALUES ('" + kind + "', '" + name + "', '" +
            district + "')");
    }

    // A proposal of key 40000 open in step I as its first save leaves it: the
    // row, its key in txt(0), the entry state on it, agencies to be added.
    void openProposal(frmWizard2 &w)
    {
        sql("INSERT INTO tUsulan (IDUsulan, JudulID) VALUES (40000, 'Usulan')");
        w.txt(0)->setText(QStringLiteral("40000"));
        entryState().UsulanBaru = false;
        entryState().IDUsulanAktif = 40000;
        w.agencies()->setAddEnabled(true);
    }

    // "Hapus Data" on a child list showing one row of the proposal owner, key
    // 70000 (4464 in sixteen bits): declined, the row stays and the list is
    // reloaded all the same; confirmed, that row alone goes, a row of another
    // proposal stays; the last row gone, the list and its button are off.
    void expectDeleteDeclinedThenConfirmed(ChildList *list, const std::string &table, const std::string &key,
                                           int owner)
    {
        auto insert = [&](int id, int proposal) {
            sql("INSERT INTO " + table + " (" + key + ", IDUsulan) VALUES (" + std::to_string(id) + ", " +
                std::to_string(proposal) + ")");
        };
        auto select = [&](const char *id) {
            const auto found = list->list()->findItems(QString::fromUtf8(id), Qt::MatchExactly, 0);
            ASSERT_EQ(found.size(), 1) << id;
            list->list()->setCurrentItem(found.front());
        };
        const auto stored = [&] { return rows("SELECT " + key + " FROM " + table + " ORDER BY " + key); };
        const std::size_t before = testhooks::msgBoxes().size();
        insert(70000, owner);
        insert(70001, 39999);
        list->refresh();
        ASSERT_EQ(list->list()->topLevelItemCount(), 1);
        insert(70002, owner); // written elsewhere, not listed yet

        select("70000");
        testhooks::answerMsgBoxes({vbNo});
        press(list, 3, "Hapus Data");
        EXPECT_EQ(stored(), (std::vector<std::string>{"70000", "70001", "70002"}));
        EXPECT_EQ(list->list()->topLevelItemCount(), 2);

        select("70000");
        testhooks::answerMsgBoxes({vbYes, vbOK});
        press(list, 3, "Hapus Data");
        EXPECT_EQ(stored(), (std::vector<std::string>{"70001", "70002"}));
        ASSERT_EQ(list->list()->topLevelItemCount(), 1);
        EXPECT_EQ(list->list()->topLevelItem(0)->text(0), "70002");
        EXPECT_TRUE(list->list()->isEnabled());
        EXPECT_TRUE(list->toolbar()->buttonEnabled(3));

        select("70002");
        testhooks::answerMsgBoxes({vbYes, vbOK});
        press(list, 3, "Hapus Data");
        EXPECT_EQ(stored(), (std::vector<std::string>{"70001"}));
        EXPECT_EQ(list->list()->topLevelItemCount(), 0);
        EXPECT_FALSE(list->list()->isEnabled());
        EXPECT_FALSE(list->toolbar()->buttonEnabled(3));

        const QString ask = QStringLiteral("Perhatian.\nApakah Anda yakin untuk menghapus data ini?");
        const QString done = QStringLiteral("Data telah berhasil dihapus.");
        const std::vector<std::tuple<QString, int, QString>> expected = {
            {ask, 36, "RAVO"}, {ask, 36, "RAVO"}, {done, 64, "RAVO"}, {ask, 36, "RAVO"}, {done, 64, "RAVO"}};
        std::vector<std::tuple<QString, int, QString>> shown;
        for (std::size_t i = before; i < testhooks::msgBoxes().size(); ++i) {
            const auto &m = testhooks::msgBoxes()[i];
            shown.emplace_back(m.prompt, m.style, m.title);
        }
        EXPECT_EQ(shown, expected);
    }
};

} // namespace ravo::testing
