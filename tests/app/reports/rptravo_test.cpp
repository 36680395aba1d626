/*
 * Tests the proposal report's signatory dialog rptRAVO2 and its report window rptRAVO, both opened
 * with showWindowModal over a bare window named frm_List_Usulan that holds the tree lst_Usulan.
 * Each test queues handlers with testhooks::onModal, which run in order as the named modals
 * appear, and afterwards checks the recorded modals and message boxes. ReportWindowTest sends the
 * viewer's save and print choosers to pdfPath_, restores refusing choosers in TearDown, and fails
 * a test that recorded any problem. The cases cover refusals, paging, Esc, saving and printing to
 * PDF, and the digest window.
 */
#include "app/reports/crtravo.h"
#include "app/reports/reports.h"
#include "app/reports/reportviewer.h"
#include "app/reports/rptravo.h"
#include "tests/app/reports/reportfixture.h"
#include "tests/app/reports/viewerbuttons.h"
#include "tests/platform/report/pdftext.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <unistd.h>
#include <gtest/gtest.h>

namespace ravo::testing {
namespace {

// The exact prompt shown when either signatory text is empty; it is compared whole, so any change
// to the dialog's wording must be made here too.
const QString kSignatoryMessage =
    "Jabatan dan Nama Menteri/Pimpinan Lembaga/Kepala Daerah/Direksi Penanggungjawab kegiatan harus diisi.";
// The prompt shown when the list's selection does not lead to an existing proposal; the embedded
// newline is part of the comparison.
const QString kMissingMessage = "Usulan yang akan dicetak tidak ditemukan.\nPilih satu usulan pada Daftar Usulan.";

// The proposal list as the report sees it: a window of that name holding
// the list lst_Usulan.
class ReportWindowTest : public ReportTest {
protected:
    // Base setup runs first so the database and dir_ exist, and the object names are set before
    // registerWindow so the window can be found by its name.
    void SetUp() override
    {
        ReportTest::SetUp();
        registerReportWindows();
        list_.setObjectName("frm_List_Usulan");
        lst_ = new QTreeWidget(&list_);
        lst_->setObjectName("lst_Usulan");
        registerWindow(&list_);
        // The save chooser records the path it was offered in proposed_ and answers with pdfPath_;
        // an empty pdfPath_ counts as a cancelled dialog.
        ReportViewer::setPdfPathChooser([this](QWidget *, const QString &proposed) {
            proposed_ = proposed;
            return pdfPath_;
        });
        // Any print from the viewer becomes a PDF at pdfPath_, so its pages can be counted and
        // read back with pdfPages and pdfPageText.
        ReportViewer::setPrinterChooser([this](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath_);
            return true;
        });
    }
    void TearDown() override
    {
        // These lambdas replace the fixture's own, which capture this, so a later test that sets
        // no chooser gets no path and no printer.
        ReportViewer::setPdfPathChooser([](QWidget *, const QString &) { return QString(); });
        ReportViewer::setPrinterChooser([](QPrinter &, QWidget *) { return false; });
        // Every test in this fixture fails here if any problem was recorded, whatever it checked
        // itself.
        EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("; ").toStdString();
        ReportTest::TearDown();
    }

    // Each call adds a new row, with id as its only column, and makes it current and selected;
    // rows added earlier stay in the list.
    void select(const QString &id)
    {
        auto *item = new QTreeWidgetItem(lst_, QStringList{id});
        lst_->setCurrentItem(item);
        item->setSelected(true);
    }

    // txt(0) takes the signatory's position (Jabatan) and txt(1) takes the name (Nama).
    static void type(QWidget *dialog, const QString &jabatan, const QString &nama)
    {
        dialog->findChild<QLineEdit *>("txt(0)")->setText(jabatan);
        dialog->findChild<QLineEdit *>("txt(1)")->setText(nama);
    }
    // The print button is cmd_Man(0), while "Tutup" is the label lblTutup, clicked through the
    // fixture's click helper.
    static void cetak(QWidget *dialog) { click(dialog->findChild<QWidget *>("cmd_Man(0)")); }
    static void tutup(QWidget *window) { click(window->findChild<QLabel *>("lblTutup")); }
    static ReportViewer *viewerOf(QWidget *window) { return window->findChild<ReportViewer *>("CRViewer1"); }

