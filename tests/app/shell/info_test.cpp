// The launcher: its buttons, export, reset and ways out.

#include "app/shell/ekspor.h"
#include "app/shell/frminfo.h"
#include "app/shell/glintelhost.h"
#include "app/shell/windows.h"
#include "tests/app/shell/programfixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <fstream>
#include <iterator>

using namespace ravo;

namespace {

std::string contents(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Fixture for the launcher tests. Each test gets a fresh, empty "kirim" folder inside the base
// fixture's temporary folder, which serves as the export target. TearDown clears the folder
// chooser so that a chooser capturing one test's path cannot answer for the next test.
class InfoTest : public ravo::testing::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        target_ = dir_.path() / "kirim";
        std::filesystem::create_directory(target_);
    }
    void TearDown() override
    {
        setFolderChooser({});
        ProgramTest::TearDown();
    }
    // The installed chooser ignores its owner widget and returns the folder as a string. Passing
    // an empty path makes it return an empty string, which the export treats as a cancelled choice
    // (see ExportCancelledCopiesNothingAndStillEnds).
    void chooseFolder(const std::filesystem::path &folder)
    {
        setFolderChooser([folder](QWidget *) { return QString::fromStdString(folder.string()); });
    }
    // Every export writes this one name into the chosen folder, so the tests read the result from
    // target_/data.ravo.
    std::string exported() const { return (target_ / "data.ravo").string(); }

    // Created anew in SetUp for every test, so directory counts in the tests start from an empty
    // folder.
    std::filesystem::path target_;
};

// The four launcher buttons share one row at top 104, each 105 x 97. Their left edges step by 128
// (24, 152, 280, 408), which leaves a 23 px gap between neighbours. Each also carries its object
// name and tooltip.
TEST_F(InfoTest, FourGlintelButtonsWithTheirTooltips)
{
    frmInfo w;
    struct Case {
        QWidget *button;
        const char *name;
        int left;
        const char *toolTip;
    };
    const Case cases[] = {
        {w.cmdTambah(), "cmdTambah", 24, "Menambah usulan kegiatan baru."},
        {w.cmdDaftar(), "cmdDaftar", 152, "Menampilkan dan mencetak usulan kegiatan yang telah diinput sebelumnya."},
        {w.cmdEkspor(), "cmdEkspor", 280,
         "Mengekspor data usulan ke format file ravo. Hasil ekspor data ini harus disertakan dalam pengiriman usulan "
         "kegiatan."},
        {w.cmdReset(), "cmdReset", 408,
         "Mereset ulang aplikasi termasuk menghapus semua usulan kegiatan yang diinput dan mereset instansi pengusul."},
    };
    for (const Case &c : cases) {
        // The name is streamed into each failure message so a failing case shows which button it
        // was.
        EXPECT_TRUE(isGlintel(c.button)) << c.name;
        EXPECT_EQ(c.button->objectName(), c.name);
        EXPECT_EQ(c.button->geometry(), QRect(c.left, 104, 105, 97)) << c.name;
        EXPECT_EQ(c.button->toolTip(), c.toolTip) << c.name;
    }
    EXPECT_EQ(w.size(), QSize(528, 316));
    EXPECT_EQ(w.Label5()->text(), "Tutup");
    // The launcher is drawn without a window frame, and Label5 stands in as its close control.
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
}

// A registration store holding only the PELVARO_PATH library is in force for this test, and the
// launcher then builds plain buttons. They keep the same text, place and tooltip, and the reset
// button still asks its question before doing anything.
TEST_F(InfoTest, WithoutTheButtonLibraryPlainButtonsStandIn)
{
    ravo::testing::TempRegistrationStore withoutGlintel;
    ASSERT_TRUE(com::succeeded(withoutGlintel.registerLibrary(PELVARO_PATH)));
    frmInfo w;
    // qobject_cast yields null for a widget that is not a QAbstractButton, so the ASSERT stops the
    // test before the pointer is used.
    const auto *tambah = qobject_cast<QAbstractButton *>(w.cmdTambah());
    ASSERT_NE(tambah, nullptr);
    EXPECT_FALSE(isGlintel(tambah));
    EXPECT_EQ(tambah->text(), "Tambah Usulan");
    EXPECT_EQ(tambah->geometry(), QRect(24, 104, 105, 97));
    EXPECT_EQ(tambah->toolTip(), "Menambah usulan kegiatan baru.");
    // Answers must be queued before the click, since the question is asked inside it; answering No
    // keeps the seeded data untouched.
    testhooks::answerMsgBoxes({vbNo});
    click(w.cmdReset());
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 36);
}

