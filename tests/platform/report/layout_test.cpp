#include "platform/report/layout.h"

#include <gtest/gtest.h>

namespace ravo::report {
namespace {

const FontStyle kBody{9, false};

struct WrapCase {
    const char *name;
    QString text;
    QString widthOf; // the width is this text's
    QStringList expected;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, Lines)
{
    const WrapCase &c = GetParam();
    EXPECT_EQ(wrapText(c.text, kBody, textWidth(c.widthOf, kBody)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Report, WrapTest,
    ::testing::Values(
        WrapCase{"CrLfBreaks", QStringLiteral("satu dua\r\ntiga"), QStringLiteral("satu dua tiga empat"),
                 {QStringLiteral("satu dua"), QStringLiteral("tiga")}},
        WrapCase{"EmptyLineKept", QStringLiteral("a\r\n\r\nb"), QStringLiteral("abc"),
                 {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        WrapCase{"EmptyTextOneLine", QString(), QStringLiteral("abc"), {QString()}},
        WrapCase{"BreaksBetweenWords", QStringLiteral("aaa bbb ccc"), QStringLiteral("aaa bbb"),
                 {QStringLiteral("aaa bbb"), QStringLiteral("ccc")}},
        WrapCase{"LongWordBreaksInside", QStringLiteral("xx abcdefgh"), QStringLiteral("abcd"),
                 {QStringLiteral("xx"), QStringLiteral("abcd"), QStringLiteral("efgh")}}),
    [](const auto &info) { return std::string(info.param.name); });

// A report of one memo field, a table sub-report and a signature at the end.
std::unique_ptr<Report> sample(const QString &memo, int tableRows)
{
    auto r = std::make_unique<Report>(QStringLiteral("r"), QStringLiteral("r.ttx"),
                                      std::vector<FieldDef>{{"Teks", FieldType::Memo, 0}});
    r->addText(QStringLiteral("NamaText"), 1, QStringLiteral("Nama Penandatangan"));
    Report &sub = r->addSubreport(QStringLiteral("sub"), 2, QStringLiteral("s.ttx"),
                                  {{"A", FieldType::Text, 255}, {"B", FieldType::Currency, 8}});
    RowSet subRows{2, {}};
    for (int i = 0; i < tableRows; ++i)
        subRows.rows.push_back({QStringLiteral("baris %1").arg(i + 1), QStringLiteral("%1").arg(i)});
    sub.setDataSource(subRows);
    r->setDataSource(RowSet{1, {{memo}}});

    Section &body = r->addSection(QStringLiteral("Section1"));
    Element heading;
    heading.kind = Element::Heading;
    heading.number = QStringLiteral("1.");
    heading.label = QStringLiteral("Latar Belakang");
    Element text;
    text.kind = Element::Memo;
    text.field = 0;
    Element table;
    table.kind = Element::Table;
    table.object = QStringLiteral("sub");
    table.columns = {TableColumn{QStringLiteral("Kolom A"), 0, 6000, Format::Plain, false, {}},
                     TableColumn{QStringLiteral("Kolom B"), 1, 3638, Format::Currency, true, {}}};
    body.elements = {heading, text, table};
    Section &sign = r->addSection(QStringLiteral("Section2"));
    sign.keepTogether = true;
    Element s;
    s.kind = Element::Signature;
    s.objects = {QStringLiteral("NamaText")};
    sign.elements = {s};
    return r;
}

QString words(int n)
{
    QStringList w;
    for (int i = 0; i < n; ++i)
        w << QStringLiteral("kata%1").arg(i);
    return w.join(QLatin1Char(' '));
}

// The texts of a page, in order.
QStringList texts(const Page &page)
{
    QStringList out;
    for (const Item &item : page.items)
        if (item.kind == Item::Text)
            out << item.text;
    return out;
}

const Item *findText(const Page &page, const QString &text)
{
    for (const Item &item : page.items)
        if (item.kind == Item::Text && item.text == text)
            return &item;
    return nullptr;
}

TEST(ReportLayout, ShortReportIsOnePageWithItsNumber)
{
    auto r = sample(QStringLiteral("pendek"), 2);
    const Document doc = layout(*r);
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList t = texts(doc.pages[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("pendek")));
    EXPECT_TRUE(t.contains(QStringLiteral("baris 2")));
    EXPECT_TRUE(t.contains(QStringLiteral("Halaman 1 dari 1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Nama Penandatangan")));
}

TEST(ReportLayout, LongMemoGrowsThePagesRepeatsTheHeaderAndEndsWithTheSignature)
{
    const int shortPages = layout(*sample(QStringLiteral("pendek"), 120)).pageCount();
    auto r = sample(words(3000), 120);
    const Document doc = layout(*r);
    ASSERT_GT(doc.pageCount(), shortPages);
    ASSERT_GE(shortPages, 2);

    int tablePages = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const Page &page = doc.pages[p];
        EXPECT_NE(findText(page, QStringLiteral("Halaman %1 dari %2").arg(p + 1).arg(doc.pageCount())), nullptr) << p;
        bool rows = false;
        for (const QString &t : texts(page))
            rows = rows || t.startsWith(QStringLiteral("baris "));
        if (!rows)
            continue;
        ++tablePages;
        // Each page the table is on has its header above its first row.
        const Item *header = findText(page, QStringLiteral("Kolom A"));
        ASSERT_NE(header, nullptr) << "page " << p + 1;
        for (const Item &item : page.items) {
            if (item.kind == Item::Text && item.text.startsWith(QStringLiteral("baris "))) {
                EXPECT_GT(item.rect.top(), header->rect.top());
            }
        }
    }
    EXPECT_GE(tablePages, 2);
    for (int p = 0; p + 1 < doc.pageCount(); ++p)
        EXPECT_EQ(findText(doc.pages[p], QStringLiteral("Nama Penandatangan")), nullptr) << p;
    EXPECT_NE(findText(doc.pages.back(), QStringLiteral("Nama Penandatangan")), nullptr);
    // Every row is printed once.
    int rowsPrinted = 0;
    for (const Page &page : doc.pages)
        for (const QString &t : texts(page))
            rowsPrinted += t.startsWith(QStringLiteral("baris ")) ? 1 : 0;
    EXPECT_EQ(rowsPrinted, 120);
}

TEST(ReportLayout, ATableCellLongerThanAPageContinuesUnderTheRepeatedHeader)
{
    auto r = sample(QStringLiteral("pendek"), 0);
    const QString cell = words(4000);
    r->subreport(QStringLiteral("sub"))->setDataSource(RowSet{2, {{cell, QStringLiteral("5")}}});
    const Document doc = layout(*r);
    ASSERT_GE(doc.pageCount(), 3);
    QStringList printed;
    for (const Page &page : doc.pages) {
        const Item *header = findText(page, QStringLiteral("Kolom A"));
        bool cellHere = false;
        for (const Item &item : page.items)
            if (item.kind == Item::Text && item.text.startsWith(QStringLiteral("kata"))) {
                printed << item.text;
                cellHere = true;
            }
        if (cellHere) {
            EXPECT_NE(header, nullptr);
        }
    }
    // The cell's lines, each once and in order: 6000 twips less the padding.
    EXPECT_EQ(printed, wrapText(cell, FontStyle{8, false}, 6000 - 120));
}

TEST(ReportLayout, EverythingStaysInsideTheMargins)
{
    auto r = sample(words(3000) + QStringLiteral(" ") + QString(400, QLatin1Char('W')), 60);
    const Document doc = layout(*r);
    for (const Page &page : doc.pages)
        for (const Item &item : page.items) {
            EXPECT_GE(item.rect.left(), kMargin) << item.text.toStdString();
            EXPECT_LE(item.rect.left() + item.rect.width(), kPageWidth - kMargin + 1) << item.text.toStdString();
            EXPECT_GE(item.rect.top(), kMargin);
            EXPECT_LE(item.rect.top() + item.rect.height(), kPageHeight - kMargin + 1);
        }
}

TEST(ReportLayout, HeadingKeptWithWhatFollows)
{
    // Enough table rows to push the heading near the bottom of page one.
    for (int rows = 40; rows < 70; ++rows) {
        auto r = std::make_unique<Report>(QStringLiteral("r"), QStringLiteral("r.ttx"),
                                          std::vector<FieldDef>{{"Teks", FieldType::Memo, 0}});
        r->setDataSource(RowSet{1, {{QStringLiteral("isi")}}});
        Section &s = r->addSection(QStringLiteral("Section1"));
        for (int i = 0; i < rows; ++i) {
            Element c;
            c.kind = Element::Caption;
            c.label = QStringLiteral("baris %1").arg(i);
            s.elements.push_back(c);
        }
        Element h;
        h.kind = Element::Heading;
        h.label = QStringLiteral("Judul Bagian");
        Element m;
        m.kind = Element::Memo;
        m.field = 0;
        s.elements.push_back(h);
        s.elements.push_back(m);
        const Document doc = layout(*r);
        for (const Page &page : doc.pages)
            EXPECT_EQ(findText(page, QStringLiteral("Judul Bagian")) != nullptr, findText(page, QStringLiteral("isi")) != nullptr)
                << rows;
    }
}

} // namespace
} // namespace ravo::report
