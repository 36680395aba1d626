// The three amount dialogs of step II (financing value, location,
// disbursement plan), opened from the step's toolbars and from a stand-in
// edit form: what the totals still leave, the limit checks, the stored row,
// and the location's province and district choices. And what every detail
// dialog shares: missing fields and a refused write.

#include "app/details/availablefunds.h"
#include "app/details/frmdoktercantum.h"
#include "app/details/frmkegiatanlain.h"
#include "app/details/frmlokasikegiatan.h"
#include "app/details/frmnilaipembiayaan.h"
#include "app/details/frmrencanakeluarbiaya.h"
#include "app/proposals/frmwizard3.h"
#include "app/proposals/frmwizard4.h"
#include "app/shell/childlist.h"
#include "app/shell/toolbar.h"
#include "app/shell/windows.h"
#include "tests/app/proposals/wizardfixture.h"
#include "tests/support/keys.h"

#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace ravo::testing {
namespace {

class AmountsTest : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        w2_ = std::make_unique<frmWizard2>();
        openProposal(*w2_);
        sql("INSERT INTO tInstansiPelaksana VALUES (50100, 40000, 'Dinas A', 'Office A')");
        sql("INSERT INTO tInstansiPelaksana VALUES (50101, 40000, 'Dinas B', 'Office B')");
        sql("INSERT INTO tInstansiPelaksana VALUES (50102, 39999, 'Dinas Lain', 'Other')");
        w3_ = std::make_unique<frmWizard3>();
        w3_->txt(10)->setText(QStringLiteral("1500000"));
        w3_->txt(11)->setText(QStringLiteral("250000"));
        w3_->txt(12)->setText(QStringLiteral("100000"));
    }
    void TearDown() override
    {
        // Step II is destroyed before step I, the reverse of the order SetUp builds them in.
        w3_.reset();
        w2_.reset();
        EntryTest::TearDown();
    }

    // The list's "Tambah Data", first on its toolbar; the dialog is driven
    // by action.
    void add(ChildList *list, const QString &dialog, std::function<void(QWidget *)> action)
    {
        // The hook is registered before the press because the modal dialog opens within the press,
        // and the action closes it there.
        testhooks::onModal(dialog, std::move(action));
        press(list, 1, "Tambah Data");
    }

    std::unique_ptr<frmWizard2> w2_;
    std::unique_ptr<frmWizard3> w3_;
};

QString infoText(QWidget *dialog, int i)
{
    // Looks up a read-only panel box by its object name "txtInfo(i)". Box 0 is the loan left, box
    // 1 the grant and box 2 the counterpart; the plan dialog has only box 0.
    return dialog->findChild<QLineEdit *>(QStringLiteral("txtInfo(%1)").arg(i))->text();
}

QLineEdit *box(QWidget *dialog, int i)
{
    // Every dialog these tests drive is used through the DetailDialog base, whose txt(i) is the
    // i-th edit box.
    return static_cast<DetailDialog *>(dialog)->txt(i);
}

// The three forms of the missing-field message: with the note that a blank
// empties a field, the caption quoted, the caption bare.
enum class Variant { A, B, C };

QString missing(const QString &caption, Variant variant)
{
    // Variant A appends the CRLF note about emptying a field with a blank, B wraps the caption in
    // quotes followed by " !", and C leaves it bare. For example, missing("Total :", Variant::B)
    // ends "isi : 'Total :' !".
    const QString head = QStringLiteral("Maaf, Data harus diisi dengan lengkap.\r\n\r\nField yang harus Anda isi : ");
    switch (variant) {
    case Variant::A:
        return head + caption +
               QStringLiteral("\r\nCat. Jika Anda ingin untuk mengosongkan field ini, Silahkan isi dengan karakter "
                              "spasi.");
    case Variant::B:
        return head + QStringLiteral("'") + caption + QStringLiteral("' !");
    case Variant::C:
        break;
    }
    return head + caption;
}

