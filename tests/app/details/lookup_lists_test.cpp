// The lookup lists the user picks from: names in order without regard to
// case, the districts of a province by name under their stored keys, and a
// pick-only list as wide as its longest name.

#include "app/details/frmlokasikegiatan.h"
#include "app/proposals/frmwizard3.h"
#include "app/shell/childlist.h"
#include "app/shell/frmcekinstansi.h"
#include "tests/app/proposals/wizardfixture.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include <functional>
#include <memory>

namespace ravo::testing {
namespace {

QStringList items(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// The districts and cities of Jawa Barat (key 12) by name, with the keys the
// delivered file gave them (listed there as Bogor 162, Sukabumi 163, Cianjur
// 164, Bandung 165 ...).
const std::vector<std::pair<int, const char *>> kJawaBarat = {
    {165, "Kabupaten Bandung"},    {178, "Kabupaten Bandung Barat"}, {177, "Kabupaten Bekasi"},
    {162, "Kabupaten Bogor"},      {168, "Kabupaten Ciamis"},        {164, "Kabupaten Cianjur"},
    {170, "Kabupaten Cirebon"},    {166, "Kabupaten Garut"},         {173, "Kabupaten Indramayu"},
    {176, "Kabupaten Karawang"},   {169, "Kabupaten Kuningan"},      {171, "Kabupaten Majalengka"},
    {179, "Kabupaten Pangandaran"}, {175, "Kabupaten Purwakarta"},   {174, "Kabupaten Subang"},
    {163, "Kabupaten Sukabumi"},   {172, "Kabupaten Sumedang"},      {167, "Kabupaten Tasikmalaya"},
    {182, "Kota Bandung"},         {188, "Kota Banjar"},             {184, "Kota Bekasi"},
    {180, "Kota Bogor"},           {186, "Kota Cimahi"},             {183, "Kota Cirebon"},
    {185, "Kota Depok"},           {181, "Kota Sukabumi"},           {187, "Kota Tasikmalaya"}};

void expectJawaBarat(const QComboBox *combo)
{
    ASSERT_EQ(combo->count(), static_cast<int>(kJawaBarat.size()));
    for (int i = 0; i < combo->count(); ++i) {
        EXPECT_EQ(combo->itemText(i), QString::fromUtf8(kJawaBarat[static_cast<std::size_t>(i)].second)) << i;
        EXPECT_EQ(combo->itemData(i).toLongLong(), kJawaBarat[static_cast<std::size_t>(i)].first) << i;
    }
}

class LookupListsTest : public WizardTest {};

TEST_F(LookupListsTest, EnterprisesAndMinistriesSortWithoutRegardToCase)
{
    // Two names that differ only in case after the first letters, in the
    // order a comparison of codes would give the other way round.
    sql("INSERT INTO tKL (IDKL, namaID) VALUES (900, 'badan uji huruf kecil')");
    frmCekInstansi w;
    choose(w.cboInstansi(0), QStringLiteral("BUMN"));
    const QStringList enterprises = items(w.cboInstansi(1));
    const int adhi = static_cast<int>(enterprises.indexOf(QStringLiteral("PT Adhi Karya (Persero) Tbk")));
    const int asdp = static_cast<int>(enterprises.indexOf(QStringLiteral("PT ASDP Indonesia Ferry (Persero)")));
    ASSERT_GE(adhi, 0);
    EXPECT_EQ(asdp, adhi + 5);
    EXPECT_EQ(enterprises.mid(adhi, 7),
              QStringList({"PT Adhi Karya (Persero) Tbk", "PT Amarta Karya (Persero)", "PT Aneka Tambang (Persero) Tbk",
                           "PT Angkasa Pura I (Persero)", "PT Angkasa Pura II (Persero)",
                           "PT ASDP Indonesia Ferry (Persero)", "PT Asuransi Ekspor Indonesia (Persero)"}));

    choose(w.cboInstansi(0), QStringLiteral("Kementerian Negara/Lembaga"));
    const QStringList ministries = items(w.cboInstansi(1));
    const int small = static_cast<int>(ministries.indexOf(QStringLiteral("badan uji huruf kecil")));
    ASSERT_GT(small, 0);
    EXPECT_EQ(ministries.at(small - 1), "Badan Tenaga Nuklir Nasional");
    EXPECT_TRUE(ministries.at(small + 1).startsWith(QStringLiteral("Dewan"))) << ministries.at(small + 1).toStdString();
}

TEST_F(LookupListsTest, RegistrationShowsTheDistrictsByNameUnderTheirKeys)
{
    frmCekInstansi w;
    choose(w.cboInstansi(0), QStringLiteral("PEMDA"));
    click(w.optPemda(1));
    choose(w.cboInstansi(1), QStringLiteral("Jawa Barat"));
    expectJawaBarat(w.cboInstansi(2));
    choose(w.cboInstansi(2), QStringLiteral("Kabupaten Cianjur"));
    EXPECT_EQ(w.txt(3)->text(), "Kabupaten Cianjur");
    EXPECT_EQ(w.lblIDInstansi()->text(), "164");
}

TEST_F(LookupListsTest, TheLocationDialogShowsTheDistrictsByNameUnderTheirKeys)
{
    frmWizard2 w2;
    openProposal(w2);
    sql("INSERT INTO tInstansiPelaksana VALUES (50100, 40000, 'Dinas A', 'Office A')");
    frmWizard3 w3;
    w3.txt(10)->setText(QStringLiteral("1500000"));
    testhooks::answerMsgBoxes({vbOK});
    testhooks::onModal(QStringLiteral("frmLokasiKegiatan"), [](QWidget *w) {
        auto *d = static_cast<frmLokasiKegiatan *>(w);
        const QStringList provinces = items(d->cboPropinsi());
        EXPECT_EQ(provinces.mid(0, 3), QStringList({"Aceh", "Bali", "Banten"}));
        choose(d->cboInstansiPelaksana(), 0);
        choose(d->cboPropinsi(), QStringLiteral("Jawa Barat"));
        expectJawaBarat(d->cboKabKota());
        // Bogor, the first key of the province but fourth by name: the pick's own name.
        choose(d->cboKabKota(), QStringLiteral("Kabupaten Bogor"));
        EXPECT_EQ(d->txt(4)->text(), "Kabupaten Bogor");
        d->txt(5)->setText(QStringLiteral("1000"));
        click(d->cmd_Man(0));
    });
    press(w3.lokasiKegiatan(), 1, "Tambah Data");
    EXPECT_EQ(rows("SELECT propinsi, kabkota FROM tLokasiKegiatan"),
              std::vector<std::string>{"Jawa Barat|Kabupaten Bogor"});
    expectNoProblems();
}

// A district whose name starts with a small letter sorts among the others
// by its letters, not after every capital: first in Jawa Barat, before
// "Kabupaten Bandung", in both windows that list districts.
TEST_F(LookupListsTest, DistrictsAreInNameOrderWithoutRegardToCase)
{
    sql("INSERT INTO tKabKota (IDKabKota, IDPropinsi, namaID) VALUES (900, 12, 'kabupaten aceh uji')");
    struct Case {
        const char *window;
        std::function<QStringList()> districts;
    };
    const Case cases[] = {
        {"frmCekInstansi",
         [this] {
             frmCekInstansi w;
             choose(w.cboInstansi(0), QStringLiteral("PEMDA"));
             click(w.optPemda(1));
             choose(w.cboInstansi(1), QStringLiteral("Jawa Barat"));
             return items(w.cboInstansi(2));
         }},
        {"frmLokasiKegiatan",
         [this] {
             frmWizard2 w2;
             openProposal(w2);
             frmWizard3 w3;
             QStringList seen;
             testhooks::onModal(QStringLiteral("frmLokasiKegiatan"), [&seen](QWidget *w) {
                 auto *d = static_cast<frmLokasiKegiatan *>(w);
                 choose(d->cboPropinsi(), QStringLiteral("Jawa Barat"));
                 seen = items(d->cboKabKota());
                 click(d->lblTutup());
             });
             press(w3.lokasiKegiatan(), 1, "Tambah Data");
             return seen;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        const QStringList districts = c.districts();
        ASSERT_EQ(districts.size(), static_cast<qsizetype>(kJawaBarat.size() + 1));
        EXPECT_EQ(districts.at(0), "kabupaten aceh uji");
        EXPECT_EQ(districts.at(1), "Kabupaten Bandung");
        EXPECT_EQ(districts.last(), "Kota Tasikmalaya");
    }
    expectNoProblems();
}

// The popup list of a pick-only combo: as wide as its longest name, moved
// back inside the screen at its right edge.
TEST_F(LookupListsTest, APickOnlyListIsAsWideAsItsLongestName)
{
    const QString longest = QStringLiteral("Badan Kependudukan dan Keluarga Berencana Nasional");
    frmCekInstansi w;
    w.show();
    choose(w.cboInstansi(0), QStringLiteral("Kementerian Negara/Lembaga"));
    QComboBox *combo = w.cboInstansi(1);
    ASSERT_GE(combo->findText(longest), 0);
    const QRect screen = combo->screen()->availableGeometry();
    struct Place {
        const char *name;
        int left; // of the window on the screen; the combo near the right edge for the second
    };
    const Place places[] = {{"left", screen.left()}, {"right edge", screen.right() - w.width() / 2}};
    for (const Place &p : places) {
        w.move(p.left, screen.top());
        combo->showPopup();
        QWidget *popup = combo->view()->window();
        ASSERT_TRUE(popup->isVisible()) << p.name;
        const int textWidth = combo->view()->fontMetrics().horizontalAdvance(longest);
        // The longest row is shown whole: the list's inside holds its text.
        EXPECT_GE(combo->view()->viewport()->width(), textWidth) << p.name;
        EXPECT_GT(popup->width(), combo->width()) << p.name;
        EXPECT_LE(popup->geometry().right(), screen.right()) << p.name;
        EXPECT_GE(popup->geometry().left(), screen.left()) << p.name;
        combo->hidePopup();
    }
}

} // namespace
} // namespace ravo::testing
