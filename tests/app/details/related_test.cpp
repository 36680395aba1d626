// The planning document and related activity dialogs, opened from step III's
// lists: the fixed kinds, missing fields in order with the focus moved, a
// refused write, "Tutup", and the remarks kept with their line breaks.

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
        sql("INSERT INTO tUsulan (IDUsulan, JudulID) VALUES (40000, 'Usulan')");
        stepI_ = std::make_unique<frmWizard2>();
        stepI_->txt(0)->setText(QStringLiteral("40000"));
        entryState().UsulanBaru = false;
        entryState().IDUsulanAktif = 40000;
        stepIII_ = std::make_unique<frmWizard4>();
    }
    void TearDown() override
    {
        stepIII_.reset();
        stepI_.reset();
        EntryTest::TearDown();
    }

    static QString missing(const char *caption)
    {
        return QStringLiteral("Maaf, Data harus diisi dengan lengkap.\r\n\r\nField yang harus Anda isi : '") +
               QString::fromUtf8(caption) + QStringLiteral("' !");
    }

    std::unique_ptr<frmWizard2> stepI_;
    std::unique_ptr<frmWizard4> stepIII_;
};

TEST_F(RelatedTest, PlanningDocumentOffersTheSevenKindsAndNamesWhatIsMissing)
{
    testhooks::onModal(QStringLiteral("frmDokTercantum"), [](QWidget *w) {
        auto *d = static_cast<frmDokTercantum *>(w);
        const QStringList kinds = {"ZEVMOK-JM 2006-2009",           "ZEVMOK-JM 2006-2009 Revisi I",
                                   "ZEVMOK-JM 2006-2009 Revisi II", "ZEVMOK-JM 2006-2009 Revisi III",
                                   "VESKOMA 2007",                  "VESKOMA 2008",
                                   "VESKOMA 2009"};
        ASSERT_EQ(d->cbo()->count(), kinds.size());
        for (int i = 0; i < kinds.size(); ++i)
            EXPECT_EQ(d->cbo()->itemText(i), kinds[i]);
        EXPECT_EQ(d->cbo()->currentIndex(), -1);
        EXPECT_FALSE(d->txt(2)->isVisible());
        EXPECT_EQ(static_cast<TextBox *>(d->txt(3))->limit(), 255);
        EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
                  "Sudah tercantum  dalam dokumen perencanaan sebelumnya");
        click(d->cmd_Man(0));
        d->cbo()->setCurrentIndex(6);
        emit d->cbo()->activated(6);
        EXPECT_EQ(d->txt(2)->text(), "VESKOMA 2009");
        click(d->cmd_Man(0));
        EXPECT_EQ(d->focusWidget(), d->txt(3));
        click(d->lblTutup());
    });
    testhooks::answerMsgBoxes({vbOK, vbOK});
    stepIII_->dokTercantum()->ButtonClick(QStringLiteral("tbTambah"), kTambahButton);
    ASSERT_EQ(testhooks::msgBoxes().size(), 2u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, missing("Jenis Dokumen :"));
    EXPECT_EQ(testhooks::msgBoxes()[1].prompt, missing("Kode :"));
    for (const auto &m : testhooks::msgBoxes()) {
        EXPECT_EQ(m.style, 48);
        EXPECT_EQ(m.title, "Perhatian");
    }
    EXPECT_TRUE(rows("SELECT * FROM tDokTercantum").empty());
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();
}