// Every dialog's panel from the step's totals and the rows its list shows;
// rows of other proposals do not count, amounts of the list as shown (whole).
TEST_F(AmountsTest, AvailableAmountsAreTheTotalsLessTheListedRows)
{
    // Amounts are stored in ten-thousandths: 10000000000 is $1,000,000.
    sql("INSERT INTO tNilaiPembiayaan VALUES (50001, 40000, 'Jasa Konsultan', 10000000000, 2500000000, 0, 12500000000)");
    // Row 50002 holds a loan of 200,000.5, which the list shows whole as 200,001. Row 50003
    // belongs to proposal 39999 and counts in no panel.
    sql("INSERT INTO tNilaiPembiayaan VALUES (50002, 40000, 'Lain', 2000005000, 3000000000, 400000000, 5400005000)");
    sql("INSERT INTO tNilaiPembiayaan VALUES (50003, 39999, 'Lain', 10000, 10000, 10000, 30000)");
    sql("INSERT INTO tLokasiKegiatan VALUES (50001, 40000, 'Dinas A', 'Bali', 'Kota Denpasar', 5000000000, 0, "
        "1000000000, 6000000000)");
    sql("INSERT INTO tLokasiKegiatan VALUES (50002, 39999, 'Lain', 'Bali', 'Kota Denpasar', 10000, 10000, 10000, 30000)");
    sql("INSERT INTO tRencanaKeluarBiaya VALUES (50001, 40000, 'Dinas A', 10000000000, 0, 0, 0, 0, 10000000000)");
    sql("INSERT INTO tRencanaKeluarBiaya VALUES (50002, 40000, 'Dinas B', 0, 9000000000, 0, 0, 0, 9000000000)");
    // The panels read the rows as the lists show them, so each list is refreshed after the direct
    // inserts.
    for (ChildList *l : {w3_->nilaiPembiayaan(), w3_->lokasiKegiatan(), w3_->rencanaPengeluaran()})
        l->refresh();

    struct Case {
        ChildList *list;
        const char *dialog;
        std::vector<const char *> shown;
    };
    // The location dialog leaves 1,500,000 - 500,000 = 1,000,000, then 250,000 - 0, and 100,000 -
    // 100,000 = 0, all from its one row of proposal 40000.
    const Case cases[] = {
        // 1,500,000 - 1,000,000 - 200,001; 250,000 - 550,000; 100,000 - 40,000.
        {w3_->nilaiPembiayaan(), "frmNilaiPembiayaan", {"299,999", "-300,000", "60,000"}},
        {w3_->lokasiKegiatan(), "frmLokasiKegiatan", {"1,000,000", "250,000", "0"}},
        // 1,850,000 - 1,900,000.
        {w3_->rencanaPengeluaran(), "frmRencanaKeluarBiaya", {"-50,000"}},
    };
    for (const Case &c : cases) {
        std::vector<QString> seen;
        // Reads as many panel boxes as the case expects, then closes with "Tutup", so nothing is
        // saved and no message box shows.
        add(c.list, QString::fromUtf8(c.dialog), [&](QWidget *d) {
            for (std::size_t i = 0; i < c.shown.size(); ++i)
                seen.push_back(infoText(d, static_cast<int>(i)));
            EXPECT_TRUE(d->findChild<QLineEdit *>(QStringLiteral("txtInfo(0)"))->isReadOnly());
            click(static_cast<DetailDialog *>(d)->lblTutup());
        });
        ASSERT_EQ(seen.size(), c.shown.size()) << c.dialog;
        for (std::size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(seen[i], QString::fromUtf8(c.shown[i])) << c.dialog << " " << i;
    }
    EXPECT_TRUE(testhooks::msgBoxes().empty());
    expectNoProblems();
}

// A total or list amount that holds no number counts zero; the dialogs open.
TEST_F(AmountsTest, UnreadableTotalsAndListAmountsCountZero)
{
    // Amounts of 1,000, 2,000, 3,000 and 6,000, in ten-thousandths.
    sql("INSERT INTO tNilaiPembiayaan VALUES (50001, 40000, 'Jasa Konsultan', 10000000, 20000000, 30000000, 60000000)");
    sql("INSERT INTO tRencanaKeluarBiaya VALUES (50001, 40000, 'Dinas A', 10000000, 0, 0, 0, 0, 10000000)");
    w3_->nilaiPembiayaan()->refresh();
    w3_->rencanaPengeluaran()->refresh();
    // Column 3 of the financing list, the loan, now holds a word. Column 8 of the plan list, its
    // total, now holds nothing.
    w3_->nilaiPembiayaan()->list()->topLevelItem(0)->setText(3, QStringLiteral("banyak"));
    w3_->rencanaPengeluaran()->list()->topLevelItem(0)->setText(8, QString());
    // Step II's loan total is emptied and its grant total made a word, so both count zero in every
    // panel.
    w3_->txt(10)->setText(QString());
    w3_->txt(11)->setText(QStringLiteral("dua ribu"));
    // The financing dialog is opened first and the plan dialog second, each from its own list
    // against the same step totals.
    std::vector<QString> seen;
    add(w3_->nilaiPembiayaan(), QStringLiteral("frmNilaiPembiayaan"), [&](QWidget *d) {
        for (int i = 0; i < 3; ++i)
            seen.push_back(infoText(d, i));
        click(static_cast<DetailDialog *>(d)->lblTutup());
    });
    add(w3_->rencanaPengeluaran(), QStringLiteral("frmRencanaKeluarBiaya"), [&](QWidget *d) {
        seen.push_back(infoText(d, 0));
        click(static_cast<DetailDialog *>(d)->lblTutup());
    });
    // The financing panel gives loan 0 - 0, grant 0 - 2,000 and counterpart 100,000 - 3,000. The
    // plan compares 0 + 0 + 100,000 with a list total of nothing, leaving 100,000.
    EXPECT_EQ(seen, (std::vector<QString>{"0", "-2,000", "97,000", "100,000"}));
    expectNoProblems();
}

// Under id_ID "1,500" has three decimals: the save refuses it as no amount,
// and so do the funds available and their checks; a row total beside such a
// box counts it zero. All typed with the keys.
TEST_F(AmountsTest, ABoxTheSaveRefusesHoldsNoAmountForTheDialogsToo)
{
    // Under id_ID the grouping mark is '.' and the decimal mark ','. The test stops when the
    // system lacks that locale.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "id_ID.UTF-8"), nullptr) << "id_ID.UTF-8 is missing: run scripts/deps";
    w3_->txt(11)->setText(QStringLiteral("250000"));
    w3_->txt(12)->setText(QStringLiteral("1"));
    QLineEdit *loan = w3_->txt(10);
    // "{^A}" selects the box's text so that "1,500" replaces it, as the assertion after it shows.
    pressKeys(loan, QStringLiteral("{^A}1,500"));
    ASSERT_EQ(loan->text(), "1,500");
    // One OK is queued for each of the two refusals. No confirmation follows, since nothing is
    // saved.
    testhooks::answerMsgBoxes({vbOK, vbOK});
    std::vector<QString> seen;
    QString total;
    add(w3_->lokasiKegiatan(), QStringLiteral("frmLokasiKegiatan"), [&](QWidget *d) {
        for (int i = 0; i < 3; ++i)
            seen.push_back(infoText(d, i));
        auto *l = static_cast<frmLokasiKegiatan *>(d);
        choose(l->cboInstansiPelaksana(), 0);
        l->optLokasi(0)->click();
        choose(l->cboPropinsi(), l->cboPropinsi()->findText(QStringLiteral("Bali")));
        // Sets loan 1, grant 2000 over a selection, and counterpart 1,001, which holds no amount
        // in this locale. Box 8 is the row total.
        pressKeys(box(d, 5), QStringLiteral("1"));
        pressKeys(box(d, 6), QStringLiteral("{^A}2000"));
        pressKeys(box(d, 7), QStringLiteral("{^A}1,001"));
        total = box(d, 8)->text();
        // A loan of 1 is more than nothing.
        click(l->cmd_Man(0));
        // The counterpart's 1,001 is no amount, so not more than 1: the write refuses it.
        pressKeys(box(d, 5), QStringLiteral("{^A}0"));
        click(l->cmd_Man(0));
        // The second refusal also leaves the dialog open; only "Tutup" closes it.
        EXPECT_TRUE(d->isVisible());
        click(l->lblTutup());
    });
    // 1,500 of the loan counts zero; 250.000 and 1 as set.
    EXPECT_EQ(seen, (std::vector<QString>{"0", "250.000", "1"}));
    // 1 + 2.000 + nothing.
    EXPECT_EQ(total, "2.001");
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].prompt, "Nilai Pinjaman harus lebih kecil atau sama dengan USD 0");
    EXPECT_EQ(shown[1].prompt, "\"1,001\" bukan jumlah uang yang sah untuk kolom danapendamping.");
    for (const Box &b : shown) {
        EXPECT_EQ(b.style, 16);
        EXPECT_EQ(b.title, "Kesalahan");
    }
    // Neither save wrote a row.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM tLokasiKegiatan"), std::vector<std::string>{"0"});
}

