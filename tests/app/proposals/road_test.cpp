// The whole road of one proposal, as a user walks it: from "Tambah Usulan"
// through every step and every kind of detail, to "Selesai" and the list.

#include "app/details/frmdoktercantum.h"
#include "app/details/frminstansipelaksana.h"
#include "app/details/frmkegiatanlain.h"
#include "app/details/frmlokasikegiatan.h"
#include "app/details/frmnilaipembiayaan.h"
#include "app/details/frmrencanakeluarbiaya.h"
#include "app/details/frmtext.h"
#include "app/proposals/frm_list_usulan.h"
#include "app/proposals/frmwizard1.h"
#include "app/proposals/frmwizard3.h"
#include "app/proposals/frmwizard4.h"
#include "app/proposals/frmwizard5.h"
#include "app/shell/childlist.h"
#include "app/shell/frminfo.h"
#include "app/shell/textbox.h"
#include "app/shell/toolbar.h"
#include "tests/app/proposals/wizardfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

namespace ravo::testing {
namespace {

// A child list's "Tambah Data", first on its toolbar, as the user clicks
// it; the dialog is then driven by what is queued for it.
void addThrough(ChildList *list, const QString &dialog, testhooks::ModalAction fill)
{
    // The handler is queued before the press, since the dialog opens during the press and is
    // driven by what is already queued under its name.
    testhooks::onModal(dialog, std::move(fill));
    press(list, 1, "Tambah Data");
}

// The cast is unchecked, so pass only a window that really is a DetailDialog, as the detail
// dialogs handed to the handlers below are taken to be.
DetailDialog *detail(QWidget *w)
{
    return static_cast<DetailDialog *>(w);
}

// Handlers for every window of the chain are queued by name first. cmdTambah_Click then opens step
// after step, each handler running inside the click of the one before it. Only once the whole
// chain has closed are the boxes, the proposal row and its child rows checked.
TEST_F(WizardTest, EveryStepAndEveryDetailFromTambahUsulanToTheList)
{
    registerInstitution("PEMDA", "Jawa Barat", "Kota Bandung");
    testhooks::onModal(QStringLiteral("frmWizard1"), [](QWidget *w) { click(static_cast<frmWizard1 *>(w)->cmd_Man(0)); });
    testhooks::onModal(QStringLiteral("frmWizard2"), [](QWidget *w) {
        auto *step = static_cast<frmWizard2 *>(w);
        fillStepI(*step);
        click(step->cmd_Man(0));
        addThrough(step->agencies(), QStringLiteral("frmInstansiPelaksana"), [](QWidget *d) {
            detail(d)->txt(2)->setText(QStringLiteral("Dinas Bina Marga"));
            detail(d)->txt(3)->setText(QStringLiteral("Highways Office"));
            click(detail(d)->cmd_Man(0));
        });
        click(step->cmd_Man(1));
    });
    testhooks::onModal(QStringLiteral("frmWizard3"), [](QWidget *w) {
        auto *step = static_cast<frmWizard3 *>(w);
        // Typed key by key, so the box formats as it goes: 1500000 shows as 1,500,000 but is
        // stored as 1500000.
        type(step->txt(10), QStringLiteral("1500000"));
        type(step->txt(11), QStringLiteral("500000"));
        type(step->txt(12), QStringLiteral("100000"));
        EXPECT_EQ(step->txt(10)->text(), "1,500,000");
        // The total stored in tNilaiPembiayaan is 1000000 + 200000 + 50000 = 1250000.
        addThrough(step->nilaiPembiayaan(), QStringLiteral("frmNilaiPembiayaan"), [](QWidget *d) {
            auto *n = static_cast<frmNilaiPembiayaan *>(d);
            choose(n->cboKategoriKegiatan(), 0);
            n->txt(3)->setText(QStringLiteral("1000000"));
            n->txt(4)->setText(QStringLiteral("200000"));
            n->txt(5)->setText(QStringLiteral("50000"));
            click(n->cmd_Man(0));
        });
        // The location's total is 1500000 + 500000 + 100000 = 2100000, and the province picked by
        // its name, Bali, is what tLokasiKegiatan stores.
        addThrough(step->lokasiKegiatan(), QStringLiteral("frmLokasiKegiatan"), [](QWidget *d) {
            auto *l = static_cast<frmLokasiKegiatan *>(d);
            choose(l->cboInstansiPelaksana(), 0);
            l->optLokasi(0)->click();
            choose(l->cboPropinsi(), l->cboPropinsi()->findText(QStringLiteral("Bali")));
            l->txt(5)->setText(QStringLiteral("1500000"));
            l->txt(6)->setText(QStringLiteral("500000"));
            l->txt(7)->setText(QStringLiteral("100000"));
            click(l->cmd_Man(0));
        });
        addThrough(step->rencanaPengeluaran(), QStringLiteral("frmRencanaKeluarBiaya"), [](QWidget *d) {
            auto *r = static_cast<frmRencanaKeluarBiaya *>(d);
            choose(r->cboInstansiPelaksana(), 0);
            r->txt(3)->setText(QStringLiteral("600000"));
            r->txt(4)->setText(QStringLiteral("700000"));
            // The last three year boxes are set to zero, so the plan's total is 600000 + 700000 =
            // 1300000.
            for (int i = 5; i <= 7; ++i)
                r->txt(i)->setText(QStringLiteral("0"));
            click(r->cmd_Man(0));
        });
        click(step->cmd_Man(1));
    });
    testhooks::onModal(QStringLiteral("frmWizard4"), [](QWidget *w) {
        auto *step = static_cast<frmWizard4 *>(w);
        // Queued inside step III's handler, before cmdDetail(0) opens the text editor.
        testhooks::onModal(QStringLiteral("frmText"), [](QWidget *t) {
            auto *editor = static_cast<frmText *>(t);
            // Three words across the CRLF, counted against the limit of 250; the CRLF is stored
            // unchanged in latarBelakangID.
            editor->richDetail()->setText(QStringLiteral("Jalan rusak\r\nberat."));
            EXPECT_EQ(editor->lblInfo()->text(), "Penggunaan kata sebanyak : 3 dari 250 kata.");
            click(editor->cmd_Simpan());
        });
        click(step->cmdDetail(0));
        choose(step->cboBidangPrioritas(), QStringLiteral("Bidang Hukum dan Aparatur")); // key 7
        addThrough(step->dokTercantum(), QStringLiteral("frmDokTercantum"), [](QWidget *d) {
            auto *doc = static_cast<frmDokTercantum *>(d);
            choose(doc->cbo(), QStringLiteral("VESKOMA 2007"));
            doc->txt(3)->setText(QStringLiteral("K-01"));
            click(doc->cmd_Man(0));
        });
        addThrough(step->kegiatanLain(), QStringLiteral("frmKegiatanLain"), [](QWidget *d) {
            // Boxes 2 to 5 get "isi 2" to "isi 5"; of these, judulkegiatan later reads "isi 2" and
            // tahun reads "isi 5".
            for (int i = 2; i <= 5; ++i)
                detail(d)->setBoxText(i, QStringLiteral("isi %1").arg(i));
            detail(d)->setBoxText(6, QStringLiteral("baris satu\r\nbaris dua"));
            click(detail(d)->cmd_Man(0));
        });
        // Step III shows two boxes: one for Simpan and one for the save that Lanjut makes before
        // it goes on.
        click(step->cmd_Man(0));
        click(step->cmd_Man(1));
    });
    testhooks::onModal(QStringLiteral("frmWizard5"), [](QWidget *w) {
        auto *step = static_cast<frmWizard5 *>(w);
        // The Pemda letter is enabled because the registration is PEMDA; ticking it stores
        // SuratPemda True, while KAK and SuratBUMN stay False.
        EXPECT_TRUE(step->flags().chkPemda->isEnabled());
        click(step->flags().chkPemda);
        click(step->cmd_Man(1));
    });
    // Selesai on the closing page ends the walk.
    testhooks::onModal(QStringLiteral("frmWizard6"), [](QWidget *w) { click(static_cast<frmWizard6 *>(w)->cmd_Man(2)); });
    // One OK for each of the twelve boxes counted below.
    testhooks::answerMsgBoxes({vbOK, vbOK, vbOK, vbOK, vbOK, vbOK, vbOK, vbOK, vbOK, vbOK, vbOK, vbOK});
    frmInfo info;
    info.cmdTambah_Click();

    const std::vector<std::pair<QString, bool>> expectedModals = {
        {"frmWizard1", true},         {"frmWizard2", true},        {"frmInstansiPelaksana", true},
        {"frmWizard3", true},         {"frmNilaiPembiayaan", true}, {"frmLokasiKegiatan", true},
        {"frmRencanaKeluarBiaya", true}, {"frmWizard4", true},     {"frmText", true},
        {"frmDokTercantum", true},    {"frmKegiatanLain", true},   {"frmWizard5", true},
        {"frmWizard6", true}};
    // The windows in the order they were opened.
    EXPECT_EQ(modalLog(), expectedModals);
    // Step I twice (Simpan, then Lanjut), six details, steps II, III (twice)
    // and IV: every box a confirmation, none an error.
    const auto shown = boxes();
    EXPECT_EQ(shown.size(), 12u);
    for (const Box &b : shown)
        EXPECT_EQ(b.style, 64) << b.prompt.toStdString();
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();

    const auto proposal = rows("SELECT IDUsulan, JudulID, JenisUsulan, TipeInstansi, Instansi1, Instansi2, Durasi, "
                               "pinjaman, hibah, danaPendamping, latarBelakangID, PrioritasBidang, KAK, SuratPemda, "
                               "SuratBUMN FROM tUsulan");
    ASSERT_EQ(proposal.size(), 1u);
    // rows joins the columns with '|'. The proposal's key is read from the row, because the
    // database picks it, and every child row must carry the same key.
    const std::string id = proposal[0].substr(0, proposal[0].find('|'));
    // The duration of 24 and the Hibah kind come from fillStepI; the three totals are the ones
    // typed in step II.
    EXPECT_EQ(proposal[0], id + "|Pembangunan Jalan|Hibah|PEMDA|Jawa Barat|Kota Bandung|24|1500000|500000|100000|"
                                "Jalan rusak\r\nberat.|7|False|True|False");
    const std::pair<std::string, std::string> children[] = {
        {"SELECT IDUsulan, namaID, namaEN FROM tInstansiPelaksana", "|Dinas Bina Marga|Highways Office"},
        {"SELECT IDUsulan, pinjaman, hibah, danapendamping, total FROM tNilaiPembiayaan", "|1000000|200000|50000|1250000"},
        {"SELECT IDUsulan, instansipelaksana, propinsi, pinjaman, total FROM tLokasiKegiatan",
         "|Dinas Bina Marga|Bali|1500000|2100000"},
        {"SELECT IDUsulan, instansipelaksana, tahun1, tahun2, total FROM tRencanaKeluarBiaya",
         "|Dinas Bina Marga|600000|700000|1300000"},
        {"SELECT IDUsulan, jenis, kode FROM tDokTercantum", "|VESKOMA 2007|K-01"},
        {"SELECT IDUsulan, judulkegiatan, tahun, keterangan FROM tKegiatanLain", "|isi 2|isi 5|baris satu\r\nbaris dua"},
    };
    for (const auto &[query, expected] : children)
        EXPECT_EQ(rows(query), std::vector<std::string>{id + expected}) << query;

    // The list then shows the finished proposal with its amounts.
    testhooks::answerMsgBoxes({});
    // A freshly built list reads the database: one row, its amounts in dollars with cents and its
    // title the English one from step I.
    frm_List_Usulan list;
    ASSERT_EQ(list.lst_Usulan()->topLevelItemCount(), 1);
    const QTreeWidgetItem *row = list.lst_Usulan()->topLevelItem(0);
    EXPECT_EQ(row->text(0).toStdString(), id);
    EXPECT_EQ(row->text(1), "Road Building");
    EXPECT_EQ(row->text(2), "$1,500,000.00");
    EXPECT_EQ(row->text(3), "$500,000.00");
    EXPECT_EQ(row->text(4), "$100,000.00");
    EXPECT_EQ(list.lbl(1)->text(), "1");
}

} // namespace
} // namespace ravo::testing