    // Prints from the signatory dialog with these texts, expecting one
    // message and no report: the dialog stays with its texts, no hourglass
    // is left, and "Tutup" then closes it.
    void printRefused(const QString &jabatan, const QString &nama)
    {
        // One OK answer is queued for the single box a refusal must show.
        testhooks::answerMsgBoxes({vbOK});
        // The first handler types and prints, then checks the refusal left the dialog open with
        // its texts unchanged and no override cursor.
        testhooks::onModal("rptRAVO2", [=](QWidget *w) {
            type(w, jabatan, nama);
            cetak(w);
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->findChild<QLineEdit *>("txt(0)")->text(), jabatan);
            EXPECT_EQ(w->findChild<QLineEdit *>("txt(1)")->text(), nama);
        });
        // The second handler closes the dialog with Tutup; modalNames must then list rptRAVO2
        // twice, and no rptRAVO.
        testhooks::onModal("rptRAVO2", [](QWidget *w) { tutup(w); });
        showWindowModal("rptRAVO2", &list_);
        EXPECT_EQ(modalNames(), (QStringList{"rptRAVO2", "rptRAVO2"}));
        ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
        // Refusal boxes use style 16; the save confirmation later expects 64.
        EXPECT_EQ(testhooks::msgBoxes()[0].style, 16);
    }

    // The object names of the recorded modals, in the order they were shown, for comparison with
    // an expected sequence.
    QStringList modalNames()
    {
        QStringList names;
        for (const auto &m : testhooks::modals())
            names << m.objectName;
        return names;
    }

    // The fixture owns list_; lst_ is its child and is deleted with it.
    QWidget list_;
    QTreeWidget *lst_ = nullptr;
    // The path lies inside dir_; a test may replace or clear it before the choosers are called.
    QString pdfPath_ = QString::fromStdString(dir_.file("usulan.pdf"));
    QString proposed_; // the path the save dialog was opened on
};

// One case per way the signatory texts can be incomplete: one of them empty, or both.
struct MissingCase {
    const char *name;
    QString jabatan, nama;
};

class SignatoryDialogTest : public ReportWindowTest, public ::testing::WithParamInterface<MissingCase> {};

// The proposal exists and is selected, so the empty texts are the only reason for the refusal. The
// box must be plain and titled "RAVO".
TEST_P(SignatoryDialogTest, EitherTextEmptyGivesThePlainBoxAndKeepsTheDialog)
{
    addProposal(1, "A");
    select("1");
    const MissingCase &c = GetParam();
    printRefused(c.jabatan, c.nama);
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    const auto &box = testhooks::msgBoxes()[0];
    EXPECT_EQ(box.prompt, kSignatoryMessage);
    EXPECT_EQ(box.style, 16);
    EXPECT_EQ(box.title, "RAVO");
    EXPECT_TRUE(box.plain);
}

