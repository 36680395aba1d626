// The planning document and related activity dialogs, opened from step III's
// lists: the fixed kinds, the boxes' limits, and the keyless button's
// refresh. Their missing fields and refused writes are in the tables of every
// detail dialog (amounts_test), their deletion in the wizard's.

#include "app/details/frmdoktercantum.h"
#include "app/details/frmkegiatanlain.h"
#include "app/proposals/frmwizard2.h"
#include "app/proposals/frmwizard4.h"
#include "app/shell/childlist.h"
#include "app/shell/textbox.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/entryfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace ravo::testing {
namespace {

class RelatedTest : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        registerInstitution("BUMN", "PT Pos Indonesia");
        stepI_ = std::make_unique<frmWizard2>();
        openProposal(*stepI_);
        stepIII_ = std::make_unique<frmWizard4>();
    }
    void TearDown() override
    {
        stepIII_.reset();
        stepI_.reset();
        EntryTest::TearDown();
    }

    std::unique_ptr<frmWizard2> stepI_;
    std::unique_ptr<frmWizard4> stepIII_;
};

TEST_F(RelatedTest, PlanningDocumentOffersTheSevenKinds)
{
    bool shown = false;
    testhooks::onModal(QStringLiteral("frmDokTercantum"), [&](QWidget *w) {
        shown = true;
        auto *d = static_cast<frmDokTercantum *>(w);
        const QStringList kinds = {"ZEVMOK-JM 2006-2009",           "ZEVMOK-JM 2006-2009 Revisi I",
                                   "ZEVMOK-JM 2006-2009 Revisi II", "ZEVMOK-JM 2006-2009 Revisi III",
                                   "VESKOMA 2007",                  "VESKOMA 2008",
                                   "VESKOMA 2009"};
        // The combo holds exactly these seven texts in this order, and index -1 means nothing is
        // chosen when the dialog opens.
        ASSERT_EQ(d->cbo()->count(), kinds.size());
        for (int i = 0; i < kinds.size(); ++i)
            EXPECT_EQ(d->cbo()->itemText(i), kinds[i]);
        EXPECT_EQ(d->cbo()->currentIndex(), -1);
        EXPECT_FALSE(d->txt(2)->isVisible());
        // Box 3 accepts at most 255 characters; the limit is read through the TextBox cast.
        EXPECT_EQ(static_cast<TextBox *>(d->txt(3))->limit(), 255);
        // Compared exactly, including the double space after "tercantum".
        EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
                  "Sudah tercantum  dalam dokumen perencanaan sebelumnya");
        // Closed with lblTutup rather than the save button, so the checks after the press expect
        // no message box and no stored row.
        click(d->lblTutup());
    });
    // Button 1 of the list's toolbar, "Tambah Data", opens the dialog; by the time press returns,
    // the hook has run and closed it.
    press(stepIII_->dokTercantum(), 1, "Tambah Data");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_TRUE(rows("SELECT * FROM tDokTercantum").empty());
}

TEST_F(RelatedTest, RelatedActivityBoxesTakeAtMost255AndTheRemarksManyLines)
{
    bool shown = false;
    testhooks::onModal(QStringLiteral("frmKegiatanLain"), [&](QWidget *w) {
        shown = true;
        auto *d = static_cast<frmKegiatanLain *>(w);
        for (int i = 2; i <= 5; ++i)
            EXPECT_EQ(static_cast<TextBox *>(d->txt(i))->limit(), 255) << i;
        // Box 6 is not a one-line box, so txt(6) gives null, and boxWidget(6) returns it as a
        // MultiLineBox instead.
        EXPECT_EQ(d->txt(6), nullptr);
        EXPECT_TRUE(qobject_cast<MultiLineBox *>(d->boxWidget(6)));
        click(d->lblTutup());
    });
    press(stepIII_->kegiatanLain(), 1, "Tambah Data");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(rows("SELECT * FROM tKegiatanLain").empty());
}

TEST_F(RelatedTest, RelatedActivityKeylessButtonRefreshes)
{
    ChildList *related = stepIII_->kegiatanLain();
    // One row belongs to the opened proposal 40000 and one to proposal 39999; the list has not
    // been reloaded, so it starts empty and disabled.
    sql("INSERT INTO tKegiatanLain VALUES (50000, 40000, 'Judul', 'Dinas', 'APBN', '2009', 'catatan')");
    sql("INSERT INTO tKegiatanLain VALUES (50001, 39999, 'Lain', 'Dinas', 'APBN', '2009', 'catatan')");
    EXPECT_EQ(related->list()->topLevelItemCount(), 0);
    EXPECT_FALSE(related->list()->isEnabled());
    // Button 4 reloads the list: only row 50000, the one under proposal 40000, appears, and the
    // list and its "Hapus Data" button become enabled.
    press(related, 4, "Keluar");
    ASSERT_EQ(related->list()->topLevelItemCount(), 1);
    EXPECT_EQ(related->list()->topLevelItem(0)->text(0), "50000");
    EXPECT_TRUE(related->list()->isEnabled());
    EXPECT_TRUE(related->toolbar()->buttonEnabled(3)); // "Hapus Data"
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();
}

} // namespace
} // namespace ravo::testing