// The largest amount the columns hold, several times over: no overflow, the
// figure in full.
TEST_F(AmountsTest, SumsBeyondTheCurrencyRangeDoNotOverflow)
{
    // Each row's loan and total is the largest 64-bit value, 9,223,372,036,854,775,807
    // ten-thousandths. Three of them cannot be summed in 64 bits, so the figure comes out in full
    // only through a wider sum.
    for (int i = 0; i < 3; ++i)
        sql("INSERT INTO tLokasiKegiatan VALUES (" + std::to_string(50001 + i) +
            ", 40000, 'Dinas A', 'Bali', '-', 9223372036854775807, 0, 0, 9223372036854775807)");
    w3_->lokasiKegiatan()->refresh();
    QString shown;
    add(w3_->lokasiKegiatan(), QStringLiteral("frmLokasiKegiatan"), [&](QWidget *d) {
        shown = infoText(d, 0);
        click(static_cast<DetailDialog *>(d)->lblTutup());
    });
    // 1,500,000 - 3 x 922,337,203,685,477 (each row as the list shows it, whole)
    EXPECT_EQ(shown, "-2,767,011,609,556,431");
    // With negativeNumber set to 0, these settings print a negative amount in parentheses.
    // formatWideAmount and readWideAmount are then checked directly, past the 64-bit range.
    nls::NumberSettings s = nls::numberSettings(0x0409);
    s.negativeNumber = 0;
    // 27,670,116,115,564,310 units are 276,701,161,155,643,100,000 ten-thousandths, beyond 64
    // bits, yet they are printed in full.
    EXPECT_EQ(formatWideAmount(-WideAmount(27670116115564310) * 10000, s), "(27,670,116,115,564,310)");
    EXPECT_TRUE(readWideAmount(QStringLiteral("(922,337,203,685,478)"), s) ==
                -WideAmount(922337203685478) * 10000);
    EXPECT_TRUE(readWideAmount(QStringLiteral("1,500.5"), s) == WideAmount(15005000));
    EXPECT_FALSE(readWideAmount(QStringLiteral("922,337,203,685,478x"), s).has_value());
    expectNoProblems();
}

// A row whose amounts add up past what the currency type holds: the save
// says so, instead of naming the empty total as missing, and stores nothing.
TEST_F(AmountsTest, ARowWhoseSumPassesTheCurrencyRangeSaysSo)
{
    // Each case fills everything but the amounts, then sets two amount boxes whose sum the
    // currency type cannot hold.
    struct Case {
        ChildList *list;
        const char *dialog;
        std::function<void(QWidget *)> fill; // every field but the amounts
        int first;                           // the first amount box; the total follows the last
        int total;
        const char *table;
    };
    // Box indexes per dialog: the financing amounts start at 3 with the total in 6, the location
    // amounts at 5 with the total in 8, and the plan years at 3 with the total in 8.
    const Case cases[] = {
        {w3_->nilaiPembiayaan(), "frmNilaiPembiayaan",
         [](QWidget *d) { choose(static_cast<frmNilaiPembiayaan *>(d)->cboKategoriKegiatan(), 0); }, 3, 6,
         "tNilaiPembiayaan"},
        {w3_->lokasiKegiatan(), "frmLokasiKegiatan",
         [](QWidget *d) {
             auto *l = static_cast<frmLokasiKegiatan *>(d);
             choose(l->cboInstansiPelaksana(), 0);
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
        // begin() is called per case, so boxes() and the queued answers cover this case only.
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
            // The total box stays empty, since the sum cannot be shown.
            total = d->txt(c.total)->text();
            click(d->cmd_Man(0));
            stayed = d->isVisible();
            click(d->lblTutup());
        });
        press(c.list, 1, "Tambah Data");
        EXPECT_EQ(total, "");
        // The save refuses, and the dialog stays open until "Tutup".
        EXPECT_TRUE(stayed);
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].prompt, "Jumlah melebihi batas nilai yang dapat disimpan.");
        EXPECT_EQ(shown[0].style, 48);
        EXPECT_EQ(shown[0].title, "Perhatian");
        EXPECT_TRUE(rows(std::string("SELECT * FROM ") + c.table).empty());
    }
}

// One case for each dialog that checks limits: the financing value, with its loan in box 3, and
// the location, with its loan in box 5. Their confirmations carry different titles.
struct LimitCase {
    const char *dialog;
    int firstAmount; // the loan box; grant and counterpart follow
    const char *successTitle;
    const char *table;
};

const LimitCase kLimitCases[] = {
    {"frmNilaiPembiayaan", 3, "Perhatian", "tNilaiPembiayaan"},
    {"frmLokasiKegiatan", 5, "RAVO", "tLokasiKegiatan"},
};

// Loan, grant and counterpart in order, only the first failing shown; an
// amount equal to what is left passes.
TEST_F(AmountsTest, LimitsAreCheckedInOrderAndAnEqualAmountPasses)
{
    for (const LimitCase &c : kLimitCases) {
        SCOPED_TRACE(c.dialog);
        testhooks::begin();
        // The location case is told apart by its loan box, 5.
        const bool location = c.firstAmount == 5;
        ChildList *list = location ? w3_->lokasiKegiatan() : w3_->nilaiPembiayaan();
        // Four answers are queued: three refusals and the confirmation.
        testhooks::answerMsgBoxes({vbOK, vbOK, vbOK, vbOK});
        add(list, QString::fromUtf8(c.dialog), [&](QWidget *d) {
            if (location) {
                auto *l = static_cast<frmLokasiKegiatan *>(d);
                choose(l->cboInstansiPelaksana(), 0);
                l->optLokasi(0)->click();
                choose(l->cboPropinsi(), l->cboPropinsi()->findText(QStringLiteral("Bali")));
            } else {
                choose(static_cast<frmNilaiPembiayaan *>(d)->cboKategoriKegiatan(), 0);
            }
            const int a = c.firstAmount;
            // Loan 1,500,001 and grant 250,001 are both over, yet only the loan is reported. At
            // 1,500,000, equal to what is left, the loan passes and the grant is reported next.
            box(d, a)->setText(QStringLiteral("1500001"));
            box(d, a + 1)->setText(QStringLiteral("250001"));
            click(static_cast<DetailDialog *>(d)->cmd_Man(0));
            box(d, a)->setText(QStringLiteral("1500000"));
            click(static_cast<DetailDialog *>(d)->cmd_Man(0));
            box(d, a + 1)->setText(QStringLiteral("250000"));
            // With the grant at 250,000, the counterpart at 100,001 is the only amount over, and
            // the dialog stays after the refusal.
            box(d, a + 2)->setText(QStringLiteral("100001"));
            click(static_cast<DetailDialog *>(d)->cmd_Man(0));
            EXPECT_TRUE(d->isVisible());
            box(d, a + 2)->setText(QStringLiteral("100000"));
            // At the limits, the total box reads 1,500,000 + 250,000 + 100,000 = 1,850,000, and
            // the fourth save is confirmed.
            EXPECT_EQ(box(d, a + 3)->text(), "1,850,000");
            click(static_cast<DetailDialog *>(d)->cmd_Man(0));
        });
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 4u);
        const QString head = QStringLiteral("Nilai %1 harus lebih kecil atau sama dengan USD %2");
        EXPECT_EQ(shown[0].prompt, head.arg("Pinjaman", "1,500,000"));
        EXPECT_EQ(shown[1].prompt, head.arg("Hibah", "250,000"));
        EXPECT_EQ(shown[2].prompt, head.arg("Dana Pendamping", "100,000"));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(shown[static_cast<std::size_t>(i)].style, 16);
            EXPECT_EQ(shown[static_cast<std::size_t>(i)].title, "Kesalahan");
        }
        EXPECT_EQ(shown[3].prompt, "Data telah berhasil disimpan.");
        EXPECT_EQ(shown[3].style, 64);
        EXPECT_EQ(shown[3].title, QString::fromUtf8(c.successTitle));
        const auto stored = rows(std::string("SELECT * FROM ") + c.table);
        ASSERT_EQ(stored.size(), 1u);
        // The generated key before the first '|' is skipped, and the amounts are stored as the
        // whole figures set.
        EXPECT_EQ(stored[0].substr(stored[0].find('|')),
                  location ? "|40000|Dinas A|Bali|-|1500000|250000|100000|1850000"
                           : "|40000|Jasa Konsultan|1500000|250000|100000|1850000");
        EXPECT_EQ(list->list()->topLevelItemCount(), 1);
        expectNoProblems();
    }
}