INSTANTIATE_TEST_SUITE_P(Reports, SignatoryDialogTest,
                         ::testing::Values(MissingCase{"BothEmpty", "", ""}, MissingCase{"OnlyName", "", "Budi"},
                                           MissingCase{"OnlyPosition", "Menteri", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportWindowTest, PrintShowsTheProposalAndTutupClosesBothWindows)
{
    // A PEMDA proposal whose first and second institution columns are "Jawa Barat" and "Kabupaten
    // Bogor", with flags other than the default.
    addProposal(40000, "Besar", "PEMDA", "Jawa Barat", "Kabupaten Bogor", "1, 0, 1, 0");
    // -25536 is what 40000 becomes in a signed 16-bit integer; expecting one subreport row shows
    // the lookup matches the full id 40000 only.
    sql("INSERT INTO tInstansiPelaksana (IDUsulan, namaID, namaEN) VALUES (40000, 'Dinas PU', 'Public Works'), "
        "(-25536, 'Salah', 'Wrong')");
    select("40000");
    bool viewed = false;
    testhooks::onModal("rptRAVO2", [&](QWidget *w) {
        // Texts of a single space are accepted, so a text made only of spaces counts as filled.
        type(w, " ", " ");
        cetak(w);
    });
    testhooks::onModal("rptRAVO", [&](QWidget *w) {
        viewed = true;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        ReportViewer *viewer = viewerOf(w);
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->currentPage(), 1);
        // Three pages: Parts I and II, Part III, Part IV with the signature
        // (PrintedProposalTest.EachPartOnItsPage shows where they fall).
        EXPECT_EQ(viewer->findChild<QLabel *>("lblHalaman")->text(), "Halaman 1 dari 3");
        // For this kind, the institution line is built from the second column, then the first in
        // brackets, each with its own prefix.
        EXPECT_EQ(crtRAVO().text("InstansiText")->text, "Pemerintah Kabupaten Bogor (Propinsi Jawa Barat)");
        EXPECT_EQ(crtRAVO().subreport("subInstansiPelaksana")->rowCount(), 1);
        // actTerakhir jumps to the last page, so both the page number and the label must read 3.
        clickTool(viewer, "actTerakhir");
        EXPECT_EQ(viewer->currentPage(), 3);
        EXPECT_EQ(viewer->findChild<QLabel *>("lblHalaman")->text(), "Halaman 3 dari 3");
        tutup(w);
    });
    // This returns after the queued handlers have run.
    showWindowModal("rptRAVO2", &list_);
    EXPECT_TRUE(viewed);
    EXPECT_EQ(modalNames(), (QStringList{"rptRAVO2", "rptRAVO"}));
    // Closing with Tutup removes both windows, not just the report window.
    EXPECT_EQ(findWindow("rptRAVO2"), nullptr);
    EXPECT_EQ(findWindow("rptRAVO"), nullptr);
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

// Esc on the report window is a click on its "Tutup": it closes the report
// window alone, the signatory dialog beneath still shown, which then goes as
// it does after "Tutup". PageDown on the freshly opened window turns the page.
TEST_F(ReportWindowTest, EscClosesTheReportWindowAsTutupDoes)
{
    addProposal(1, "A");
    select("1");
    bool closed = false;
    bool signatoryShown = false;
    testhooks::onModal("rptRAVO2", [&](QWidget *w) {
        type(w, "Menteri", "Budi");
        cetak(w);
    });
    testhooks::onModal("rptRAVO", [&](QWidget *w) {
        // The test waits for activation so key clicks reach the focused widget, which must start
        // on the preview scroll area scrPratinjau.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ReportViewer *viewer = viewerOf(w);
        ASSERT_EQ(QApplication::focusWidget(), viewer->findChild<QScrollArea *>("scrPratinjau"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        EXPECT_EQ(viewer->currentPage(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The state is captured inside the handler, while the signatory dialog still exists; after
        // showWindowModal returns it is gone.
        closed = !w->isVisible();
        QWidget *signatory = findWindow("rptRAVO2");
        signatoryShown = signatory && signatory->isVisible();
    });
    showWindowModal("rptRAVO2", &list_);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(signatoryShown);
    EXPECT_EQ(modalNames(), (QStringList{"rptRAVO2", "rptRAVO"}));
    EXPECT_EQ(findWindow("rptRAVO2"), nullptr);
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

// The parameter is the object name of the control that focus must rest on when Esc is pressed.
class SignatoryEscTest : public ReportWindowTest, public ::testing::WithParamInterface<const char *> {};

// Esc on the signatory dialog does what its "Tutup" does, whichever of its
// controls Tab left the focus on: the dialog closes with its texts filled and
// a proposal selected, and nothing is printed.
TEST_P(SignatoryEscTest, EscClosesTheDialogWithoutAReport)
{
    addProposal(1, "A");
    select("1");
    bool closed = false;
    testhooks::onModal("rptRAVO2", [&](QWidget *w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // Typing goes into the first focused field, then Tab moves to the name field.
        QTest::keyClicks(QApplication::focusWidget(), "Menteri");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "Budi");
        // At most three more Tabs are pressed to reach the wanted control; the assertion catches a
        // tab order that never gets there.
        for (int i = 0; i < 3 && QApplication::focusWidget()->objectName() != GetParam(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), GetParam());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        closed = !w->isVisible();
    });
    showWindowModal("rptRAVO2", &list_);
    EXPECT_TRUE(closed);
    // Only the dialog was shown: no report window opened.
    EXPECT_EQ(modalNames(), QStringList{"rptRAVO2"});
    EXPECT_EQ(findWindow("rptRAVO2"), nullptr);
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

// Test names keep only letters and digits here, so "txt(0)" becomes "txt0" and "cmd_Man(0)"
// becomes "cmdMan0".
INSTANTIATE_TEST_SUITE_P(Reports, SignatoryEscTest, ::testing::Values("txt(0)", "txt(1)", "cmd_Man(0)"),
                         [](const auto &info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char c) { return c == '(' || c == ')' || c == '_'; });
                             return name;
                         });

// Each case is a way the list can fail to lead to a proposal.
struct UnprintableCase {
    const char *name;
    QString selected; // empty: nothing selected
};

class UnprintableTest : public ReportWindowTest, public ::testing::WithParamInterface<UnprintableCase> {};

TEST_P(UnprintableTest, OneMessageNoViewerHourglassGoneTextsKept)
{
    addProposal(1, "A");
    // In the empty case a row "1" is added but never made current, so the list has a row and still
    // no selection.
    if (!GetParam().selected.isEmpty())
        select(GetParam().selected);
    else
        new QTreeWidgetItem(lst_, QStringList{"1"});
    printRefused("Menteri", "Budi");
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, kMissingMessage);
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "RAVO");
}

// "77" names no stored proposal, and "abc" is not a number.
INSTANTIATE_TEST_SUITE_P(Reports, UnprintableTest,
                         ::testing::Values(UnprintableCase{"NothingSelected", ""}, UnprintableCase{"RowGone", "77"},
                                           UnprintableCase{"NoKey", "abc"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Dropping a table the report reads makes its query fail. The failure must still give exactly one
// box, titled "Kesalahan", with no viewer left open.
TEST_F(ReportWindowTest, AFailingQueryIsShownOnceWithoutViewerOrHourglass)
{
    addProposal(1, "A");
    select("1");
    sql("DROP TABLE tKegiatanLain");
    printRefused("Menteri", "Budi");
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "Kesalahan");
}

// Opens the report of the selected proposal and runs body on its viewer.
template <class F>
void withViewer(ReportWindowTest *, F body)
{
    // These handlers are only queued; nothing runs until the caller calls showWindowModal.
    testhooks::onModal("rptRAVO2", [](QWidget *w) {
        w->findChild<QLineEdit *>("txt(0)")->setText("Menteri Pekerjaan Umum");
        w->findChild<QLineEdit *>("txt(1)")->setText("Ir. Budi Santoso, M.Sc.");
        click(w->findChild<QWidget *>("cmd_Man(0)"));
    });
    // body runs while the report window is still open; lblTutup then closes it.
    testhooks::onModal("rptRAVO", [body](QWidget *w) {
        body(w->findChild<ReportViewer *>("CRViewer1"));
        click(w->findChild<QLabel *>("lblTutup"));
    });
}

TEST_F(ReportWindowTest, SavedPdfHoldsTitleInstitutionAmountAndSignatory)
{
    addProposal(3, "Irigasi");
    select("3");
    // One OK answer is queued for the confirmation that follows a successful save.
    testhooks::answerMsgBoxes({vbOK});
    withViewer(this, [](ReportViewer *v) { clickTool(v, "actSimpanPdf"); });
    showWindowModal("rptRAVO2", &list_);
    // Where it went is told once the file is there.
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    // The prompt ends with the path the chooser returned.
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Laporan telah disimpan sebagai PDF di:\n" + pdfPath_);
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 64);
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "RAVO");
    // simplified collapses the layout's runs of spaces and line breaks, so multi-word texts can
    // match.
    const QString text = pdfText(pdfPath_).simplified();
    EXPECT_TRUE(text.contains("USULAN KEGIATAN PINJAMAN/HIBAH LUAR NEGERI")) << text.left(600).toStdString();
    EXPECT_TRUE(text.contains("Judul Irigasi"));
    EXPECT_TRUE(text.contains("Kementerian Keuangan (Kementerian Negara/Lembaga)"));
    // addProposal stores the loan as 1500000 * 10000 ten-thousandths, which prints as
    // $1,500,000.00.
    EXPECT_TRUE(text.contains("$1,500,000.00"));
    EXPECT_TRUE(text.contains("Menteri Pekerjaan Umum"));
    EXPECT_TRUE(text.contains("Ir. Budi Santoso, M.Sc."));
}

struct ProposedCase {
    const char *name;
    const char *documents; // the user's documents folder under home, "" for none
    bool exists;
    const char *expected; // under home
};

class ProposedPdfPathTest : public ReportWindowTest, public ::testing::WithParamInterface<ProposedCase> {
protected:
    // HOME and XDG_CONFIG_HOME are saved, then pointed under dir_/rumah, so the documents folder
    // is looked up in a user-dirs.dirs this test controls; TearDown puts back the saved values.
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        for (const char *name : {"HOME", "XDG_CONFIG_HOME"})
            saved_.emplace_back(name, qgetenv(name));
        home_ = QString::fromStdString(dir_.file("rumah"));
        QDir().mkpath(home_ + "/.config");
        qputenv("HOME", home_.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_ + "/.config").toUtf8());
    }
    void TearDown() override
    {
        for (const auto &[name, value] : saved_)
            qputenv(name, value);
        ReportWindowTest::TearDown();
    }
    std::vector<std::pair<const char *, QByteArray>> saved_;
    QString home_;
};

// The save dialog opens on "Usulan-<id>.pdf" in the user's documents folder,
// or in the home folder when that folder is missing.
TEST_P(ProposedPdfPathTest, NameFromTheProposalInTheDocumentsFolder)
{
    const ProposedCase &c = GetParam();
    // An empty documents name writes no user-dirs file.
    if (*c.documents) {
        QFile dirs(home_ + "/.config/user-dirs.dirs");
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        // This declares the documents folder as $HOME followed by the case's folder name.
        dirs.write(QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/") + c.documents + "\"\n");
        dirs.close();
        if (c.exists)
            QDir().mkpath(home_ + "/" + c.documents);
    }
    addProposal(27, "Irigasi");
    select("27");
    // With an empty path the chooser cancels, so nothing is written and no box is expected.
    pdfPath_.clear(); // the dialog is cancelled
    withViewer(this, [](ReportViewer *v) { clickTool(v, "actSimpanPdf"); });
    showWindowModal("rptRAVO2", &list_);
    // For example, with Dokumen present the offered path is home_ + "/Dokumen/Usulan-27.pdf";
    // without it, home_ + "/Usulan-27.pdf".
    EXPECT_EQ(proposed_, home_ + "/" + c.expected);
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Reports, ProposedPdfPathTest,
                         ::testing::Values(ProposedCase{"DocumentsFolder", "Dokumen", true, "Dokumen/Usulan-27.pdf"},
                                           ProposedCase{"DocumentsFolderMissing", "Dokumen", false, "Usulan-27.pdf"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportWindowTest, PrintedThroughThePrinterChooser)
{
    addProposal(3, "Cetak");
    select("3");
    // actCetak goes through the printer chooser, which writes the pages as a PDF at pdfPath_.
    withViewer(this, [](ReportViewer *v) { clickTool(v, "actCetak"); });
    showWindowModal("rptRAVO2", &list_);
    // Every page of the three reaches the printer, the title first.
    EXPECT_EQ(pdfPages(pdfPath_), 3);
    const QString first = pdfPageText(pdfPath_, 1).trimmed();
    EXPECT_TRUE(first.startsWith("USULAN KEGIATAN PINJAMAN/HIBAH LUAR NEGERI")) << first.left(200).toStdString();
    EXPECT_TRUE(first.contains("Judul Cetak"));
    EXPECT_TRUE(pdfPageText(pdfPath_, 3).contains("Ir. Budi Santoso, M.Sc."));
}

TEST_F(ReportWindowTest, PdfIntoAFolderThatCannotBeWrittenReportsAnErrorAndLeavesNoFile)
{
    addProposal(3, "Irigasi");
    select("3");
    // A new file cannot be created under /proc, so the save must fail with one box of style 16 and
    // leave no file there.
    pdfPath_ = "/proc/ravo-usulan.pdf";
    testhooks::answerMsgBoxes({vbOK});
    withViewer(this, [](ReportViewer *v) { clickTool(v, "actSimpanPdf"); });
    showWindowModal("rptRAVO2", &list_);
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_TRUE(testhooks::msgBoxes()[0].prompt.startsWith("Berkas PDF \"/proc/ravo-usulan.pdf\" tidak dapat disimpan"));
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 16);
    EXPECT_FALSE(std::filesystem::exists("/proc/ravo-usulan.pdf"));
}

TEST_F(ReportWindowTest, DigestWindowFillsItsViewerAndStaysSilent)
{
    addProposal(5, "Digest");
    select("5");
    // The digest window is built directly, not through the signatory dialog, after a proposal has
    // been selected.
    rpt_DIGEST w;
    EXPECT_EQ(w.windowTitle(), "Cetak DIGEST");
    // load must fill the viewer without a message box and must not leave an override cursor.
    w.load();
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_GE(w.viewer()->document().pageCount(), 1);
    w.show();
    w.resize(700, 500);
    // Processing events applies the resize, after which the viewer must cover the whole 700 by 500
    // client area.
    QApplication::processEvents();
    EXPECT_EQ(w.viewer()->geometry(), QRect(0, 0, 700, 500));
    w.hide();
}

} // namespace
} // namespace ravo::testing