TEST_F(InfoTest, ExportCopiesTheClosedDatabaseAndEnds)
{
    // An earlier export in the same folder is replaced.
    std::ofstream(exported()) << "an earlier export";
    // This adds a row to the database, so the byte comparison below covers a file the program has
    // written to.
    sql("INSERT INTO zCekInstansi (TipeInstansi, Instansi1, Instansi2) VALUES ('BUMN', 'PT Pos Indonesia', ' ');");
    chooseFolder(target_);
    // Two answers are queued, one for the success box and one for the ending notice that follows
    // it.
    testhooks::answerMsgBoxes({vbOK, vbOK});
    frmInfo w;
    click(w.cmdEkspor());

    // The copy is made of the closed database file, so the connection must be shut by the time the
    // export returns.
    EXPECT_FALSE(KoneksiData.isOpen());
    EXPECT_EQ(contents(exported()), contents(dbPath()));
    const auto &boxes = testhooks::msgBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].prompt, "File sudah disimpan.\nTerima kasih Anda telah mengeskpor database ini.\n"
                               "File dapat dilihat pada " + QString::fromStdString(target_.string()) +
                                   "\nDengan nama file adalah data.ravo");
    EXPECT_EQ(boxes[0].style, 64);
    EXPECT_EQ(boxes[0].title, "RAVO");
    EXPECT_FALSE(boxes[0].plain);
    EXPECT_EQ(boxes[1].prompt, "Perhatian!\nAplikasi ini akan dihentikan secara otomatis.");
    EXPECT_TRUE(boxes[1].plain);
    // Inside a test session the program's end is recorded as an exit code instead of ending the
    // process.
    EXPECT_EQ(testhooks::exits(), std::vector<int>{0});
    // Nothing but data.ravo is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target_), std::filesystem::directory_iterator()), 1);
}

// With an empty choice nothing is copied and no success box appears. The connection is still
// closed and the program still ends with code 0 after the single notice.
TEST_F(InfoTest, ExportCancelledCopiesNothingAndStillEnds)
{
    chooseFolder({});
    testhooks::answerMsgBoxes({vbOK});
    frmInfo w;
    click(w.cmdEkspor());
    EXPECT_FALSE(KoneksiData.isOpen());
    EXPECT_FALSE(std::filesystem::exists(exported()));
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "Perhatian!\nAplikasi ini akan dihentikan secara otomatis.");
    EXPECT_EQ(testhooks::exits(), std::vector<int>{0});
}

