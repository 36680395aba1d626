// The printed proposal read back from its PDF: amounts whole and under their
// own headers, however large the loan.

#include "app/reports/crtravo.h"
#include "platform/report/render.h"
#include "tests/app/reports/reportfixture.h"
#include "tests/platform/report/pdftext.h"

#include <QRegularExpression>

#include <ostream>

#include <gtest/gtest.h>

namespace ravo::testing {
namespace {

// Amounts are stored in ten-thousandths of a dollar.
std::string dollars(long long whole)
{
    return std::to_string(whole) + "0000";
}

class PrintedProposalTest : public ReportTest {
protected:
    // The PDF of the proposal as the report window lays it out.
    QString print(std::int64_t id)
    {
        auto r = makeCrtRAVO();
        fillCrtRAVO(*r, id, "Menteri Pekerjaan Umum", "Ir. Budi Santoso");
        const QString path = QString::fromStdString(dir_.file("usulan.pdf"));
        QString error;
        EXPECT_TRUE(report::writePdf(report::layout(*r, reportLayoutOptions()), path, &error)) << error.toStdString();
        return path;
    }
};

// Where a text ends on a line of pdftotext -layout, -1 when it is not there.
int endColumn(const QString &line, const QString &text)
{
    const int at = line.indexOf(text);
    return at < 0 ? -1 : at + static_cast<int>(text.size());
}

struct TableCase {
    const char *name;
    const char *heading;        // the table's numbered heading
    std::vector<const char *> insert; // the rows, as SQL
    // The amounts of one row and the header word each must stand under.
    std::vector<std::pair<const char *, const char *>> under;
};

class AmountColumnsTest : public PrintedProposalTest, public ::testing::WithParamInterface<TableCase> {};

// Each amount ends where its header ends (both are right-aligned in their
// column); loan, grant and counterpart differ, so two swapped columns fail.
TEST_P(AmountColumnsTest, EachAmountUnderItsOwnHeader)
{
    const TableCase &c = GetParam();
    addProposal(1, "A");
    for (const char *statement : c.insert)
        sql(statement);
    const QString text = pdfText(print(1));
    const QStringList lines = text.split(QLatin1Char('\n'));
    int from = 0;
    while (from < lines.size() && !lines[from].contains(QString::fromUtf8(c.heading)))
        ++from;
    ASSERT_LT(from, lines.size()) << text.toStdString();
    for (const auto &[amount, header] : c.under) {
        int headerEnd = -1, amountEnd = -1;
        for (int i = from; i < lines.size() && i < from + 20; ++i) {
            if (headerEnd < 0)
                headerEnd = endColumn(lines[i], QString::fromUtf8(header));
            if (amountEnd < 0)
                amountEnd = endColumn(lines[i], QString::fromUtf8(amount));
        }
        ASSERT_GE(headerEnd, 0) << header;
        ASSERT_GE(amountEnd, 0) << amount << "\n" << text.toStdString();
        EXPECT_NEAR(amountEnd, headerEnd, 3) << amount << " under " << header << "\n"
                                             << lines.mid(from, 12).join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, AmountColumnsTest,
    ::testing::Values(
        TableCase{"Financing",
                  "7.",
                  {"INSERT INTO tNilaiPembiayaan (IDUsulan, kategori, pinjaman, hibah, danapendamping, total) VALUES "
                   "(1, 'Konstruksi', 1100000000000, 220000000000, 33000000000, 1353000000000)"},
                  {{"$110,000,000.00", "Pinjaman"},
                   {"$22,000,000.00", "Hibah"},
                   {"$3,300,000.00", "Pendamping"},
                   {"$135,300,000.00", "Total"}}},
        TableCase{"Location",
                  "8.",
                  {"INSERT INTO tLokasiKegiatan (IDUsulan, instansipelaksana, propinsi, kabkota, pinjaman, hibah, "
                   "danapendamping, total) VALUES (1, 'Ditjen Sumber Daya Air', 'Jawa Barat', 'Kabupaten Bogor', "
                   "1100000000000, 220000000000, 33000000000, 1353000000000)"},
                  {{"$110,000,000.00", "Pinjaman"},
                   {"$22,000,000.00", "Hibah"},
                   {"$3,300,000.00", "Pendamping"},
                   {"$135,300,000.00", "Total"}}},
        TableCase{"Plan",
                  "9.",
                  {"INSERT INTO tRencanaKeluarBiaya (IDUsulan, instansipelaksana, tahun1, tahun2, tahun3, tahun4, "
                   "tahun5, total) VALUES (1, 'Ditjen Sumber Daya Air', 920000000000, 110000000000, 120000000000, "
                   "30000000000, 4000000000, 1184000000000)"},
                  {{"$118,400,000.00", "Total"},
                   {"$92,000,000.00", "Tahun 1"},
                   {"$11,000,000.00", "Tahun 2"},
                   {"$12,000,000.00", "Tahun 3"},
                   {"$3,000,000.00", "Tahun 4"},
                   {"$400,000.00", "Tahun 5"}}}),
    [](const auto &info) { return std::string(info.param.name); });

struct WholeCase {
    const char *name;
    long long year1, total; // whole dollars
    const char *year1Text, *totalText;
};

class WholeAmountTest : public PrintedProposalTest, public ::testing::WithParamInterface<WholeCase> {};

// An amount is one word on one line of the page: broken inside, it would
// read as another, valid amount.
TEST_P(WholeAmountTest, PlanAmountsPrintWholeOnOneLine)
{
    const WholeCase &c = GetParam();
    addProposal(1, "A");
    sql("INSERT INTO tRencanaKeluarBiaya (IDUsulan, instansipelaksana, tahun1, tahun2, tahun3, tahun4, tahun5, total) "
        "VALUES (1, 'Direktorat Jenderal Sumber Daya Air', " +
        dollars(c.year1) + ", " + dollars(c.year1) + ", " + dollars(c.year1) + ", " + dollars(c.year1) + ", " +
        dollars(c.year1) + ", " + dollars(c.total) + ")");
    sql("INSERT INTO tKegiatanLain (IDUsulan, judulkegiatan, instansipelaksana, sumberdana, tahun, keterangan) VALUES "
        "(1, 'Jalan', 'PU', 'ADB', '2009-2010', '-')");
    const QString text = pdfText(print(1));
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")));
    EXPECT_EQ(words.count(QString::fromUtf8(c.year1Text)), 5) << text.toStdString();
    EXPECT_EQ(words.count(QString::fromUtf8(c.totalText)), 1);
    EXPECT_TRUE(words.contains(QStringLiteral("2009-2010")));
}

INSTANTIATE_TEST_SUITE_P(
    Reports, WholeAmountTest,
    ::testing::Values(WholeCase{"Usual", 92000000, 120000000, "$92,000,000.00", "$120,000,000.00"},
                      // The largest an amount box takes, and five of them.
                      WholeCase{"Largest", 99999999999LL, 499999999995LL, "$99,999,999,999.00",
                                "$499,999,999,995.00"},
                      // Beyond what the entry allows: written into the file by other means.
                      WholeCase{"BeyondTheEntry", 9000000000000LL, 45000000000000LL, "$9,000,000,000,000.00",
                                "$45,000,000,000,000.00"}),
    [](const auto &info) { return std::string(info.param.name); });

struct TypeSizeCase {
    const char *name;
    std::string insert;  // one row of the largest amounts
    const char *amount;  // the largest an amount box takes
    int amounts;         // how many columns hold it
    const char *total;   // that row's total
    double points;       // the table's type size, worked out below
};

void PrintTo(const TypeSizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class TypeSizeTest : public PrintedProposalTest, public ::testing::WithParamInterface<TypeSizeCase> {};

// A column sized for the largest amount holds it at the table's own type
// size: drawn smaller, it would be the one value of the table that reads
// differently, and the only one a column must never need to shrink.
TEST_P(TypeSizeTest, TheLargestAmountsPrintAtTheTablesTypeSize)
{
    const TypeSizeCase &c = GetParam();
    addProposal(1, "A");
    sql(c.insert);
    auto r = makeCrtRAVO();
    fillCrtRAVO(*r, 1, "Menteri Pekerjaan Umum", "Ir. Budi Santoso");
    const report::Document doc = report::layout(*r, reportLayoutOptions());
    int amounts = 0, totals = 0;
    for (const report::Page &page : doc.pages) {
        for (const report::Item &item : page.items) {
            const bool amount = item.text == QString::fromUtf8(c.amount);
            const bool total = item.text == QString::fromUtf8(c.total);
            if (!amount && !total)
                continue;
            (amount ? amounts : totals) += 1;
            EXPECT_EQ(item.font.points, c.points) << item.text.toStdString();
            EXPECT_FALSE(item.font.bold);
        }
    }
    EXPECT_EQ(amounts, c.amounts);
    EXPECT_EQ(totals, 1);
}

// The type sizes from the stand-in font's advances (units of 2048 to the em;
// a point of type is 20 twips): a digit and "$" 1303, "," and "." 651, so
// "$99,999,999,999.00" is 20846 units and the widest total the columns are
// sized for, "$999,999,999,999.00", 22149; in bold, "Kategori" 9922 and
// "Pelaksana" 11777. A column needs its widest text, rounded up, and 120
// twips of padding; the table takes the largest size, from 8 points down by
// halves, at which the amounts leave its text column its header's longest word.
// Financing, 9638 twips, at 8 points (160 twips to the em): amounts
// 1629 + 120 each, total 1731 + 120, which leaves 9638 - 3 * 1749 - 1851 =
// 2540 for "Kategori"'s 776 + 120.
// Plan, 9638 twips: at 7 points (140) the amounts take 5 * (1426 + 120) and
// the total 1515 + 120, leaving 273 where "Pelaksana" needs 806 + 120; at 6.5
// points (130) they take 5 * (1324 + 120) + 1406 + 120 = 8746, leaving 892
// for its 748 + 120.
INSTANTIATE_TEST_SUITE_P(
    Reports, TypeSizeTest,
    ::testing::Values(
        TypeSizeCase{"Financing",
                     "INSERT INTO tNilaiPembiayaan (IDUsulan, kategori, pinjaman, hibah, danapendamping, total) "
                     "VALUES (1, 'Konstruksi', " +
                         dollars(99999999999LL) + ", " + dollars(99999999999LL) + ", " + dollars(99999999999LL) +
                         ", " + dollars(299999999997LL) + ")",
                     "$99,999,999,999.00", 3, "$299,999,999,997.00", 8},
        TypeSizeCase{"Plan",
                     "INSERT INTO tRencanaKeluarBiaya (IDUsulan, instansipelaksana, tahun1, tahun2, tahun3, tahun4, "
                     "tahun5, total) VALUES (1, 'Ditjen Sumber Daya Air', " +
                         dollars(99999999999LL) + ", " + dollars(99999999999LL) + ", " + dollars(99999999999LL) +
                         ", " + dollars(99999999999LL) + ", " + dollars(99999999999LL) + ", " +
                         dollars(499999999995LL) + ")",
                     "$99,999,999,999.00", 5, "$499,999,999,995.00", 6.5}),
    [](const auto &info) { return std::string(info.param.name); });

// The proposal of short texts is three pages: Parts I and II fill the first
// down to the plan table, so that Part III's heading and first text go over;
// Part III's twelve texts, three headings of its own and two tables fill the
// second, and Part IV with the signature is the third.
TEST_F(PrintedProposalTest, EachPartOnItsPage)
{
    addProposal(1, "A");
    const QString path = print(1);
    ASSERT_EQ(pdfPages(path), 3);
    const QString one = pdfPageText(path, 1), two = pdfPageText(path, 2), three = pdfPageText(path, 3);
    EXPECT_TRUE(one.trimmed().startsWith("USULAN KEGIATAN PINJAMAN/HIBAH LUAR NEGERI"));
    EXPECT_TRUE(one.contains("BAGIAN II. PEMBIAYAAN"));
    EXPECT_TRUE(one.contains("Rencana Pengeluaran Pembiayaan"));
    EXPECT_TRUE(one.contains("Halaman 1 dari 3"));
    EXPECT_TRUE(two.contains("BAGIAN III. JUSTIFIKASI")) << one.right(500).toStdString();
    EXPECT_TRUE(two.contains("Ringkasan Studi Kelayakan Kegiatan"));
    EXPECT_TRUE(three.contains("BAGIAN IV. DOKUMENTASI YANG DILAMPIRKAN"));
    EXPECT_TRUE(three.contains("Ir. Budi Santoso"));
    EXPECT_TRUE(three.contains("Halaman 3 dari 3"));
}

} // namespace
} // namespace ravo::testing