// The financing value's loan typed, left with Tab, corrected with the keys
// and saved: the amount stored is the one the box shows.
TEST_F(AmountsTest, ACorrectedAmountIsStoredAsTheBoxShowsIt)
{
    // Each case gives a locale, the text typed, the caret for the correction (0 the start, -1 the
    // end, else after that many characters), the keys, what the box then shows, and the loan
    // stored. For example, in C, "1050" becomes "2,050" after {Del}2 at the start and is stored as
    // 2050, while 0,75 and 0,5 are both stored as 1.
    const Correction cases[] = {
        {"C", "1050", 0, "{Del}2", "2,050", "2050"},
        {"de_DE.UTF-8", "1000", 0, "{Del}", "000", "0"},
        {"id_ID.UTF-8", "100000", 1, "{BS}7", "700.000", "700000"},
        {"de_DE.UTF-8", "0", 0, "0,75", "0,75", "1"},
        {"fr_FR.UTF-8", "0", 0, "0,5", "0,5", "1"},
        {"C", "1256.7551", -1, "{BS}{BS}", "1,256.75", "1257"},
        {"de_DE.UTF-8", "1234,567", -1, "{BS}{Home}{Del}", "234,56", "235"},
    };
    for (const Correction &c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.typed + " / " + c.keys);
        // The test stops when the system lacks the case's locale.
        ASSERT_NE(std::setlocale(LC_NUMERIC, c.locale), nullptr) << c.locale << " is missing: run scripts/deps";
        // The table is emptied each case, so the one row left holds this case's loan.
        sql("DELETE FROM tNilaiPembiayaan");
        w3_->txt(10)->setText(QStringLiteral("1500000")); // the step's totals as these settings write them
        testhooks::begin();
        testhooks::answerMsgBoxes({vbOK});
        // The category is chosen so that the loan is the only thing the save has left to judge.
        add(w3_->nilaiPembiayaan(), QStringLiteral("frmNilaiPembiayaan"), [&](QWidget *d) {
            choose(static_cast<frmNilaiPembiayaan *>(d)->cboKategoriKegiatan(), 0);
            typeThenCorrect(box(d, 3), QString::fromUtf8(c.typed), c.caret, QString::fromUtf8(c.keys));
            EXPECT_EQ(box(d, 3)->text(), QString::fromUtf8(c.shown));
            click(static_cast<DetailDialog *>(d)->cmd_Man(0));
        });
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].prompt, "Data telah berhasil disimpan.");
        EXPECT_EQ(rows("SELECT pinjaman FROM tNilaiPembiayaan"), std::vector<std::string>{c.stored});
    }
    // Back to "C" so later tests do not run under the last case's locale.
    std::setlocale(LC_NUMERIC, "C");
}

// A negative figure refuses even "0", quoting the figure in the negative form.
TEST_F(AmountsTest, ANegativeFigureRefusesEvenZero)
{
    // The existing row's grant of 300,000 leaves 250,000 - 300,000 = -50,000, so no grant passes,
    // zero included.
    sql("INSERT INTO tNilaiPembiayaan VALUES (50001, 40000, 'Jasa Konsultan', 0, 3000000000, 0, 3000000000)");
    w3_->nilaiPembiayaan()->refresh();
    testhooks::answerMsgBoxes({vbOK});
    add(w3_->nilaiPembiayaan(), QStringLiteral("frmNilaiPembiayaan"), [](QWidget *d) {
        choose(static_cast<frmNilaiPembiayaan *>(d)->cboKategoriKegiatan(), 1);
        click(static_cast<DetailDialog *>(d)->cmd_Man(0));
        click(static_cast<DetailDialog *>(d)->lblTutup());
    });
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, "Nilai Hibah harus lebih kecil atau sama dengan USD -50,000");
    // Only the row put in by the test remains.
    EXPECT_EQ(rows("SELECT * FROM tNilaiPembiayaan").size(), 1u);
    expectNoProblems();
}

