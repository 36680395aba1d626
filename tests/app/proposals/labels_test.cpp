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
#include <QLabel>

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

// The first row of a label's painted text, in its parent's coordinates; -1
// for none.
int firstInkRow(QLabel *label)
{
    const QImage image = label->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return label->y() + y;
    return -1;
}

// The label of the edit form that shows caption.
QLabel *captionLabel(QWidget *form, const char *caption)
{
    for (QLabel *l : form->findChildren<QLabel *>())
        if (l->text() == QLatin1String(caption))
            return l;
    return nullptr;
}

// How far the colon's ink starts below its caption's.
int colonBelowCaption(QWidget *form, const char *caption)
{
    QLabel *label = captionLabel(form, caption);
    QLabel *colon = label ? form->findChild<QLabel *>(label->objectName() + QLatin1Char(':')) : nullptr;
    if (!colon)
        return -1000;
    return firstInkRow(colon) - firstInkRow(label);
}

// The feasibility captions are two lines tall for the one that wraps: each
// caption's first line stands level with its colon, as a one-line caption of
// one line's height does.
TEST_F(EditLabelsTest, EachFeasibilityCaptionStandsLevelWithItsColon)
{
    fullProposal();
    auto w = open();
    ASSERT_TRUE(w);
    QApplication::processEvents();
    const int level = colonBelowCaption(w.get(), "Dalam Bahasa Indonesia");
    ASSERT_GE(level, 0);
    for (const char *caption : {"Kelayakan Teknis", "Kelayakan Finansial", "Kelayakan Ekonomi",
                                "Dampak Sosial dan Lingkungan"})
        EXPECT_EQ(colonBelowCaption(w.get(), caption), level) << caption;
}

} // namespace
