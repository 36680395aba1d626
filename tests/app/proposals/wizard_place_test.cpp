// Each window of the wizard's chain opens exactly over the one that opened
// it, so only the current one shows.

#include "app/proposals/frmwizard1.h"
#include "app/proposals/frmwizard3.h"
#include "app/proposals/frmwizard4.h"
#include "app/proposals/frmwizard5.h"
#include "app/shell/windows.h"
#include "tests/app/proposals/wizardfixture.h"

#include <QGuiApplication>
#include <QScreen>

#include <map>

namespace ravo::testing {
namespace {

// The first window placed well inside the screen, and half past its lower
// right corner (the dialogs' own placement would pull the next one back).
TEST_F(WizardTest, EachStepOpensExactlyOverItsOpener)
{
    registerInstitution("BUMN", "PT Pos Indonesia");
    struct Start {
        const char *name;
        bool pastTheCorner;
    };
    for (const Start &start : {Start{"inside", false}, Start{"past the corner", true}}) {
        std::map<QString, std::pair<QRect, QRect>> placed; // window: its frame, its opener's
        auto record = [&placed](QWidget *w) {
            placed[w->objectName()] = {w->frameGeometry(),
                                       w->parentWidget() ? w->parentWidget()->frameGeometry() : QRect()};
        };
        QPoint first;
        testhooks::onModal(QStringLiteral("frmWizard1"), [&](QWidget *w) {
            const QRect screen = w->screen()->availableGeometry();
            first = start.pastTheCorner ? screen.bottomRight() - QPoint(w->width() / 2, w->height() / 2)
                                        : screen.topLeft() + QPoint(40, 60);
            w->move(first);
            record(w);
            static_cast<frmWizard1 *>(w)->cmd_Man_Click(0);
        });
        testhooks::onModal(QStringLiteral("frmWizard2"), [&](QWidget *w) {
            record(w);
            auto *step = static_cast<frmWizard2 *>(w);
            fillStepI(*step);
            step->cmd_Man_Click(1);
        });
        for (const char *name : {"frmWizard3", "frmWizard4", "frmWizard5"})
            testhooks::onModal(QString::fromUtf8(name), [&](QWidget *w) {
                record(w);
                static_cast<WizardStep *>(w)->cmd_Man_Click(1);
            });
        testhooks::onModal(QStringLiteral("frmWizard6"), [&](QWidget *w) {
            record(w);
            static_cast<frmWizard6 *>(w)->cmd_Man_Click(2);
        });
        // Step I's save, then what the later steps' saves of empty boxes say.
        testhooks::answerMsgBoxes({vbOK, vbOK, vbOK, vbOK});
        showWindowModal(QStringLiteral("frmWizard1"), nullptr);

        ASSERT_EQ(placed.size(), 6u) << start.name;
        const QRect frame = placed[QStringLiteral("frmWizard1")].first;
        EXPECT_EQ(frame.topLeft(), first) << start.name;
        for (const char *name : {"frmWizard2", "frmWizard3", "frmWizard4", "frmWizard5", "frmWizard6"}) {
            const auto &[own, opener] = placed[QString::fromUtf8(name)];
            EXPECT_EQ(own, opener) << start.name << " " << name;
            EXPECT_EQ(own, frame) << start.name << " " << name;
        }
    }
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();
}

} // namespace
} // namespace ravo::testing