// The plan's total against the overall financing: equal passes, one more is
// refused through the plain box with both figures as their boxes show them.
TEST_F(AmountsTest, PlanTotalWithinTheOverallFinancing)
{
    // The existing plan row of 1,000,000 leaves 1,850,000 - 1,000,000 = 850,000 for the new row.
    sql("INSERT INTO tRencanaKeluarBiaya VALUES (50001, 40000, 'Dinas A', 10000000000, 0, 0, 0, 0, 10000000000)");
    w3_->rencanaPengeluaran()->refresh();
    QStringList agencies;
    testhooks::answerMsgBoxes({vbOK, vbOK});
    add(w3_->rencanaPengeluaran(), QStringLiteral("frmRencanaKeluarBiaya"), [&](QWidget *d) {
        auto *r = static_cast<frmRencanaKeluarBiaya *>(d);
        EXPECT_EQ(r->txtInfo(0)->text(), "850,000");
        // The agency choice lists only proposal 40000's agencies, and none is chosen on opening.
        for (int i = 0; i < r->cboInstansiPelaksana()->count(); ++i)
            agencies << r->cboInstansiPelaksana()->itemText(i);
        EXPECT_EQ(r->cboInstansiPelaksana()->currentIndex(), -1);
        // Choosing an agency copies its name into box 2.
        choose(r->cboInstansiPelaksana(), 1);
        EXPECT_EQ(r->txt(2)->text(), "Dinas B");
        r->txt(3)->setText(QStringLiteral("500000"));
        // Year 1 of 500,000 and year 3 of 350,001 make 850,001, one over what is left.
        r->txt(5)->setText(QStringLiteral("350001"));
        EXPECT_EQ(r->txt(8)->text(), "850,001");
        click(r->cmd_Man(0));
        r->txt(5)->setText(QStringLiteral("350000"));
        click(r->cmd_Man(0));
    });
    EXPECT_EQ(agencies, (QStringList{"Dinas A", "Dinas B"}));
    const auto shown = testhooks::msgBoxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].prompt,
              "Nilai Total (850,001) harus kurang atau sama dengan nilai Total Pembiayaan (850,000).");
    EXPECT_EQ(shown[0].style, 16);
    EXPECT_EQ(shown[0].title, "RAVO");
    // The refusal comes through the plain box, and the confirmation does not.
    EXPECT_TRUE(shown[0].plain);
    EXPECT_EQ(shown[1].prompt, "Data telah berhasil disimpan.");
    EXPECT_EQ(shown[1].style, 64);
    EXPECT_EQ(shown[1].title, "RAVO");
    EXPECT_FALSE(shown[1].plain);
    EXPECT_EQ(rows("SELECT * FROM tRencanaKeluarBiaya WHERE IDRencanaKeluarBiaya <> 50001"),
              std::vector<std::string>{"50002|40000|Dinas B|500000|0|350000|0|0|850000"});
    EXPECT_EQ(w3_->rencanaPengeluaran()->list()->topLevelItemCount(), 2);
    expectNoProblems();
}

// Missing fields in order, each dialog with its variant of the message; the
// focus moves to the empty box where the dialog says so, else stays. "Tutup"
// then adds nothing.
TEST_F(AmountsTest, MissingFieldsInOrderWithEachDialogsMessageAndFocus)
{
    // frmWizard4's lists open the document and other-activity dialogs; the window lives for this
    // test only.
    frmWizard4 w4;
    struct Step {
        std::function<void(QWidget *)> fill; // then save
        const char *caption;
        const char *focus; // the box that takes the focus; null: it stays
    };
    struct Case {
        ChildList *list;
        const char *dialog;
        Variant variant;
        std::vector<Step> steps;
        const char *table;
        int listed; // rows of the proposal already there
    };
    // clear empties a box. restore puts "0" back so the earlier box passes again. blank sets one
    // space, which counts as filled. focusOn moves the focus elsewhere first, so a move to the
    // named box can be seen.
    auto clear = [](int i) { return [i](QWidget *d) { box(d, i)->clear(); }; };
    auto restore = [](int i) { return [i](QWidget *d) { box(d, i)->setText(QStringLiteral("0")); }; };
    auto blank = [](int i) { return [i](QWidget *d) { static_cast<DetailDialog *>(d)->setBoxText(i, QStringLiteral(" ")); }; };
    // Away from the box the message is about to name.
    auto focusOn = [](int i) { return [i](QWidget *d) { static_cast<DetailDialog *>(d)->boxWidget(i)->setFocus(); }; };
    auto both = [](std::function<void(QWidget *)> a, std::function<void(QWidget *)> b) {
        return [a, b](QWidget *d) { a(d); b(d); };
    };
    // listed is 2 for the agencies, the two rows SetUp inserted for proposal 40000; the other
    // tables start empty for that proposal.
    const Case cases[] = {
        {w3_->nilaiPembiayaan(),
         "frmNilaiPembiayaan",
         Variant::B,
         {{[](QWidget *) {}, "Kategori Kegiatan :", nullptr},
          {[](QWidget *d) {
               // The last item asks for a category of one's own, empty.
               choose(static_cast<frmNilaiPembiayaan *>(d)->cboKategoriKegiatan(), 4);
           },
           "Kategori Kegiatan :", nullptr},
          {both(blank(2), clear(3)), "Pinjaman :", nullptr},
          {both(restore(3), clear(4)), "Hibah :", nullptr},
          {both(restore(4), clear(5)), "Dana Pendamping :", nullptr},
          {both(restore(5), clear(6)), "Total :", nullptr}},
         "tNilaiPembiayaan", 0},
        {w3_->rencanaPengeluaran(),
         "frmRencanaKeluarBiaya",
         Variant::C,
         {{[](QWidget *) {}, "Instansi Pelaksana :", nullptr},
          {both([](QWidget *d) { choose(static_cast<frmRencanaKeluarBiaya *>(d)->cboInstansiPelaksana(), 0); },
                clear(3)),
           "Tahun1 :", nullptr},
          {both(restore(3), clear(5)), "Tahun 3 :", nullptr},
          {both(restore(5), clear(7)), "Tahun 5 :", nullptr},
          {both(restore(7), clear(8)), "Total :", nullptr}},
         "tRencanaKeluarBiaya", 0},
        {w3_->lokasiKegiatan(),
         "frmLokasiKegiatan",
         Variant::B,
         {{[](QWidget *) {}, "Instansi Pelaksana :", nullptr},
          {[](QWidget *d) { choose(static_cast<frmLokasiKegiatan *>(d)->cboInstansiPelaksana(), 0); }, "Propinsi :",
           nullptr},
          {[](QWidget *d) {
               auto *l = static_cast<frmLokasiKegiatan *>(d);
               choose(l->cboPropinsi(), l->cboPropinsi()->findText(QStringLiteral("Bali")));
           },
           "Kabupaten/Kota :", nullptr},
          {both([](QWidget *d) { choose(static_cast<frmLokasiKegiatan *>(d)->cboKabKota(), 0); }, clear(6)),
           "Hibah :", nullptr},
          {both(restore(6), clear(8)), "Total :", nullptr}},
         "tLokasiKegiatan", 0},
        {w2_->agencies(),
         "frmInstansiPelaksana",
         Variant::A,
         {{focusOn(3), "Instansi Pelaksana dalam Bahasa Indonesia", "txt(2)"},
          {[](QWidget *d) { box(d, 2)->setText(QStringLiteral("Dinas")); }, "Instansi Pelaksana dalam Bahasa Inggris",
           "txt(3)"}},
         "tInstansiPelaksana", 2},
        {w4.dokTercantum(),
         "frmDokTercantum",
         Variant::B,
         // The kind's box is hidden: the focus stays.
         {{focusOn(3), "Jenis Dokumen :", nullptr},
          {[](QWidget *d) {
               auto *doc = static_cast<frmDokTercantum *>(d);
               // Item 6 fills box 2 by itself. The focus is then put on the choice, so the move to
               // box 3 can be seen.
               choose(doc->cbo(), 6);
               EXPECT_EQ(box(d, 2)->text(), "VESKOMA 2009");
               doc->cbo()->setFocus();
           },
           "Kode :", "txt(3)"}},
         "tDokTercantum", 0},
        {w4.kegiatanLain(),
         "frmKegiatanLain",
         Variant::B,
         {{focusOn(3), "Judul Kegiatan :", "txt(2)"},
          {blank(2), "Instansi Pelaksana :", "txt(3)"},
          {blank(3), "Sumber Dana :", "txt(4)"},
          {blank(4), "Tahun Pelaksanaan :", "txt(5)"},
          {blank(5), "Keterangan :", "txt(6)"}},
         "tKegiatanLain", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog);
        testhooks::begin();
        // Every step raises exactly one box, so one OK is queued per step.
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            testhooks::answerMsgBoxes({vbOK});
        bool shownDialog = false;
        add(c.list, QString::fromUtf8(c.dialog), [&](QWidget *d) {
            shownDialog = true;
            for (const Step &s : c.steps) {
                s.fill(d);
                // The focus before the save, kept to tell a move from no move.
                QWidget *focused = d->focusWidget();
                // The save's handler itself, so that no click takes the focus.
                static_cast<DetailDialog *>(d)->cmd_Man_Click(0);
                if (s.focus) {
                    ASSERT_NE(d->focusWidget(), nullptr) << s.caption;
                    EXPECT_NE(d->focusWidget(), focused) << s.caption;
                    EXPECT_EQ(d->focusWidget()->objectName(), s.focus) << s.caption;
                } else {
                    EXPECT_EQ(d->focusWidget(), focused) << s.caption;
                }
            }
            EXPECT_TRUE(d->isVisible());
            click(static_cast<DetailDialog *>(d)->lblTutup());
        });
        EXPECT_TRUE(shownDialog);
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), c.steps.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].prompt, missing(QString::fromUtf8(c.steps[i].caption), c.variant)) << i;
            EXPECT_EQ(shown[i].style, 48);
            EXPECT_EQ(shown[i].title, "Perhatian");
        }
        // No step wrote a row, so the count for proposal 40000 is what was there before.
        EXPECT_EQ(rows(std::string("SELECT COUNT(*) FROM ") + c.table + " WHERE IDUsulan = 40000"),
                  std::vector<std::string>{std::to_string(c.listed)});
        EXPECT_EQ(c.list->list()->topLevelItemCount(), c.listed);
        // A list is enabled only when it holds a row.
        EXPECT_EQ(c.list->list()->isEnabled(), c.listed > 0);
        expectNoProblems();
    }
}

