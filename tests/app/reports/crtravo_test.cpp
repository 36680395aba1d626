/*
 * Tests the crtRAVO report: pure helpers, the report definition, and loading a proposal into it.
 * Table-driven cases pin signatoryMissing and institutionLine. Definition tests check fields,
 * subreports and object ids built by makeCrtRAVO, and that the crtRAVO() definition keeps what is
 * set in it. ReportTest cases seed tables with addProposal and sql, call fillCrtRAVO with a
 * proposal id and a signatory, then read rows, texts and box colours, or lay the report out and
 * search the page texts.
 */
#include "app/reports/crtravo.h"
#include "tests/app/reports/reportfixture.h"

#include <gtest/gtest.h>

namespace ravo::testing {
namespace {

using report::FieldType;

// One signatoryMissing case: position and name in, expected result out; name becomes the test name
// suffix.
struct SignatoryCase {
    const char *name;
    QString jabatan, nama;
    bool missing;
};

class SignatoryTest : public ::testing::TestWithParam<SignatoryCase> {};

TEST_P(SignatoryTest, Check)
{
    const auto &c = GetParam();
    EXPECT_EQ(signatoryMissing(c.jabatan, c.nama), c.missing);
}

// The cases give missing whenever either string is empty. Strings of blanks are not empty, so " "
// and "  " count as filled.
INSTANTIATE_TEST_SUITE_P(
    Reports, SignatoryTest,
    ::testing::Values(SignatoryCase{"BothEmpty", "", "", true}, SignatoryCase{"OnlyName", "", "Budi", true},
                      SignatoryCase{"OnlyPosition", "Menteri", "", true},
                      SignatoryCase{"BlanksCountAsFilled", " ", "  ", false},
                      SignatoryCase{"BothFilled", "Menteri Keuangan", "Budi Santoso", false}),
    [](const auto &info) { return std::string(info.param.name); });

// One institutionLine case: institution type, the two institution strings and the expected line.
struct InstitutionCase {
    const char *name;
    QString tipe, instansi1, instansi2, line;
};

class InstitutionTest : public ::testing::TestWithParam<InstitutionCase> {};

TEST_P(InstitutionTest, Line)
{
    const auto &c = GetParam();
    EXPECT_EQ(institutionLine(c.tipe, c.instansi1, c.instansi2), c.line);
}

// For PEMDA, an empty or all-blank instansi2 gives the province form, and any other value gives
// the district form with the province in parentheses. For the other types, instansi1 is followed
// by the type in parentheses, and " " for instansi2 does not show.
INSTANTIATE_TEST_SUITE_P(
    Reports, InstitutionTest,
    ::testing::Values(
        InstitutionCase{"Ministry", "Kementerian Negara/Lembaga", "Kementerian Keuangan", " ",
                        "Kementerian Keuangan (Kementerian Negara/Lembaga)"},
        InstitutionCase{"Enterprise", "BUMN", "PT Kereta Api", " ", "PT Kereta Api (BUMN)"},
        InstitutionCase{"Province", "PEMDA", "Jawa Barat", " ", "Pemerintah Propinsi Jawa Barat"},
        InstitutionCase{"District", "PEMDA", "Jawa Barat", "Kabupaten Bogor",
                        "Pemerintah Kabupaten Bogor (Propinsi Jawa Barat)"},
        InstitutionCase{"ProvinceWithEmptyDistrict", "PEMDA", "Bali", "", "Pemerintah Propinsi Bali"},
        InstitutionCase{"ProvinceWithBlanksForDistrict", "PEMDA", "Bali", "   ", "Pemerintah Propinsi Bali"}),
    [](const auto &info) { return std::string(info.param.name); });

// Checks all 31 main fields by position, then types at the chosen indices only, then four widths.
TEST(CrtRavoDefinition, MainFieldsByPosition)
{
    auto r = makeCrtRAVO();
    EXPECT_EQ(r->fieldFile(), "rptRAVO.ttx");
    const char *names[] = {"Idusulan", "JudulID", "JudulEN", "BentukKegiatan", "JenisUsulan", "TipeInstansi",
                           "Instansi1", "Instansi2", "Durasi", "ProyekTahunPertama", "pinjaman", "hibah",
                           "danaPendamping", "IndikasiWaktuPengembalian", "latarBelakangID", "latarBelakangEN",
                           "lingkupID", "lingkupEN", "PrioritasBidang", "programku", "kegiatan", "tujuanID",
                           "tujuanEn", "sasaranID", "sasaranEN", "KeterkaitanID", "KeterkaitanEN", "kelayakanTeknis",
                           "kelayakanFinansial", "kelayakanEkonomi", "dampakSosial"};
    const auto &f = r->fields();
    // ASSERT ends the test here if the count differs, so the index loop below never reads past the
    // end.
    ASSERT_EQ(f.size(), 31u);
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(f[i].name, QString::fromUtf8(names[i])) << i;
    const std::vector<std::pair<int, FieldType>> types = {
        {0, FieldType::Number},   {1, FieldType::Text},   {3, FieldType::Text},   {8, FieldType::Number},
        {9, FieldType::Number},   {10, FieldType::Currency}, {12, FieldType::Currency}, {13, FieldType::Number},
        {14, FieldType::Memo},    {18, FieldType::Text},  {20, FieldType::Text},  {30, FieldType::Memo}};
    for (const auto &[i, type] : types)
        EXPECT_EQ(f[i].type, type) << i;
    EXPECT_EQ(f[3].width, 100);
    EXPECT_EQ(f[4].width, 40);
    EXPECT_EQ(f[5].width, 100);
    EXPECT_EQ(f[19].width, 255);
}

// Subreport names must come back in exactly this order. Each subreport's field file and field list
// are then compared by position, name and type.
TEST(CrtRavoDefinition, SubreportsAndTheirFields)
{
    auto r = makeCrtRAVO();
    struct Sub {
        const char *name, *file;
        std::vector<std::pair<const char *, FieldType>> fields;
    };
    const std::vector<Sub> subs = {
        {"subInstansiPelaksana", "Sub_InstansiPelaksana.ttx", {{"Instansi", FieldType::Text}}},
        {"subNilaiPembiayaan",
         "Sub_NilaiPembiayaan.ttx",
         {{"Kategori", FieldType::Text},
          {"Pinjaman", FieldType::Currency},
          {"HIBAH", FieldType::Currency},
          {"DP", FieldType::Currency},
          {"TOTAL", FieldType::Currency}}},
        {"subLokasiKegiatan",
         "Sub_LokasiKegiatan.ttx",
         {{"instansiPelaksana", FieldType::Text},
          {"propinsi", FieldType::Text},
          {"kabkota", FieldType::Text},
          {"pinjaman", FieldType::Currency},
          {"hibah", FieldType::Currency},
          {"danapendamping", FieldType::Currency},
          {"total", FieldType::Currency}}},
        {"subRencanaKeluarBiaya",
         "Sub_RencanaKeluarBiaya.ttx",
         {{"instansiPelaksana", FieldType::Text},
          {"total", FieldType::Currency},
          {"tahun1", FieldType::Currency},
          {"tahun2", FieldType::Currency},
          {"tahun3", FieldType::Currency},
          {"tahun4", FieldType::Currency},
          {"tahun5", FieldType::Currency}}},
        {"subDokTercantum", "Sub_DokTercantum.ttx", {{"jenis", FieldType::Text}, {"kode", FieldType::Text}}},
        {"subKegiatanLain",
         "Sub_KegiatanLain.ttx",
         {{"judulKegiatan", FieldType::Text},
          {"instansiPelaksana", FieldType::Text},
          {"sumberDana", FieldType::Text},
          {"tahun", FieldType::Text},
          {"keterangan", FieldType::Memo}}},
    };
    QStringList names;
    for (const Sub &s : subs)
        names << QString::fromUtf8(s.name);
    EXPECT_EQ(r->subreportNames(), names);
    for (const Sub &s : subs) {
        const report::Report *sub = r->subreport(QString::fromUtf8(s.name));
        // ASSERT_NE returns from the test on null, so sub is not dereferenced when a subreport is
        // missing.
        ASSERT_NE(sub, nullptr) << s.name;
        EXPECT_EQ(sub->fieldFile(), QString::fromUtf8(s.file));
        ASSERT_EQ(sub->fields().size(), s.fields.size()) << s.name;
        for (std::size_t i = 0; i < s.fields.size(); ++i) {
            EXPECT_EQ(sub->fields()[i].name, QString::fromUtf8(s.fields[i].first)) << s.name << i;
            EXPECT_EQ(sub->fields()[i].type, s.fields[i].second) << s.name << i;
        }
    }
}

// Compares the whole id-to-name map, so an extra or a missing id fails as well as a wrong name.
TEST(CrtRavoDefinition, ObjectIdentifiers)
{
    auto r = makeCrtRAVO();
    const std::map<int, QString> expected = {
        {16414, "InstansiText"},       {16747, "JabatanText"},         {16749, "NamaText"},
        {16419, "subInstansiPelaksana"}, {16439, "subNilaiPembiayaan"}, {16444, "subLokasiKegiatan"},
        {16449, "subRencanaKeluarBiaya"}, {16528, "subDokTercantum"},   {16533, "subKegiatanLain"},
        {16562, "KakBox"},             {16564, "DskkBox"},             {16570, "SuratPemdaBox"},
        {16575, "SuratBumnBox"}};
    EXPECT_EQ(r->objectIds(), expected);
}

// The definition of the run keeps what was set in it from one use to the
// next, and a new definition starts empty.
TEST(CrtRavoDefinition, OneDefinitionKeptForTheRun)
{
    // Each crtRAVO() call sees what the previous call set, while makeCrtRAVO builds a fresh
    // definition with empty text. The last two lines put back an empty JabatanText and a white
    // KakBox, because the shared definition outlives this test.
    crtRAVO().text("JabatanText")->text = "Menteri Keuangan";
    crtRAVO().box("KakBox")->fillColour = kBoxBlack;
    EXPECT_EQ(crtRAVO().text("JabatanText")->text, "Menteri Keuangan");
    EXPECT_EQ(crtRAVO().box("KakBox")->fillColour, kBoxBlack);
    EXPECT_EQ(makeCrtRAVO()->text("JabatanText")->text, QString());
    crtRAVO().text("JabatanText")->text.clear();
    crtRAVO().box("KakBox")->fillColour = kBoxWhite;
}

// Reads the fill colours of the four tick boxes, always in the order KakBox, DskkBox,
// SuratPemdaBox, SuratBumnBox.
std::vector<std::uint32_t> boxColours(report::Report &r)
{
    std::vector<std::uint32_t> out;
    for (const char *b : {"KakBox", "DskkBox", "SuratPemdaBox", "SuratBumnBox"})
        out.push_back(r.box(QString::fromUtf8(b))->fillColour);
    return out;
}

// Collects one field's value from every row, in row order.
QStringList column(const report::Report &r, int field)
{
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i)
        out << r.value(i, field);
    return out;
}

// Flags "1, 0, 1, 0" map to the four boxes in order: 1 gives black 0 and 0 gives white 0xFFFFFF.
// Proposal 2 is added without a flags string and comes out all white, so the black boxes of the
// first load do not carry over.
TEST_F(ReportTest, TickBoxesFollowTheFlagsAndStartWhiteOnEveryLoad)
{
    addProposal(1, "A", "PEMDA", "Jawa Barat", " ", "1, 0, 1, 0");
    addProposal(2, "B");
    auto r = makeCrtRAVO();
    fillCrtRAVO(*r, 1, "Gubernur", "Ahmad");
    EXPECT_EQ(boxColours(*r), (std::vector<std::uint32_t>{0, 0xFFFFFF, 0, 0xFFFFFF}));
    fillCrtRAVO(*r, 2, "Menteri", "Budi");
    EXPECT_EQ(boxColours(*r), (std::vector<std::uint32_t>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
}

// The trailing blank in the position is kept as given. Indices 1, 3 and 18 are JudulID,
// BentukKegiatan and PrioritasBidang.
TEST_F(ReportTest, MainRowTextsAndSignatory)
{
    addProposal(1, "A", "PEMDA", "Jawa Barat", "Kabupaten Bogor");
    auto r = makeCrtRAVO();
    fillCrtRAVO(*r, 1, "Bupati Bogor ", "Rahmat");
    ASSERT_EQ(r->rowCount(), 1);
    EXPECT_EQ(r->value(0, 1), "Judul A");
    EXPECT_EQ(r->value(0, 3), "Proyek Investasi");
    EXPECT_EQ(r->value(0, 18), "Bidang Pembangunan Sosial Budaya dan Kehidupan Beragama");
    EXPECT_EQ(r->text("InstansiText")->text, "Pemerintah Kabupaten Bogor (Propinsi Jawa Barat)");
    EXPECT_EQ(r->text("JabatanText")->text, "Bupati Bogor ");
    EXPECT_EQ(r->text("NamaText")->text, "Rahmat");
}

// Rows of proposal 1 are mixed in with those of proposal 2, so each subreport must filter by
// IDUsulan and keep insertion order, for example Ditjen X before Ditjen Y.
TEST_F(ReportTest, SubreportsGetExactlyTheProposalsRowsInQueryOrder)
{
    addProposal(1, "A");
    addProposal(2, "B");
    sql("INSERT INTO tInstansiPelaksana (IDUsulan, namaID, namaEN) VALUES (2, 'Ditjen X', 'DG X'), (1, 'Lain', 'Other'),"
        " (2, 'Ditjen Y', 'DG Y')");
    sql("INSERT INTO tNilaiPembiayaan (IDUsulan, kategori, pinjaman, hibah, danapendamping, total) VALUES "
        "(2, 'Konsultan', 1000000, 200000, 30000, 1230000), (1, 'Lain', 10000, 10000, 10000, 30000), "
        "(2, 'Konstruksi', 5000000, 0, 500000, 5500000)");
    sql("INSERT INTO tLokasiKegiatan (IDUsulan, instansipelaksana, propinsi, kabkota, pinjaman, hibah, danapendamping, "
        "total) VALUES (2, 'Ditjen X', 'Bali', '-', 100000, 0, 10000, 110000)");
    sql("INSERT INTO tRencanaKeluarBiaya (IDUsulan, instansipelaksana, tahun1, tahun2, tahun3, tahun4, tahun5, total) "
        "VALUES (2, 'Ditjen X', 10000, 20000, 30000, 40000, 50000, 150000)");
    sql("INSERT INTO tDokTercantum (IDUsulan, jenis, kode) VALUES (1, 'RPJM', 'L1'), (2, 'Blue Book', 'BB-7')");
    sql("INSERT INTO tKegiatanLain (IDUsulan, judulkegiatan, instansipelaksana, sumberdana, tahun, keterangan) VALUES "
        "(2, 'Jalan', 'PU', 'ADB', '2009', 'baris satu' || char(13) || char(10) || 'baris dua')");
    auto r = makeCrtRAVO();
    fillCrtRAVO(*r, 2, "Menteri", "Budi");
    const report::Report &agencies = *r->subreport("subInstansiPelaksana");
    EXPECT_EQ(column(agencies, 0), (QStringList{"Ditjen X", "Ditjen Y"}));
    const report::Report &values = *r->subreport("subNilaiPembiayaan");
    EXPECT_EQ(column(values, 0), (QStringList{"Konsultan", "Konstruksi"}));
    EXPECT_EQ(column(values, 3), (QStringList{"3", "50"})); // DP receives danapendamping
    // The expected strings are the stored amounts divided by 10000: 1230000 reads "123" and
    // 5500000 reads "550".
    EXPECT_EQ(column(values, 4), (QStringList{"123", "550"}));
    const report::Report &plan = *r->subreport("subRencanaKeluarBiaya");
    ASSERT_EQ(plan.rowCount(), 1);
    EXPECT_EQ(plan.value(0, 1), "15"); // total comes second
    EXPECT_EQ(plan.value(0, 6), "5");
    // A '-' in kabkota comes through as plain text.
    EXPECT_EQ(column(*r->subreport("subLokasiKegiatan"), 2), QStringList{"-"});
    EXPECT_EQ(column(*r->subreport("subDokTercantum"), 1), QStringList{"BB-7"});
    // The CR LF built with char(13) || char(10) is kept inside the memo value.
    EXPECT_EQ(column(*r->subreport("subKegiatanLain"), 4), QStringList{"baris satu\r\nbaris dua"});
}

// All three ids exist, so a key cut to 16 or 32 bits would find another row or none. 3000000000 is
// above the signed 32-bit maximum of 2147483647.
TEST_F(ReportTest, KeysAbove32767)
{
    for (std::int64_t id : {std::int64_t{7232}, std::int64_t{40000}, std::int64_t{3000000000LL}})
        addProposal(id, std::to_string(id));
    // 40000 wraps to -25536 in 16 bits; 7232 is 40000 - 32768.
    sql("INSERT INTO tInstansiPelaksana (IDUsulan, namaID, namaEN) VALUES (40000, 'Benar', 'Right'), "
        "(-25536, 'Salah', 'Wrong'), (7232, 'Salah juga', 'Wrong too'), (3000000000, 'Besar', 'Large')");
    sql("UPDATE tUsulan SET DSKK = 1 WHERE IDUsulan = 40000");
    auto r = makeCrtRAVO();
    fillCrtRAVO(*r, 40000, "Menteri", "Budi");
    EXPECT_EQ(r->value(0, 0), "40000");
    EXPECT_EQ(r->value(0, 1), "Judul 40000");
    EXPECT_EQ(column(*r->subreport("subInstansiPelaksana"), 0), QStringList{"Benar"});
    // DSKK = 1 gives DskkBox the black fill 0.
    EXPECT_EQ(r->box("DskkBox")->fillColour, 0u);
    // A second fill of the same report replaces the subreport rows of the first load.
    fillCrtRAVO(*r, 3000000000LL, "Menteri", "Budi");
    EXPECT_EQ(column(*r->subreport("subInstansiPelaksana"), 0), QStringList{"Besar"});
}

// Loading the unknown id 99 throws ProposalMissing. The report is still left with no rows, no
// subreport rows, all-white boxes and an empty InstansiText.
TEST_F(ReportTest, AMissingProposalLeavesNothingOfTheEarlierOne)
{
    addProposal(1, "A", "BUMN", "PT Pos", " ", "1, 1, 0, 1");
    sql("INSERT INTO tDokTercantum (IDUsulan, jenis, kode) VALUES (1, 'RPJM', 'L1')");
    auto r = makeCrtRAVO();
    fillCrtRAVO(*r, 1, "Direksi", "Citra");
    EXPECT_THROW(fillCrtRAVO(*r, 99, "Direksi", "Citra"), ProposalMissing);
    EXPECT_EQ(r->rowCount(), 0);
    EXPECT_EQ(r->subreport("subDokTercantum")->rowCount(), 0);
    EXPECT_EQ(boxColours(*r), (std::vector<std::uint32_t>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
    EXPECT_EQ(r->text("InstansiText")->text, QString());
}

// After a full load of proposal 1 with every flag set, dropping tDokTercantum makes the load of
// proposal 2 throw part way. Every subreport is still emptied and the boxes go white, not only the
// ones before the failing query.
TEST_F(ReportTest, ALoadFailingPartWayKeepsNoRowsOfTheEarlierProposal)
{
    addProposal(1, "A", "BUMN", "PT Pos", " ", "1, 1, 1, 1");
    addProposal(2, "B");
    sql("INSERT INTO tInstansiPelaksana (IDUsulan, namaID, namaEN) VALUES (1, 'Agen A', 'A')");
    sql("INSERT INTO tKegiatanLain (IDUsulan, judulkegiatan) VALUES (1, 'Kegiatan A')");
    sql("INSERT INTO tDokTercantum (IDUsulan, jenis, kode) VALUES (1, 'RPJM', 'L1')");
    auto r = makeCrtRAVO();
    fillCrtRAVO(*r, 1, "Direksi", "Citra");
    ASSERT_EQ(r->subreport("subKegiatanLain")->rowCount(), 1);
    // The fifth sub-report's query now fails.
    sql("DROP TABLE tDokTercantum");
    EXPECT_THROW(fillCrtRAVO(*r, 2, "Menteri", "Budi"), db::DbError);
    for (const QString &name : r->subreportNames())
        EXPECT_EQ(r->subreport(name)->rowCount(), 0) << name.toStdString();
    EXPECT_EQ(boxColours(*r), (std::vector<std::uint32_t>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
    // The main data is the row of the proposal asked for, read before the
    // failing query; nothing of the earlier one is left in the texts either.
    ASSERT_EQ(r->rowCount(), 1);
    EXPECT_EQ(r->value(0, 0), "2");
    EXPECT_EQ(r->value(0, 1), "Judul B");
    EXPECT_EQ(r->text("InstansiText")->text, "Kementerian Keuangan (Kementerian Negara/Lembaga)");
    EXPECT_EQ(r->text("JabatanText")->text, "Menteri");
}

// Searches the text items of every page for an exact match and stops at the first one; non-text
// items are skipped.
bool pagesHold(const report::Document &doc, const QString &text)
{
    for (const auto &page : doc.pages)
        for (const auto &item : page.items)
            if (item.kind == report::Item::Text && item.text == text)
                return true;
    return false;
}

// BentukKegiatan and PrioritasBidang of 999 match nothing and give empty strings. Layout still
// prints the section labels and the signatory name on the final page, so the empty values do not
// cut the report short.
TEST_F(ReportTest, UnknownFormAndSectorPrintEmptyAndTheReportIsComplete)
{
    addProposal(1, "A");
    sql("UPDATE tUsulan SET BentukKegiatan = 999, PrioritasBidang = 999 WHERE IDUsulan = 1");
    auto r = makeCrtRAVO();
    fillCrtRAVO(*r, 1, "Menteri", "Budi");
    EXPECT_EQ(r->value(0, 3), QString());
    EXPECT_EQ(r->value(0, 18), QString());
    const report::Document doc = report::layout(*r, reportLayoutOptions());
    EXPECT_TRUE(pagesHold(doc, "Bentuk Kegiatan"));
    EXPECT_TRUE(pagesHold(doc, "Persyaratan Khusus"));
    report::Document last;
    // Copies only the last page into a Document, so pagesHold looks at that page alone.
    last.pages = {doc.pages.back()};
    EXPECT_TRUE(pagesHold(last, "Budi"));
}

// Money gets a dollar sign, grouping and two decimals: the stored 25000000 shows as $2,500.00.
// Durasi 1200 and the year 2011 print without grouping.
TEST_F(ReportTest, AmountsInDollarsYearsAndDurationsWithoutGrouping)
{
    addProposal(1, "A");
    sql("UPDATE tUsulan SET Durasi = 1200, ProyekTahunPertama = 2011 WHERE IDUsulan = 1");
    sql("INSERT INTO tNilaiPembiayaan (IDUsulan, kategori, pinjaman, hibah, danapendamping, total) VALUES "
        "(1, 'Konsultan', 25000000, 0, 0, 25000000)");
    auto r = makeCrtRAVO();
    fillCrtRAVO(*r, 1, "Menteri", "Budi");
    const report::Document doc = report::layout(*r, reportLayoutOptions());
    EXPECT_TRUE(pagesHold(doc, "$1,500,000.00"));
    EXPECT_TRUE(pagesHold(doc, "$250,000.50"));
    EXPECT_TRUE(pagesHold(doc, "$2,500.00"));
    EXPECT_TRUE(pagesHold(doc, "2011"));
    EXPECT_TRUE(pagesHold(doc, "1200"));
    EXPECT_FALSE(pagesHold(doc, "1,200"));
    EXPECT_TRUE(pagesHold(doc, "Kementerian Keuangan (Kementerian Negara/Lembaga)"));
}

} // namespace
} // namespace ravo::testing