TEST_F(RelatedTest, PlanningDocumentRefusedWriteShowsNoSuccessAndStoresNothing)
{
    testhooks::onModal(QStringLiteral("frmDokTercantum"), [](QWidget *w) {
        auto *d = static_cast<frmDokTercantum *>(w);
        d->cbo()->setCurrentIndex(0);
        emit d->cbo()->activated(0);
        d->txt(3)->setText(QString(256, QLatin1Char('k'))); // longer than the column
        click(d->cmd_Man(0));
        EXPECT_TRUE(d->isVisible());
        // Mended, saved again: one row.
        d->txt(3)->setText(QStringLiteral(" "));
        click(d->cmd_Man(0));
    });
    testhooks::answerMsgBoxes({vbOK, vbOK});
    stepIII_->dokTercantum()->ButtonClick(QStringLiteral("tbTambah"), kTambahButton);
    ASSERT_EQ(testhooks::msgBoxes().size(), 2u);
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 16);
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "Kesalahan");
    EXPECT_EQ(testhooks::msgBoxes()[1].prompt, "Data telah berhasil disimpan.");
    EXPECT_EQ(testhooks::msgBoxes()[1].style, 64);
    EXPECT_EQ(testhooks::msgBoxes()[1].title, "Perhatian");
    EXPECT_EQ(rows("SELECT IDUsulan, jenis, kode FROM tDokTercantum"),
              std::vector<std::string>{"40000|ZEVMOK-JM 2006-2009| "});
}

TEST_F(RelatedTest, RelatedActivityNamesEachEmptyBoxInOrderWithTheFocusThere)
{
    const char *captions[] = {"Judul Kegiatan :", "Instansi Pelaksana :", "Sumber Dana :", "Tahun Pelaksanaan :",
                              "Keterangan :"};
    testhooks::onModal(QStringLiteral("frmKegiatanLain"), [](QWidget *w) {
        auto *d = static_cast<frmKegiatanLain *>(w);
        for (int i = 2; i <= 5; ++i)
            EXPECT_EQ(static_cast<TextBox *>(d->txt(i))->limit(), 255) << i;
        EXPECT_EQ(d->txt(6), nullptr);
        EXPECT_TRUE(qobject_cast<MultiLineBox *>(d->boxWidget(6)));
        for (int i = 2; i <= 6; ++i) {
            click(d->cmd_Man(0));
            EXPECT_EQ(d->focusWidget(), d->boxWidget(i)) << i;
            d->setBoxText(i, QStringLiteral(" "));
        }
        click(d->lblTutup());
    });
    testhooks::answerMsgBoxes({vbOK, vbOK, vbOK, vbOK, vbOK});
    stepIII_->kegiatanLain()->ButtonClick(QStringLiteral("tbTambah"), kTambahButton);
    ASSERT_EQ(testhooks::msgBoxes().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(testhooks::msgBoxes()[static_cast<std::size_t>(i)].prompt, missing(captions[i])) << i;
        EXPECT_EQ(testhooks::msgBoxes()[static_cast<std::size_t>(i)].style, 48);
    }
    EXPECT_TRUE(rows("SELECT * FROM tKegiatanLain").empty());
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();
}

TEST_F(RelatedTest, RelatedActivityRefusesATooLongTextSetByCodeAndKeepsTheRowAsStored)
{
    sql("INSERT INTO tKegiatanLain VALUES (50000, 40000, 'Judul', 'Dinas', 'APBN', '2009', 'baris 1' || char(13) || "
        "char(10) || 'baris 2')");
    stepIII_->kegiatanLain()->refresh();
    QTreeWidget *list = stepIII_->kegiatanLain()->list();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(0));
    testhooks::onModal(QStringLiteral("frmKegiatanLain"), [](QWidget *w) {
        auto *d = static_cast<frmKegiatanLain *>(w);
        EXPECT_EQ(d->boxText(6), "baris 1\r\nbaris 2");
        d->txt(4)->setText(QString(256, QLatin1Char('x')));
        click(d->cmd_Man(0));
        EXPECT_TRUE(d->isVisible());
        click(d->lblTutup());
    });
    testhooks::answerMsgBoxes({vbOK});
    stepIII_->kegiatanLain()->DblClick();
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 16);
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "Kesalahan");
    EXPECT_EQ(rows("SELECT * FROM tKegiatanLain"),
              std::vector<std::string>{"50000|40000|Judul|Dinas|APBN|2009|baris 1\r\nbaris 2"});
}

} // namespace
} // namespace ravo::testing
