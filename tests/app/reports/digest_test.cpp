/*
 * Tests the digest report: its field and object definition, then digestSection3Format, which fills
 * four texts for one row through a lookup function. FakeLookup answers a query only for a known
 * pair of query text and parameter, and throws otherwise, which stands in for a failing query. The
 * last test uses databaseLookup on the test database.
 */
#include "app/reports/digest.h"
#include "tests/app/reports/reportfixture.h"

#include <gtest/gtest.h>

namespace ravo::testing {
namespace {

using Rows = std::vector<std::vector<QString>>;

// A digest with one row: ID, Durasi, Instansi, ID_Instansi_1 and
// ID_Instansi_2 set, the other fields empty.
std::unique_ptr<report::Report> digest(const QString &instansi, const QString &id1, const QString &id2)
{
    auto r = makeCrDIGEST();
    // Twenty engaged optionals that each hold an empty string, none null. row[2] is Durasi, which
    // becomes "24 Month(s)".
    std::vector<std::optional<QString>> row(20, QString());
    row[0] = QStringLiteral("7");
    row[2] = QStringLiteral("24");
    row[3] = instansi;
    row[4] = id1;
    row[5] = id2;
    r->setDataSource(report::RowSet{20, {row}});
    // Presets the four texts to "awal", so a test can tell a text left alone from one that was
    // written.
    for (const char *t : {"DigestInstansiText", "DigestPelaksanaText", "DigestDurasiText", "DigestLokasiText"})
        r->text(QString::fromUtf8(t))->text = QStringLiteral("awal");
    return r;
}

// Answers each query by its text and parameter; anything else fails.
struct FakeLookup {
    // Answers keyed by the pair of query text and parameter; asked records every call in order.
    std::map<std::pair<QString, QString>, Rows> answers;
    std::vector<std::pair<QString, QString>> asked;
    DigestLookup fn()
    {
        // The lambda captures this, so the FakeLookup must outlive the returned function; each
        // test keeps it local for the whole call.
        return [this](const QString &query, const QString &value) {
            asked.emplace_back(query, value);
            auto it = answers.find({query, value});
            if (it == answers.end())
                throw std::runtime_error("no such table");
            return it->second;
        };
    }
};

QString text(report::Report &r, const char *name)
{
    return r.text(QString::fromUtf8(name))->text;
}

TEST(DigestDefinition, FieldsAndObjects)
{
    auto r = makeCrDIGEST();
    EXPECT_EQ(r->fieldFile(), "Digest.ttx");
    const char *names[] = {"ID",       "Judul",         "Durasi",   "Instansi",  "ID_Instansi_1", "ID_Instansi_2", "Ltr_Blkg",
                           "Prioritas", "Objective",    "Kegiatan", "PinjamanLunak", "Ekspor",    "Hibah",         "Subtotal",
                           "CG",       "RG",            "SOE",      "Other",     "SUB_TOTAL",     "Total"};
    ASSERT_EQ(r->fields().size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(r->fields()[i].name, QString::fromUtf8(names[i])) << i;
    EXPECT_EQ(r->fields()[6].type, report::FieldType::Memo);
    EXPECT_EQ(r->fields()[19].type, report::FieldType::Currency);
    EXPECT_EQ(r->fields()[1].width, 200);
    EXPECT_EQ(r->textById(16681)->name, "DigestInstansiText");
    EXPECT_EQ(r->textById(16678)->name, "DigestPelaksanaText");
    EXPECT_EQ(r->textById(16471)->name, "DigestDurasiText");
    EXPECT_EQ(r->textById(16696)->name, "DigestLokasiText");
    const std::pair<int, int> fieldObjects[] = {{16572, 3}, {16694, 4}, {16695, 5}, {16676, 0}, {16397, 2}};
    for (const auto &[id, field] : fieldObjects)
        EXPECT_EQ(r->fieldObjectById(id)->field, field) << id;
    for (const QString &sub : r->subreportNames())
        EXPECT_EQ(r->subreport(sub)->fields().size(), 20u);
}

struct InstansiCase {
    const char *name;
    QString instansi, id1, id2;
    QString expected;
};

class DigestInstansiTest : public ::testing::TestWithParam<InstansiCase> {};

TEST_P(DigestInstansiTest, Line)
{
    const auto &c = GetParam();
    FakeLookup fake;
    // Only ministry 12 and province 32 have answers; id 99 throws, and the text keeps "awal". The
    // ministry line joins the third answer column and id2 with "/", the PEMDA line prefixes id2,
    // and BUMN uses id2 alone.
    fake.answers[{digestquery::kKementerian, "12"}] = {{"12", "KEU", "Ministry of Finance"}};
    fake.answers[{digestquery::kPropinsi, "32"}] = {{"32", "JB", "West Java"}};
    auto r = digest(c.instansi, c.id1, c.id2);
    digestSection3Format(*r, 0, fake.fn());
    EXPECT_EQ(text(*r, "DigestInstansiText"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, DigestInstansiTest,
    ::testing::Values(
        InstansiCase{"Ministry", "Kementerian Negara/Lembaga", "12", "DG Budget", "Ministry of Finance/DG Budget"},
        InstansiCase{"RegionalGovernment", "PEMDA", "32", "Prov. West Java", "Local Government of Prov. West Java"},
        InstansiCase{"Enterprise", "BUMN", "", "PT PLN", "PT PLN"},
        InstansiCase{"OtherKindLeavesTheText", "Swasta", "1", "x", "awal"},
        InstansiCase{"FailedLookupLeavesTheText", "Kementerian Negara/Lembaga", "99", "x", "awal"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DigestFormat, AgenciesDurationAndLocations)
{
    struct Case {
        Rows agencies;
        QString agencyText;
        Rows locations;
        QString locationText;
    };
    // No agencies give "-", one gives its name, and several give numbered lines, each ending in CR
    // LF. Each location's code is looked up: its name is followed by ", ", code 999 has no answer
    // and is left out, and no locations give an empty text.
    const Case cases[] = {
        {{}, "-", {}, ""},
        {{{"1", "7", "x", "Ditjen Cipta Karya"}}, "Ditjen Cipta Karya", {{"1", "7", "x", "501"}}, "Kab. Bogor, "},
        {{{"1", "7", "x", "A"}, {"2", "7", "x", "B"}, {"3", "7", "x", "C"}},
         "1. A\r\n2. B\r\n3. C\r\n",
         {{"1", "7", "x", "501"}, {"2", "7", "x", "999"}, {"3", "7", "x", "502"}},
         "Kab. Bogor, Kota Depok, "},
    };
    for (const Case &c : cases) {
        FakeLookup fake;
        // The agency and location queries take the row's ID "7" as parameter; kabupaten queries
        // take the code from the fourth column.
        fake.answers[{digestquery::kPelaksana, "7"}] = c.agencies;
        fake.answers[{digestquery::kLokasi, "7"}] = c.locations;
        fake.answers[{digestquery::kKabupaten, "501"}] = {{"501", "32", "x", "Kab. Bogor"}};
        fake.answers[{digestquery::kKabupaten, "502"}] = {{"502", "32", "x", "Kota Depok"}};
        auto r = digest("BUMN", "", "PT PLN");
        digestSection3Format(*r, 0, fake.fn());
        EXPECT_EQ(text(*r, "DigestPelaksanaText"), c.agencyText);
        EXPECT_EQ(text(*r, "DigestDurasiText"), "24 Month(s)");
        EXPECT_EQ(text(*r, "DigestLokasiText"), c.locationText);
    }
}

// On the test database the lookups fail. Agency, location and institution texts keep "awal", the
// duration still comes from the row, and no message box is shown.
TEST_F(ReportTest, DigestIsSilentOnThisDatabase)
{
    auto r = digest("Kementerian Negara/Lembaga", "12", "DG Budget");
    digestSection3Format(*r, 0, databaseLookup());
    EXPECT_EQ(text(*r, "DigestInstansiText"), "awal");
    EXPECT_EQ(text(*r, "DigestPelaksanaText"), "awal");
    EXPECT_EQ(text(*r, "DigestLokasiText"), "awal");
    EXPECT_EQ(text(*r, "DigestDurasiText"), "24 Month(s)");
    EXPECT_TRUE(testhooks::msgBoxes().empty());
}

} // namespace
} // namespace ravo::testing