// The category's own text: shown empty with the focus for the last item,
// hidden again (holding the item) for another.
TEST_F(AmountsTest, CategoryOfOnesOwn)
{
    testhooks::answerMsgBoxes({vbOK});
    add(w3_->nilaiPembiayaan(), QStringLiteral("frmNilaiPembiayaan"), [](QWidget *d) {
        auto *n = static_cast<frmNilaiPembiayaan *>(d);
        EXPECT_FALSE(n->txt(2)->isVisible());
        // Item 4 shows box 2 empty and gives it the focus. Any other item hides it again, holding
        // that item's text.
        choose(n->cboKategoriKegiatan(), 4);
        EXPECT_TRUE(n->txt(2)->isVisible());
        EXPECT_EQ(n->txt(2)->text(), "");
        EXPECT_EQ(n->focusWidget(), n->txt(2));
        choose(n->cboKategoriKegiatan(), 0);
        EXPECT_FALSE(n->txt(2)->isVisible());
        EXPECT_EQ(n->txt(2)->text(), "Jasa Konsultan");
        choose(n->cboKategoriKegiatan(), 4);
        n->txt(2)->setText(QStringLiteral("Survei Lapangan"));
        n->txt(3)->setFocus();
        // Typed amounts are grouped as they are typed, and the total in box 6 follows the loan.
        type(n->txt(3), QStringLiteral("1234567"));
        EXPECT_EQ(n->txt(3)->text(), "1,234,567");
        EXPECT_EQ(n->txt(6)->text(), "1,234,567");
        click(n->cmd_Man(0));
    });
    // The category stored is the text of box 2.
    EXPECT_EQ(rows("SELECT IDUsulan, kategori, pinjaman, hibah, danapendamping, total FROM tNilaiPembiayaan"),
              std::vector<std::string>{"40000|Survei Lapangan|1234567|0|0|1234567"});
    expectNoProblems();
}

