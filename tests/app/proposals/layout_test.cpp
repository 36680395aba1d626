// The entry windows as the user sees them: no caption is cut off, and the
// tab order follows the design's.

#include "app/details/frminstansipelaksana.h"
#include "app/proposals/frmwizard1.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard3.h"
#include "tests/app/proposals/entryfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <memory>

namespace ravo::testing {
namespace {

class LayoutTest : public EntryTest {};

// Labels whose text does not fit their place, by name.
QStringList clipped(QWidget *window)
{
    QStringList out;
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        const QSize need = l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width())) : l->sizeHint();
        if (need.width() > l->width() || need.height() > l->height())
            out << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                       .arg(l->objectName(), l->text())
                       .arg(need.width())
                       .arg(need.height())
                       .arg(l->width())
                       .arg(l->height());
    }
    return out;
}

TEST_F(LayoutTest, NoCaptionOfTheEntryWindowsIsCutOff)
{
    registerInstitution("PEMDA", "Daerah Istimewa Yogyakarta", "Kabupaten Gunungkidul");
    frmWizard2 step1;
    step1.txt(0)->setText(QStringLiteral("1"));
    sql("INSERT INTO tUsulan (IDUsulan) VALUES (1)");
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<frmWizard1>());
    windows.push_back(std::make_unique<frmWizard3>());
    windows.push_back(std::make_unique<frmWizard6>());
    {
        FlagScope adding(entryState().TambahInstansiPelaksana);
        windows.push_back(std::make_unique<frmInstansiPelaksana>());
    }
    windows.push_back(nullptr);
    for (const auto &w : windows) {
        QWidget *window = w ? w.get() : &step1;
        const QStringList cut = clipped(window);
        EXPECT_TRUE(cut.isEmpty()) << window->objectName().toStdString() << ": " << cut.join("; ").toStdString();
    }
}

TEST_F(LayoutTest, StepITabOrderFollowsTheDesign)
{
    frmWizard2 w;
    const std::vector<QWidget *> order = {w.txt(1), w.txt(2), w.cboBentukKegiatan(), w.cboJenis(), w.txt(8), w.txt(9)};
    // Where each comes in the window's focus chain, from the first box on.
    std::vector<int> seen;
    QWidget *at = order.front();
    for (int step = 0; step < 500 && seen.size() < order.size(); ++step, at = at->nextInFocusChain()) {
        const auto it = std::find(order.begin(), order.end(), at);
        if (it != order.end() && (seen.empty() || seen.back() != it - order.begin()))
            seen.push_back(static_cast<int>(it - order.begin()));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

} // namespace
} // namespace ravo::testing
