// The entry windows as the user sees them: no caption is cut off, and the
// tab order follows the design's.

#include "app/details/frminstansipelaksana.h"
#include "app/details/frmlokasikegiatan.h"
#include "app/details/frmnilaipembiayaan.h"
#include "app/details/frmrencanakeluarbiaya.h"
#include "app/proposals/frm_list_usulan.h"
#include "app/proposals/frmwizard1.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard3.h"
#include "tests/app/proposals/entryfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <memory>

namespace ravo::testing {
namespace {

// Checks that the entry windows lay out their captions without cutting any and that their focus
// chains follow the designed tab order. clipped compares each text label's needed size with the
// size it was given and describes each one that does not fit. focusOrder walks the focus chain
// from the first designed control and records where each designed control comes up, and the tests
// expect 0, 1, 2 and so on. The detail dialogs are each built inside a FlagScope on their
// entryState add flag, after a proposal row with IDUsulan 1 exists and step one's txt(0) holds
// that id.
class LayoutTest : public EntryTest {};

// Labels whose text does not fit their place, by name.
QStringList clipped(QWidget *window)
{
    QStringList out;
    for (QLabel *l : window->findChildren<QLabel *>()) {
        // Empty labels and pixmap labels are skipped, because only text can be cut.
        if (l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        // A wrapping label keeps its width and grows downward, so its need is the height for its
        // current width; any other label needs its one-line sizeHint. For example, a wrapping
        // label 100 wide whose text takes three lines needs more height than a one-line label
        // gives it.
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
    // Step one is built on the stack before the other windows, and its txt(0) gets proposal 1 to
    // match the row inserted next.
    frmWizard2 step1;
    step1.txt(0)->setText(QStringLiteral("1"));
    sql("INSERT INTO tUsulan (IDUsulan) VALUES (1)");
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<frmWizard1>());
    windows.push_back(std::make_unique<frmWizard3>());
    windows.push_back(std::make_unique<frmWizard6>());
    windows.push_back(std::make_unique<frm_List_Usulan>());
    {
        FlagScope adding(entryState().TambahInstansiPelaksana);
        windows.push_back(std::make_unique<frmInstansiPelaksana>());
    }
    {
        FlagScope adding(entryState().TambahLokasiKegiatan);
        windows.push_back(std::make_unique<frmLokasiKegiatan>());
    }
    {
        FlagScope adding(entryState().TambahNilaiPembiayaan);
        windows.push_back(std::make_unique<frmNilaiPembiayaan>());
    }
    {
        FlagScope adding(entryState().TambahRencanaKeluarBiaya);
        windows.push_back(std::make_unique<frmRencanaKeluarBiaya>());
    }
    // The null entry stands for step1, which the vector does not own, so step one is checked last.
    windows.push_back(nullptr);
    for (const auto &w : windows) {
        QWidget *window = w ? w.get() : &step1;
        const QStringList cut = clipped(window);
        EXPECT_TRUE(cut.isEmpty()) << window->objectName().toStdString() << ": " << cut.join("; ").toStdString();
    }
}

// Where each control comes in the window's focus chain, from the first on.
std::vector<int> focusOrder(const std::vector<QWidget *> &order)
{
    std::vector<int> seen;
    QWidget *at = order.front();
    // The chain is circular, so the walk stops at 500 steps even if some control is never reached;
    // it also stops once it has one index per control.
    for (int step = 0; step < 500 && seen.size() < order.size(); ++step, at = at->nextInFocusChain()) {
        const auto it = std::find(order.begin(), order.end(), at);
        // Indexes are kept in the order they are visited, and an index equal to the one just
        // before it is dropped. A chain that reaches txt(2) before txt(1) gives {0, 2, 1, ...} and
        // fails the comparison.
        if (it != order.end() && (seen.empty() || seen.back() != it - order.begin()))
            seen.push_back(static_cast<int>(it - order.begin()));
    }
    return seen;
}

TEST_F(LayoutTest, StepITabOrderFollowsTheDesign)
{
    frmWizard2 w;
    // The designed order is the two text boxes, then the two combo boxes, then txt(8) and txt(9).
    const std::vector<QWidget *> order = {w.txt(1), w.txt(2), w.cboBentukKegiatan(), w.cboJenis(), w.txt(8), w.txt(9)};
    EXPECT_EQ(focusOrder(order), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// The amount dialogs: from the choices at the top down to the amounts, the
// save button last; the first choice has the focus when the dialog opens.
TEST_F(LayoutTest, AmountDialogsTabFromTopToBottom)
{
    frmWizard2 step1;
    step1.txt(0)->setText(QStringLiteral("1"));
    sql("INSERT INTO tUsulan (IDUsulan) VALUES (1)");
    std::vector<std::unique_ptr<DetailDialog>> dialogs;
    std::vector<std::vector<QWidget *>> orders;
    {
        FlagScope adding(entryState().TambahNilaiPembiayaan);
        auto d = std::make_unique<frmNilaiPembiayaan>();
        // Each order runs from the top choice down through the amounts and ends with the save
        // button cmd_Man(0).
        orders.push_back({d->cboKategoriKegiatan(), d->txt(2), d->txt(3), d->txt(4), d->txt(5), d->txt(6), d->cmd_Man(0)});
        dialogs.push_back(std::move(d));
    }
    {
        FlagScope adding(entryState().TambahLokasiKegiatan);
        auto d = std::make_unique<frmLokasiKegiatan>();
        orders.push_back({d->cboInstansiPelaksana(), d->optLokasi(0), d->optLokasi(1), d->cboPropinsi(), d->cboKabKota(),
                          d->txt(5), d->txt(6), d->txt(7), d->txt(8), d->cmd_Man(0)});
        dialogs.push_back(std::move(d));
    }
    {
        FlagScope adding(entryState().TambahRencanaKeluarBiaya);
        auto d = std::make_unique<frmRencanaKeluarBiaya>();
        orders.push_back({d->cboInstansiPelaksana(), d->txt(3), d->txt(4), d->txt(5), d->txt(6), d->txt(7), d->txt(8),
                          d->cmd_Man(0)});
        dialogs.push_back(std::move(d));
    }
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        const auto &order = orders[i];
        // The expected result counts up from 0 to one less than the number of controls, meaning
        // each control is reached in its designed place.
        std::vector<int> expected(order.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            expected[k] = static_cast<int>(k);
        EXPECT_EQ(focusOrder(order), expected) << dialogs[i]->objectName().toStdString();
        // The dialog is shown and activated, then events are processed so its opening focus
        // settles before it is read.
        dialogs[i]->show();
        dialogs[i]->activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(dialogs[i]->focusWidget(), order.front()) << dialogs[i]->objectName().toStdString();
        dialogs[i]->hide();
    }
}

} // namespace
} // namespace ravo::testing