// Each case makes the export fail in a different way and supplies the exact reason line expected
// after the failure heading. The first two cases aim at a folder that cannot hold the file. The
// third writes an earlier export into target_ and points the program folder at a "kosong" folder,
// which has no fix.fap to read.
TEST_F(InfoTest, AFailedExportIsReportedAndKeepsTheEarlierFile)
{
    struct Case {
        const char *name;
        std::function<std::filesystem::path()> prepare; // returns the folder chosen
        std::function<QString()> reason;                // the line after "Ekspor data gagal."
    };
    // This turns a path into the QString form used inside the expected prompts.
    auto path = [](const std::filesystem::path &p) { return QString::fromStdString(p.string()); };
    const Case cases[] = {
        {"folder that does not exist", [this] { return target_ / "tidak-ada"; },
         [&] {
             return "Berkas data.ravo tidak dapat dibuat di " + path(target_ / "tidak-ada") +
                    ": berkas atau folder tidak ada (No such file or directory)";
         }},
        {"folder that is a file",
         [this] {
             std::ofstream(target_ / "berkas") << "x";
             return target_ / "berkas";
         },
         [&] {
             return "Berkas data.ravo tidak dapat dibuat di " + path(target_ / "berkas") +
                    ": bagian dari jalurnya bukan folder (Not a directory)";
         }},
        {"database file missing",
         [this] {
             std::ofstream(exported()) << "an earlier export";
             // From here on the database is looked for in dir_/kosong, which does not exist. The
             // read therefore fails before anything is written to the chosen folder.
             setProgramFolder(QString::fromStdString((dir_.path() / "kosong").string()));
             return target_;
         },
         [&] {
             return "Berkas " + path(dir_.path() / "kosong" / "fix.fap") +
                    " tidak dapat dibaca: berkas atau folder tidak ada (No such file or directory)";
         }},
    };
    for (const Case &c : cases) {
        // A fresh session per case keeps the recorded boxes and exit codes of one case from adding
        // to the next. That is why each case can expect exactly two boxes and one exit.
        testhooks::Session session;
        // prepare() runs here, inside the loop, so the file or folder each case needs exists
        // before the chooser hands out its path.
        chooseFolder(c.prepare());
        testhooks::answerMsgBoxes({vbOK, vbOK});
        frmInfo w;
        click(w.cmdEkspor());
        const auto &boxes = testhooks::msgBoxes();
        ASSERT_EQ(boxes.size(), 2u) << c.name;
        // On a mismatch the actual prompt is printed as well, since the reason text comes from the
        // operating system's error description.
        EXPECT_EQ(boxes[0].prompt, "Ekspor data gagal.\n" + c.reason()) << c.name << ": " << boxes[0].prompt.toStdString();
        EXPECT_EQ(boxes[0].style, 16) << c.name;
        EXPECT_EQ(boxes[0].title, "Kesalahan") << c.name;
        EXPECT_EQ(boxes[1].prompt, "Perhatian!\nAplikasi ini akan dihentikan secara otomatis.") << c.name;
        EXPECT_EQ(testhooks::exits(), std::vector<int>{0}) << c.name;
    }
    // Only the third case wrote an earlier export to target_. It still holds its old text after
    // the failed attempt, which shows a failed export does not truncate or replace the previous
    // file.
    EXPECT_EQ(contents(exported()), "an earlier export");
}

// A target that cannot be replaced fails whoever runs the program, root too.
TEST_F(InfoTest, ExportOverAFolderNamedDataRavo)
{
    // A folder takes the place of data.ravo and holds a file of its own. The export must refuse
    // rather than delete or overwrite it, and the folder's content and the single entry in target_
    // are checked afterwards.
    std::filesystem::create_directory(exported());
    std::ofstream(exported() + "/isi") << "an earlier export";
    chooseFolder(target_);
    testhooks::answerMsgBoxes({vbOK, vbOK});
    frmInfo w;
    click(w.cmdEkspor());
    ASSERT_EQ(testhooks::msgBoxes().size(), 2u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt,
              "Ekspor data gagal.\nBerkas data.ravo tidak dapat dibuat di " + QString::fromStdString(target_.string()) +
                  ": sudah ada folder bernama data.ravo.");
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "Kesalahan");
    EXPECT_EQ(contents(exported() + "/isi"), "an earlier export");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target_), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(testhooks::exits(), std::vector<int>{0});
}

// The main-menu export differs from the launcher's. It copies xj.mdb instead of the database,
// shows one box with its own title, and lets the program go on.
TEST_F(InfoTest, MainMenuExportCopiesTheOtherFileAndGoesOn)
{
    // trunc replaces whatever xj.mdb the fixture may have made, so the exported bytes are exactly
    // this text.
    std::ofstream(dir_.file("xj.mdb"), std::ios::trunc) << "the second file";
    chooseFolder(target_);
    testhooks::answerMsgBoxes({vbOK});
    eksporMenuUtama(nullptr);
    EXPECT_EQ(contents(exported()), "the second file");
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].prompt, "File sudah disimpan.\nFile dapat dilihat pada " +
                                                   QString::fromStdString(target_.string()) +
                                                   "\nDengan nama file adalah data.ravo");
    EXPECT_EQ(testhooks::msgBoxes()[0].title, "Ekspor Data");
    EXPECT_TRUE(testhooks::exits().empty());
    // The export leaves the connection closed, and BukaKoneksi must be able to open it again
    // afterwards.
    EXPECT_FALSE(KoneksiData.isOpen());
    // The next opening of the list opens a new connection.
    EXPECT_TRUE(BukaKoneksi());
}