// Province and district by the item's key (names with quotes included); a
// new province at district level clears the district chosen before; the
// option switch.
TEST_F(AmountsTest, LocationLevelAndTheProvincesDistrict)
{
    // A province and a district with quotes in their names, so choices made by key and the stored
    // text both keep the quotes.
    sql("INSERT INTO tPropinsi (IDPropinsi, NamaID) VALUES (900, 'Tanah O''Hara')");
    sql("INSERT INTO tKabKota (IDKabKota, IDPropinsi, namaID) VALUES (9000, 900, 'Kota ''Ujung''')");
    testhooks::answerMsgBoxes({vbOK, vbOK, vbOK});
    add(w3_->lokasiKegiatan(), QStringLiteral("frmLokasiKegiatan"), [](QWidget *w) {
        auto *d = static_cast<frmLokasiKegiatan *>(w);
        // The dialog opens at district level: option 1 is checked and the district choice is
        // enabled.
        EXPECT_TRUE(d->optLokasi(1)->isChecked());
        EXPECT_TRUE(d->cboKabKota()->isEnabled());
        choose(d->cboInstansiPelaksana(), 0);
        choose(d->cboPropinsi(), d->cboPropinsi()->findText(QStringLiteral("Jawa Barat")));
        EXPECT_EQ(d->txt(3)->text(), "Jawa Barat");
        // Choosing a province fills box 3 with its name and txtIDPropinsi with its key.
        EXPECT_EQ(d->findChild<QLineEdit *>(QStringLiteral("txtIDPropinsi"))->text(), "12");
        choose(d->cboKabKota(), d->cboKabKota()->findText(QStringLiteral("Kota Bandung")));
        // Choosing a district fills box 4 with its name.
        EXPECT_EQ(d->txt(4)->text(), "Kota Bandung");
        // Another province: Bandung is none of its districts.
        choose(d->cboPropinsi(), d->cboPropinsi()->findText(QStringLiteral("Bali")));
        EXPECT_EQ(d->txt(3)->text(), "Bali");
        // The new province empties box 4 and the district choice, whose list now holds only that
        // province's districts.
        EXPECT_EQ(d->txt(4)->text(), "");
        EXPECT_EQ(d->cboKabKota()->currentIndex(), -1);
        EXPECT_NE(d->cboKabKota()->findText(QStringLiteral("Kota Denpasar")), -1);
        EXPECT_EQ(d->cboKabKota()->findText(QStringLiteral("Kota Bandung")), -1);
        click(d->cmd_Man(0)); // 'Kabupaten/Kota :'
        // The whole province.
        click(d->optLokasi(0));
        // At province level, the district choice is disabled and box 4 holds "-", which a later
        // change of province leaves in place.
        EXPECT_FALSE(d->cboKabKota()->isEnabled());
        EXPECT_EQ(d->txt(4)->text(), "-");
        EXPECT_EQ(d->cboKabKota()->currentText(), "");
        choose(d->cboPropinsi(), d->cboPropinsi()->findText(QStringLiteral("Jawa Barat")));
        EXPECT_EQ(d->txt(4)->text(), "-");
        // Back to one district: it has to be chosen again.
        click(d->optLokasi(1));
        EXPECT_TRUE(d->cboKabKota()->isEnabled());
        // Back at district level, box 4 is emptied and the save names the district again.
        EXPECT_EQ(d->txt(4)->text(), "");
        click(d->cmd_Man(0)); // 'Kabupaten/Kota :' again
        choose(d->cboPropinsi(), d->cboPropinsi()->findText(QStringLiteral("Tanah O'Hara")));
        EXPECT_EQ(d->txt(3)->text(), "Tanah O'Hara");
        // Item 0 is the only district of the inserted province.
        choose(d->cboKabKota(), 0);
        EXPECT_EQ(d->txt(4)->text(), "Kota 'Ujung'");
        d->txt(5)->setText(QStringLiteral("1000"));
        click(d->cmd_Man(0));
    });
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].prompt, missing(QStringLiteral("Kabupaten/Kota :"), Variant::B));
    EXPECT_EQ(shown[1].prompt, missing(QStringLiteral("Kabupaten/Kota :"), Variant::B));
    EXPECT_EQ(shown[2].prompt, "Data telah berhasil disimpan.");
    EXPECT_EQ(shown[2].title, "RAVO");
    EXPECT_EQ(rows("SELECT IDUsulan, instansipelaksana, propinsi, kabkota, pinjaman, hibah, danapendamping, total "
                   "FROM tLokasiKegiatan"),
              std::vector<std::string>{"40000|Dinas A|Tanah O'Hara|Kota 'Ujung'|1000|0|0|1000"});
    // The add flag is cleared once the dialog closes.
    EXPECT_FALSE(entryState().TambahLokasiKegiatan);
    expectNoProblems();
}

// A write the engine refuses, in every dialog: the frame's one error box
// naming the column, no confirmation, nothing written, the dialog as typed;
// mended and saved again, the row is written once. An amount box left with
// commas only (typed: a paste of them is refused) holds no number and is
// refused there, never stored as empty.
TEST_F(AmountsTest, ARefusedWriteShowsNoSuccessAndWritesNothing)
{
    // The other-activity row keeps a CR LF in its note, so the edit case also checks that the
    // dialog shows the line break and that the retry stores it back unchanged.
    sql("INSERT INTO tKegiatanLain VALUES (50000, 40000, 'Judul', 'Dinas', 'APBN', '2009', 'baris 1' || char(13) || "
        "char(10) || 'baris 2')");
    frmWizard4 w4;
    struct Case {
        ChildList *list;
        const char *dialog;
        bool edit; // a double-click on the stored row, else "Tambah Data"
        std::function<void(QWidget *)> fill;
        int box;    // given what the write refuses
        bool paste; // "1.234" typed into an amount box (more decimals than cents), else 256 letters set by code
        const char *column;
        const char *retry;
        const char *query;
        std::vector<std::string> stored; // after the retry
        const char *title;               // of the confirmation
    };
    const Case cases[] = {
        {w3_->nilaiPembiayaan(), "frmNilaiPembiayaan", false,
         [](QWidget *d) { choose(static_cast<frmNilaiPembiayaan *>(d)->cboKategoriKegiatan(), 0); }, 4, true, "hibah",
         "20", "SELECT hibah FROM tNilaiPembiayaan", {"20"}, "Perhatian"},
        {w3_->lokasiKegiatan(), "frmLokasiKegiatan", false,
         [](QWidget *d) {
             auto *l = static_cast<frmLokasiKegiatan *>(d);
             choose(l->cboInstansiPelaksana(), 0);
             l->optLokasi(0)->click();
             choose(l->cboPropinsi(), 0);
         },
         6, true, "hibah", "20", "SELECT hibah FROM tLokasiKegiatan", {"20"}, "RAVO"},
        {w3_->rencanaPengeluaran(), "frmRencanaKeluarBiaya", false,
         [](QWidget *d) { choose(static_cast<frmRencanaKeluarBiaya *>(d)->cboInstansiPelaksana(), 0); }, 4, true,
         "tahun2", "20", "SELECT tahun2 FROM tRencanaKeluarBiaya", {"20"}, "RAVO"},
        {w2_->agencies(), "frmInstansiPelaksana", false,
         [](QWidget *d) { box(d, 3)->setText(QStringLiteral("Office")); }, 2, false, "namaID", "Dinas",
         "SELECT IDUsulan, namaID, namaEN FROM tInstansiPelaksana WHERE IDUsulan = 40000",
         {"40000|Dinas A|Office A", "40000|Dinas B|Office B", "40000|Dinas|Office"}, "RAVO"},
        {w4.dokTercantum(), "frmDokTercantum", false,
         [](QWidget *d) { choose(static_cast<frmDokTercantum *>(d)->cbo(), 0); }, 3, false, "kode", " ",
         "SELECT IDUsulan, jenis, kode FROM tDokTercantum", {"40000|ZEVMOK-JM 2006-2009| "}, "Perhatian"},
        {w4.kegiatanLain(), "frmKegiatanLain", true,
         [](QWidget *d) { EXPECT_EQ(static_cast<frmKegiatanLain *>(d)->boxText(6), "baris 1\r\nbaris 2"); }, 4, false,
         "sumberdana", "Pinjaman", "SELECT * FROM tKegiatanLain",
         {"50000|40000|Judul|Dinas|Pinjaman|2009|baris 1\r\nbaris 2"}, "Perhatian"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog);
        testhooks::begin();
        // One OK for the refusal and one for the confirmation of the retry.
        testhooks::answerMsgBoxes({vbOK, vbOK});
        // The table as it stands before the dialog, compared with the table read right after the
        // refusal.
        const auto before = rows(c.query);
        std::vector<std::string> afterRefusal;
        testhooks::onModal(QString::fromUtf8(c.dialog), [&](QWidget *d) {
            c.fill(d);
            QLineEdit *target = box(d, c.box);
            QString typed(256, QLatin1Char('x'));
            // The paste case empties the box with Backspace and types "1.234" key by key, so the
            // text goes through the box's own key handling.
            if (c.paste) {
                target->setFocus();
                target->selectAll();
                QTest::keyClick(target, Qt::Key_Backspace);
                QTest::keyClicks(target, QStringLiteral("1.234"));
                typed = QStringLiteral("1.234");
            } else {
                target->setText(typed); // set by code: the box's limit is for typing
            }
            EXPECT_EQ(target->text(), typed);
            click(static_cast<DetailDialog *>(d)->cmd_Man(0));
            // Read inside the dialog, between the refusal and the retry.
            afterRefusal = rows(c.query);
            EXPECT_TRUE(d->isVisible());
            // The refused text stays in the box as typed.
            EXPECT_EQ(target->text(), typed);
            target->setText(QString::fromUtf8(c.retry));
            click(static_cast<DetailDialog *>(d)->cmd_Man(0));
        });
        // The other-activity case edits its stored row by a double-click on it, the only row
        // listed.
        if (c.edit) {
            c.list->refresh();
            ASSERT_EQ(c.list->list()->topLevelItemCount(), 1);
            doubleClick(c.list, 0);
        } else {
            press(c.list, 1, "Tambah Data");
        }
        EXPECT_EQ(afterRefusal, before);
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].style, 16);
        EXPECT_EQ(shown[0].title, "Kesalahan");
        // An amount refusal is checked for the column name only, and a text refusal for the full
        // "too long" sentence with its column.
        const QString reason = c.paste ? QString::fromUtf8(c.column)
                                       : QStringLiteral("Teks untuk kolom %1 terlalu panjang").arg(c.column);
        EXPECT_TRUE(shown[0].prompt.contains(reason)) << shown[0].prompt.toStdString();
        EXPECT_EQ(shown[1].prompt, "Data telah berhasil disimpan.");
        EXPECT_EQ(shown[1].style, 64);
        EXPECT_EQ(shown[1].title, QString::fromUtf8(c.title));
        EXPECT_EQ(rows(c.query), c.stored);
        // After the save, the list shows as many rows as the query returns.
        EXPECT_EQ(c.list->list()->topLevelItemCount(), static_cast<int>(c.stored.size()));
        expectNoProblems();
    }
}

