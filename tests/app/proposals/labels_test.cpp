// No label of the proposal list cuts its text, with the longest names the
// registration offers and the largest totals; nor any of the edit form or of
// a wizard step's pages.

#include "app/proposals/frm_list_usulan.h"
#include "app/proposals/frmedit.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard3.h"
#include "app/proposals/frmwizard4.h"
#include "app/proposals/frmwizard5.h"
#include "tests/app/proposals/editfixture.h"
#include "tests/app/proposals/entryfixture.h"
#include "tests/support/labels.h"

#include <QTest>

#include <QApplication>

using namespace ravo;

namespace {

std::string clippedIn(QWidget *w)
{
    std::string clipped;
    for (const QString &label : ravo::testing::clippedLabels(w))
        clipped += "\n  " + label.toStdString();
    return clipped;
}

class ListLabelsTest : public ravo::testing::EntryTest {};

TEST_F(ListLabelsTest, NoneIsCutWhateverTheInstitutionAndTotals)
{
    // Three proposals of the largest amount: the totals run past the range.
    for (int i = 0; i < 3; ++i)
        sql("INSERT INTO tUsulan (JudulEN, pinjaman, hibah, danaPendamping) VALUES "
            "('Construction of the regional road section', 9223372036854775807, -9223372036854775808, 1)");
    struct Case {
        const char *kind;
        const char *name;
        const char *district;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr},
        {"Kementerian Negara/Lembaga", "Badan Pengusahaan Kawasan Perdagangan Bebas dan Pelabuhan Bebas Sabang", " "},
        {"BUMN", "Perum Lembaga Penyelenggara Pelayanan Navigasi Penerbangan Indonesia", " "},
        {"PEMDA", "Sulawesi Utara", "Kabupaten Kepulauan Siau Tagulandang Biaro"},
    };
    for (const Case &c : cases) {
        sql("DELETE FROM zCekInstansi");
        if (c.kind)
            registerInstitution(c.kind, c.name, c.district);
        frm_List_Usulan w;
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(clippedIn(&w), "") << (c.kind ? c.kind : "no registration");
    }
}

class EditLabelsTest : public ravo::testing::EditTest {};

TEST_F(EditLabelsTest, NoneIsCutOnTheEditFormNorOnAStepsPages)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    QApplication::processEvents();
    EXPECT_EQ(clippedIn(w.get()), "") << "frmEdit";
    frmWizard2 w2;
    openProposal(w2);
    ravo::frmWizard3 w3;
    ravo::frmWizard4 w4;
    ravo::frmWizard5 w5;
    for (QWidget *step : std::initializer_list<QWidget *>{&w2, &w3, &w4, &w5}) {
        step->show();
        QApplication::processEvents();
        // Every page of the step, each shown in turn.
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(clippedIn(step), "") << step->objectName().toStdString() << " page " << i;
            QTest::keyClick(step->focusWidget() ? step->focusWidget() : step, Qt::Key_PageDown, Qt::ControlModifier);
        }
    }
}

} // namespace