// Fixture for the reset tests. It seeds one institution, two proposals and one location row
// belonging to proposal 1, so counts() starts at {2, 1, 1}.
class ResetTest : public InfoTest {
protected:
    void SetUp() override
    {
        InfoTest::SetUp();
        sql("INSERT INTO zCekInstansi (TipeInstansi, Instansi1, Instansi2) VALUES ('BUMN', 'PT Pos Indonesia', ' ');"
            "INSERT INTO tUsulan (JudulID) VALUES ('Satu'), ('Dua');"
            "INSERT INTO tLokasiKegiatan (IDUsulan, propinsi) VALUES (1, 'Bali');");
    }
    // Counts rows by fetching them all. This is enough for the handful of rows seeded here.
    std::size_t count(const char *table) { return rows(std::string("SELECT * FROM ") + table).size(); }
    // Rows of the proposals, of their child rows and of the institution.
    std::vector<std::size_t> counts() { return {count("tUsulan"), count("tLokasiKegiatan"), count("zCekInstansi")}; }
    // The reset, with the answers to its message boxes.
    void reset(std::initializer_list<int> answers)
    {
        // Queued before the launcher exists, because the reset asks its question synchronously
        // inside the click.
        testhooks::answerMsgBoxes(answers);
        frmInfo w;
        click(w.cmdReset());
    }
};

// A confirmed reset empties all three seeded tables but leaves the 34 rows of tPropinsi, a table
// the reset does not touch. It then closes the connection and ends with code 0.
TEST_F(ResetTest, ConfirmedEmptiesProposalsAndInstitutionThenEnds)
{
    reset({vbYes, vbOK});
    EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 0, 0}));
    EXPECT_EQ(count("tPropinsi"), 34u);
    const auto &boxes = testhooks::msgBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].prompt, "Apakah Anda yakin untuk mengulang kembali aplikasi RAVO 2010-2014?\n\n"
                               "Reset data berarti:\n-. Menghapus semua daftar usulan kegiatan.\n"
                               "-. Menghapus instansi pengusul.");
    EXPECT_EQ(boxes[0].style, 36);
    EXPECT_TRUE(boxes[0].plain);
    EXPECT_EQ(boxes[1].prompt, "Reset data telah berhasil. Aplikasi RAVO ini akan ditutup.");
    EXPECT_EQ(boxes[1].style, 64);
    EXPECT_FALSE(KoneksiData.isOpen());
    EXPECT_EQ(testhooks::exits(), std::vector<int>{0});
}

// Answering No shows only the question, keeps the counts at {2, 1, 1}, leaves the connection open
// and does not end the program.
TEST_F(ResetTest, DeclinedChangesNothing)
{
    reset({vbNo});
    EXPECT_EQ(counts(), (std::vector<std::size_t>{2, 1, 1}));
    EXPECT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_TRUE(KoneksiData.isOpen());
    EXPECT_TRUE(testhooks::exits().empty());
}

// The trigger makes deleting the institution fail. The proposals and their locations must still be
// intact afterwards, so the deletions succeed or fail together. The failure is reported in a
// second box and the program keeps running.
TEST_F(ResetTest, NeverHalfDone)
{
    sql("CREATE TRIGGER keepInstitution BEFORE DELETE ON zCekInstansi BEGIN SELECT RAISE(ABORT, 'ditolak'); END;");
    reset({vbYes, vbOK});
    EXPECT_EQ(counts(), (std::vector<std::size_t>{2, 1, 1}));
    const auto &boxes = testhooks::msgBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].style, 16);
    EXPECT_EQ(boxes[1].title, "Kesalahan");
    EXPECT_TRUE(testhooks::exits().empty());
    // The connection is usable: no transaction is left open.
    EXPECT_NO_THROW(KoneksiData.execute("BEGIN"));
    EXPECT_NO_THROW(KoneksiData.execute("COMMIT"));
}

