// A row whose amounts add up past what the currency type holds: the save of
// each amount dialog says so, instead of naming the empty total as missing,
// and stores nothing.

#include "app/details/detaildialog.h"
#include "app/details/frmlokasikegiatan.h"
#include "app/details/frmnilaipembiayaan.h"
#include "app/details/frmrencanakeluarbiaya.h"
#include "app/proposals/frmwizard3.h"
#include "app/shell/childlist.h"
#include "tests/app/proposals/wizardfixture.h"

#include <QLabel>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace ravo::testing {
namespace {

// Opens proposal 40000 in step I, gives it one executing office, and builds step II, whose three
// lists each open an amount dialog. The single test runs the same script over the three dialogs:
// fill every field but the amounts, enter two amounts whose sum is out of range, try to save, then
// close. testhooks::begin starts each case afresh, so that each case expects exactly one message
// box of its own.
class SumOverflowTest : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        w2_ = std::make_unique<frmWizard2>();
        openProposal(*w2_);
        // Gives each dialog's executing-office combo an item at index 0 for the fill steps to
        // choose.
        sql("INSERT INTO tInstansiPelaksana VALUES (50100, 40000, 'Dinas A', 'Office A')");
        w3_ = std::make_unique<frmWizard3>();
    }
    void TearDown() override
    {
        w3_.reset();
        w2_.reset();
        EntryTest::TearDown();
    }

    std::unique_ptr<frmWizard2> w2_;
    std::unique_ptr<frmWizard3> w3_;
};

TEST_F(SumOverflowTest, ARowWhoseSumPassesTheCurrencyRangeSaysSo)
{
    struct Case {
        ChildList *list;
        const char *dialog;
        std::function<void(QWidget *)> fill; // every field but the amounts
        int first;                           // the first amount box; the total follows the last
        int total;
        const char *table;
    };
    // Worked from first and total: the financing dialog's amounts are boxes 3 to 5 with total 6,
    // the location dialog's 5 to 7 with total 8, and the spending dialog's 3 to 7 with total 8;
    // only the first two are filled.
    const Case cases[] = {
        {w3_->nilaiPembiayaan(), "frmNilaiPembiayaan",
         [](QWidget *d) { choose(static_cast<frmNilaiPembiayaan *>(d)->cboKategoriKegiatan(), 0); }, 3, 6,
         "tNilaiPembiayaan"},
        {w3_->lokasiKegiatan(), "frmLokasiKegiatan",
         [](QWidget *d) {
             auto *l = static_cast<frmLokasiKegiatan *>(d);
             choose(l->cboInstansiPelaksana(), 0);
             // The location dialog also needs a location kind and a province; Bali is found by its
             // text, so its index in the list does not matter.
             l->optLokasi(0)->click();
             choose(l->cboPropinsi(), l->cboPropinsi()->findText(QStringLiteral("Bali")));
         },
         5, 8, "tLokasiKegiatan"},
        {w3_->rencanaPengeluaran(), "frmRencanaKeluarBiaya",
         [](QWidget *d) { choose(static_cast<frmRencanaKeluarBiaya *>(d)->cboInstansiPelaksana(), 0); }, 3, 8,
         "tRencanaKeluarBiaya"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog);
        testhooks::begin();
        QString total;
        bool stayed = false;
        testhooks::answerMsgBoxes({vbOK});
        testhooks::onModal(QString::fromUtf8(c.dialog), [&](QWidget *w) {
            auto *d = static_cast<DetailDialog *>(w);
            c.fill(d);
            // 500,000,000,000,000 twice: 1,000,000,000,000,000 is beyond the
            // largest amount, 922,337,203,685,477.
            d->txt(c.first)->setText(QStringLiteral("500000000000000"));
            d->txt(c.first + 1)->setText(QStringLiteral("500000000000000"));
            // Read once both amounts are in: an empty total shows that no sum was displayed for an
            // out-of-range result.
            total = d->txt(c.total)->text();
            click(d->cmd_Man(0));
            // Read right after the save: still visible means the refused save kept the dialog
            // open, and lblTutup then closes it without writing.
            stayed = d->isVisible();
            click(d->lblTutup());
        });
        press(c.list, 1, "Tambah Data");
        // The only message names the overflow, not a missing total, and the table for the dialog
        // stays empty.
        EXPECT_EQ(total, "");
        EXPECT_TRUE(stayed);
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].prompt, "Jumlah melebihi batas nilai yang dapat disimpan.");
        EXPECT_EQ(shown[0].style, 48);
        EXPECT_EQ(shown[0].title, "Perhatian");
        EXPECT_TRUE(rows(std::string("SELECT * FROM ") + c.table).empty());
    }
}

} // namespace
} // namespace ravo::testing
