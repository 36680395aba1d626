#pragma once
// The wizard's chain of windows as the tests drive it: the modal order, the
// message boxes shown, typing and choosing as the user does.

#include "app/proposals/frmwizard2.h"
#include "app/shell/testhooks.h"
#include "tests/app/proposals/entryfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <string>
#include <utility>
#include <vector>

namespace ravo::testing {

inline std::vector<std::pair<QString, bool>> modalLog()
{
    std::vector<std::pair<QString, bool>> out;
    for (const auto &m : testhooks::modals())
        out.emplace_back(m.objectName, m.driven);
    return out;
}

struct Box {
    QString prompt;
    int style;
    QString title;
};

inline std::vector<Box> boxes()
{
    std::vector<Box> out;
    for (const auto &m : testhooks::msgBoxes())
        out.push_back({m.prompt, m.style, m.title});
    return out;
}

inline void type(QWidget *box, const QString &text)
{
    for (QChar c : text) {
        const int key = c.isDigit() ? Qt::Key_0 + (c.unicode() - '0') : c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

class WizardTest : public EntryTest {
protected:
    // Step I filled in completely, as the user would.
    static void fillStepI(frmWizard2 &w)
    {
        w.txt(1)->setText(QStringLiteral("Pembangunan Jalan"));
        w.txt(2)->setText(QStringLiteral("Road Building"));
        choose(w.cboBentukKegiatan(), 1); // "Bantuan Teknik", key 2
        choose(w.cboJenis(), 0);          // "Hibah"
        w.txt(8)->setText(QStringLiteral("24"));
        w.txt(9)->setText(QStringLiteral("2011"));
    }

    std::string proposal(const std::string &id)
    {
        const auto r = rows("SELECT * FROM tUsulan WHERE IDUsulan = " + id);
        return r.empty() ? std::string() : r.front();
    }
};

} // namespace ravo::testing