// Label5's click ends the program immediately. It shows no box and does not close the connection
// first.
TEST_F(InfoTest, TutupEndsAtOnceWithTheConnectionOpen)
{
    frmInfo w;
    w.Label5_Click();
    EXPECT_EQ(testhooks::exits(), std::vector<int>{0});
    EXPECT_TRUE(KoneksiData.isOpen());
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

// A background click opens the registration window only while zCekInstansi is empty. The modal
// handler closes that window at once with done(0). After a row is inserted, a second click adds no
// modal, so the count stays at 1.
TEST_F(InfoTest, BackgroundClickRegistersOnlyWhenNoneIs)
{
    frmInfo w;
    testhooks::onModal("frmCekInstansi", [](QWidget *window) { static_cast<QDialog *>(window)->done(0); });
    w.Form_Click();
    ASSERT_EQ(testhooks::modals().size(), 1u);
    EXPECT_EQ(testhooks::modals()[0].objectName, "frmCekInstansi");

    sql("INSERT INTO zCekInstansi (TipeInstansi, Instansi1, Instansi2) VALUES ('BUMN', 'PT Pos Indonesia', ' ');");
    w.Form_Click();
    EXPECT_EQ(testhooks::modals().size(), 1u);
}

TEST_F(InfoTest, ButtonsOpenTheWizardAndTheList)
{
    for (const char *name : {"frmWizard1", "frm_List_Usulan"}) {
        // Each factory builds a bare dialog with the expected object name, so the modal records
        // show which window each button asked for.
        registerWindowFactory(name, [name](QWidget *opener) {
            auto *d = new QDialog(opener);
            d->setObjectName(name);
            return d;
        });
        // Accepting the dialog as soon as it is shown lets each click return. No problems may be
        // recorded along the way.
        testhooks::onModal(name, [](QWidget *window) { static_cast<QDialog *>(window)->accept(); });
    }
    frmInfo w;
    click(w.cmdTambah());
    click(w.cmdDaftar());
    ASSERT_EQ(testhooks::modals().size(), 2u);
    EXPECT_EQ(testhooks::modals()[0].objectName, "frmWizard1");
    EXPECT_EQ(testhooks::modals()[1].objectName, "frm_List_Usulan");
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join('\n').toStdString();
    // The factories are cleared again so later tests find these windows missing, as
    // AWindowTheProgramLacksIsReported relies on.
    for (const char *name : {"frmWizard1", "frm_List_Usulan"})
        registerWindowFactory(name, {});
}

// With no factory registered for the wizard, the Add button reports the missing window in one
// style-48 box and opens nothing.
TEST_F(InfoTest, AWindowTheProgramLacksIsReported)
{
    testhooks::answerMsgBoxes({vbOK});
    frmInfo w;
    click(w.cmdTambah());
    ASSERT_EQ(testhooks::msgBoxes().size(), 1u);
    EXPECT_EQ(testhooks::msgBoxes()[0].style, 48);
    EXPECT_TRUE(testhooks::modals().empty());
}

// The pictures' mask-coloured background lets the button show through: its
// frame runs unbroken above the picture and its face fills the picture's
// empty columns. Each picture is 64 pixels wide, centred: columns 20 to 83,
// of which the first six are empty in every picture.
TEST_F(InfoTest, PicturesLetTheButtonsFaceAndFrameShowThrough)
{
    frmInfo w;
    w.show();
    for (QWidget *button : {w.cmdTambah(), w.cmdDaftar(), w.cmdEkspor(), w.cmdReset()}) {
        const QImage image = button->grab().toImage();
        ASSERT_EQ(image.size(), QSize(105, 97));
        int frame = 0, face = 0;
        // The top two rows are sampled from x 8 to 96 and compared with column 6 on the same row.
        // Any differing pixel means the picture covers the button's frame.
        for (int y = 0; y < 2; ++y)
            for (int x = 8; x < 97; ++x)
                frame += image.pixel(x, y) != image.pixel(6, y);
        // Columns 20 to 25 are the picture's six empty columns, and column 12 lies on the button
        // face left of the picture. Equal pixels on rows 10 to 49 mean the face shows through.
        for (int y = 10; y < 50; ++y)
            for (int x = 20; x < 26; ++x)
                face += image.pixel(x, y) != image.pixel(12, y);
        EXPECT_EQ(frame, 0) << button->objectName().toStdString();
        EXPECT_EQ(face, 0) << button->objectName().toStdString();
    }
}

} // namespace