// Opened while the edit form is open: the proposal, the totals as its screen
// shows them (not as stored) and its lists, whatever the wizard shows.
TEST_F(AmountsTest, InEditModeTheDialogsReadTheEditForm)
{
    // Proposal 40001 is stored with totals of 90000 and an agency of its own. The figures expected
    // come from neither stored total, only from the boxes of the form below.
    sql("INSERT INTO tUsulan (IDUsulan, JudulID, pinjaman, hibah, danaPendamping) VALUES (40001, 'Lain', 90000, 90000, 90000)");
    sql("INSERT INTO tInstansiPelaksana VALUES (50200, 40001, 'Dinas Edit', 'Office')");
    // A bare widget named frmEdit, registered as a window, carries the boxes and lists that the
    // dialogs look up by object name: txt(0) holds the proposal key, txt(10) to txt(12) the
    // totals, and each list one row.
    QWidget edit;
    edit.setObjectName(QStringLiteral("frmEdit"));
    auto lineEdit = [&](int i, const QString &text) {
        auto *b = new QLineEdit(text, &edit);
        b->setObjectName(QStringLiteral("txt(%1)").arg(i));
    };
    lineEdit(0, QStringLiteral("40001"));
    lineEdit(10, QStringLiteral("2,000,000"));
    lineEdit(11, QStringLiteral("300,000"));
    lineEdit(12, QStringLiteral("50,000"));
    auto list = [&](const QString &name, int columns, const QStringList &row) {
        auto *l = new QTreeWidget(&edit);
        l->setObjectName(name);
        l->setColumnCount(columns);
        new QTreeWidgetItem(l, row);
    };
    list(QStringLiteral("lstNilaiPembiayaan"), 7, {"1", "40001", "Jasa Konsultan", "100,000", "0", "5,000", "105,000"});
    list(QStringLiteral("lstLokasiKegiatan"), 9,
         {"1", "40001", "Dinas Edit", "Bali", "-", "0", "30,000", "0", "30,000"});
    list(QStringLiteral("lstRencanaPengeluaranPembiayaan"), 9,
         {"1", "40001", "Dinas Edit", "0", "0", "0", "0", "0", "350,000"});
    registerWindow(&edit);
    // With EditMode set, the dialogs read that form instead of the wizard's steps.
    entryState().EditMode = true;

    struct Case {
        const char *dialog;
        // The add flag each dialog is opened under.
        bool EntryState::*flag;
        std::vector<const char *> shown;
    };
    // Financing gives 2,000,000 - 100,000, 300,000 - 0 and 50,000 - 5,000. Location gives
    // 2,000,000 - 0, 300,000 - 30,000 and 50,000 - 0. The plan gives 2,350,000 - 350,000.
    const Case cases[] = {
        {"frmNilaiPembiayaan", &EntryState::TambahNilaiPembiayaan, {"1,900,000", "300,000", "45,000"}},
        {"frmLokasiKegiatan", &EntryState::TambahLokasiKegiatan, {"2,000,000", "270,000", "50,000"}},
        {"frmRencanaKeluarBiaya", &EntryState::TambahRencanaKeluarBiaya, {"2,000,000"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog);
        std::vector<QString> seen;
        QString proposal;
        QStringList agencies;
        testhooks::onModal(QString::fromUtf8(c.dialog), [&](QWidget *d) {
            for (std::size_t i = 0; i < c.shown.size(); ++i)
                seen.push_back(infoText(d, static_cast<int>(i)));
            proposal = box(d, 1)->text();
            // The financing dialog has no agency choice, so its list stays empty and is not
            // checked.
            if (auto *agency = d->findChild<QComboBox *>(QStringLiteral("cboInstansiPelaksana")))
                for (int i = 0; i < agency->count(); ++i)
                    agencies << agency->itemText(i);
            click(static_cast<DetailDialog *>(d)->lblTutup());
        });
        {
            FlagScope adding(entryState().*c.flag);
            showWindowModal(QString::fromUtf8(c.dialog), &edit);
        }
        EXPECT_EQ(proposal, "40001");
        ASSERT_EQ(seen.size(), c.shown.size());
        for (std::size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(seen[i], QString::fromUtf8(c.shown[i])) << i;
        if (QString::fromUtf8(c.dialog) != "frmNilaiPembiayaan") {
            // Only the agency of proposal 40001 is offered.
            EXPECT_EQ(agencies, QStringList{"Dinas Edit"});
        }
    }
    // Unregistered so that later tests find no frmEdit window.
    unregisterWindow(&edit);
    expectNoProblems();
}

} // namespace
} // namespace ravo::testing
