/*
 * Checks that layout turns a Report into a Document of pages holding positioned text items. Words
 * wrap at the line's width, long memos and tables run over several pages, and a table's header
 * repeats on each page it reaches. Headings stay with what follows them, a keep-together signature
 * block is never split, and nothing crosses the margins. sample builds the shared report of a
 * memo, a table sub-report and a signature section. texts, findText and pageTexts read the pages
 * back, and headerOf lays out an empty table to read its header.
 */
#include "platform/report/layout.h"

#include "tests/platform/report/samples.h"

#include <gtest/gtest.h>

namespace ravo::report {
namespace {

const FontStyle kBody{9, false};

// widthOf is measured in kBody and used as the wrap width, so a case can give a width that holds
// exactly a chosen run of text.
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

// A CR LF pair is a hard break, and an empty line between two such pairs stays as an empty string.
// At the width of "aaa bbb", ccc moves to a second line. At the width of "abcd", the eight-letter
// word is cut after its fourth letter, while xx stands alone.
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
    // The rows read "baris 1" to "baris n", and the tests find and count them by that prefix.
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
    // Widths are in the page's units. The digit test checks each cell piece's right edge against
    // Kolom A's 6000.
    table.columns = {TableColumn{QStringLiteral("Kolom A"), 0, 6000, Format::Plain, false, {}},
                     TableColumn{QStringLiteral("Kolom B"), 1, 3638, Format::Currency, true, {}}};
    body.elements = {heading, text, table};
    Section &sign = r->addSection(QStringLiteral("Section2"));
    // Because the section keeps together, the tests expect the signature only on the last page.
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
    // The page number is itself a text item, "Halaman 1 dari 1" for a single page.
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList t = texts(doc.pages[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("pendek")));
    EXPECT_TRUE(t.contains(QStringLiteral("baris 2")));
    EXPECT_TRUE(t.contains(QStringLiteral("Halaman 1 dari 1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Nama Penandatangan")));
}

TEST(ReportLayout, LongMemoGrowsThePagesRepeatsTheHeaderAndEndsWithTheSignature)
{
    // The same 120 rows under a short memo give the page count the long memo must exceed, and that
    // count must already be at least two pages.
    const int shortPages = layout(*sample(QStringLiteral("pendek"), 120)).pageCount();
    auto r = sample(words(3000), 120);
    const Document doc = layout(*r);
    ASSERT_GT(doc.pageCount(), shortPages);
    ASSERT_GE(shortPages, 2);

    int tablePages = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const Page &page = doc.pages[p];
        // Each page carries its own number out of the final total.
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
    // The signature may appear only on the last page.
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
    // 200 lines of one short word each: more than two pages of a cell.
    QStringList cellLines;
    for (int i = 1; i <= 200; ++i)
        cellLines << QStringLiteral("kata%1").arg(i);
    // Replacing the sub-report's source leaves one row, whose single cell must be split across
    // pages.
    r->subreport(QStringLiteral("sub"))->setDataSource(RowSet{2, {{cellLines.join(QStringLiteral("\r\n")), QStringLiteral("5")}}});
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
        // Any page that holds part of the cell must also hold the header.
        if (cellHere) {
            EXPECT_NE(header, nullptr);
        }
    }
    // The cell's lines, each once and in order.
    EXPECT_EQ(printed, cellLines);
}

TEST(ReportLayout, EverythingStaysInsideTheMargins)
{
    // A run of 400 W characters is one word wider than the line, so it must be cut. Edges may pass
    // the margin by one unit.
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

TEST(ReportLayout, HeadingsKeptWithWhatFollows)
{
    // Enough captions to push the headings near the bottom of page one; a
    // part's heading stands above a numbered one.
    int moved = 0;
    // Row counts from 40 to 69 shift where the headings fall. On every page the part heading, the
    // numbered heading and the memo text "isi" must be all present or all absent.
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
        s.elements.push_back(Element::heading(QString(), QStringLiteral("BAGIAN I")));
        s.elements.push_back(Element::heading(QStringLiteral("1."), QStringLiteral("Judul Bagian")));
        s.elements.push_back(Element::memo(QString(), 0));
        const Document doc = layout(*r);
        for (const Page &page : doc.pages) {
            const bool text = findText(page, QStringLiteral("isi")) != nullptr;
            EXPECT_EQ(findText(page, QStringLiteral("Judul Bagian")) != nullptr, text) << rows;
            EXPECT_EQ(findText(page, QStringLiteral("BAGIAN I")) != nullptr, text) << rows;
        }
        // Counts layouts where the part heading was carried to page two. Without such a case the
        // per-page checks would never see the headings moved.
        moved += doc.pageCount() > 1 && findText(doc.pages[1], QStringLiteral("baris 0")) == nullptr &&
                 findText(doc.pages[1], QStringLiteral("BAGIAN I")) != nullptr;
    }
    EXPECT_GT(moved, 0);
}

// The texts of the items on each page, with the page's number last.
std::vector<QStringList> pageTexts(const Document &doc)
{
    std::vector<QStringList> out;
    for (const Page &page : doc.pages)
        out.push_back(texts(page));
    return out;
}

// The signing official's position over three lines, the room to sign and the
// name stay on one page, wherever the text above them ends.
TEST(ReportLayout, SignatureBlockKeptOnOnePage)
{
    const QStringList jabatan = {QStringLiteral("Menteri Negara Perencanaan"), QStringLiteral("Pembangunan Nasional/"),
                                 QStringLiteral("Kepala Bappenas")};
    int moved = 0;
    // Memo lengths of 50 to 67 lines move the end of the text across the foot of the page.
    for (int lines = 50; lines <= 67; ++lines) {
        auto r = std::make_unique<Report>(QStringLiteral("r"), QStringLiteral("r.ttx"),
                                          std::vector<FieldDef>{{"Teks", FieldType::Memo, 0}});
        QStringList memo;
        for (int i = 0; i < lines; ++i)
            memo << QStringLiteral("baris");
        r->setDataSource(RowSet{1, {{memo.join(QStringLiteral("\r\n"))}}});
        r->addText(QStringLiteral("JabatanText"), 1, jabatan.join(QStringLiteral("\r\n")));
        r->addText(QStringLiteral("NamaText"), 2, QStringLiteral("Ir. Budi Santoso"));
        r->addSection(QStringLiteral("Section1")).elements = {Element::memo(QString(), 0)};
        Section &sign = r->addSection(QStringLiteral("Section2"));
        sign.keepTogether = true;
        Element e;
        e.kind = Element::Signature;
        e.objects = {QStringLiteral("JabatanText"), QStringLiteral("NamaText")};
        sign.elements = {e};
        const std::vector<QStringList> pages = pageTexts(layout(*r));
        int holding = 0;
        for (const QStringList &page : pages) {
            // The static_cast on the first term makes the sum an int of the four present flags,
            // and that sum must be 0 or 4.
            const int here = static_cast<int>(page.contains(jabatan[0])) + page.contains(jabatan[1]) +
                             page.contains(jabatan[2]) + page.contains(QStringLiteral("Ir. Budi Santoso"));
            EXPECT_TRUE(here == 0 || here == 4) << lines;
            holding += here == 4;
        }
        EXPECT_EQ(holding, 1) << lines;
        // Counts two-page layouts whose second page has no memo line, meaning the whole block went
        // to a page of its own.
        moved += pages.size() == 2 && !pages[1].contains(QStringLiteral("baris"));
    }
    EXPECT_GT(moved, 0);
}

// One word of a mebibyte, as pasted: broken at the line's width into lines
// that together are the word, every line within the margins.
TEST(ReportLayout, AWordOfAMebibyteIsLaidOutWhole)
{
    const QString word = testing::oneWord(1 << 20);
    auto r = testing::memoReport(word);
    LayoutOptions options;
    // Without page numbers every item is a piece of the word, which the loop below asserts and
    // then joins.
    options.pageNumber = nullptr;
    const Document doc = layout(*r, options);
    // A line holds some 80 of these characters (about 120 twips each in 9
    // point) and a page 67 lines: well over 150 pages.
    EXPECT_GT(doc.pageCount(), 150);
    QStringList lines;
    for (const Page &page : doc.pages) {
        for (const Item &item : page.items) {
            ASSERT_EQ(item.kind, Item::Text);
            lines << item.text;
        }
    }
    QString joined;
    const FontStyle body{9, false};
    const int width = kPageWidth - 2 * kMargin;
    for (int i = 0; i < lines.size(); ++i) {
        // Lines are measured in the 9-point body font against the width between the margins.
        EXPECT_LE(textWidth(lines[i], body), width) << i;
        // Full: the next character would not have fitted.
        if (i + 1 < lines.size()) {
            EXPECT_GT(textWidth(lines[i] + lines[i + 1].front(), body), width) << i;
        }
        joined += lines[i];
    }
    // The sizes are compared first, and the strings through EXPECT_TRUE, so a failure does not
    // print two mebibyte strings.
    EXPECT_EQ(joined.size(), word.size());
    EXPECT_TRUE(joined == word);
}

// A run of digits many times the column's width is a code, not an amount: it
// breaks as any long word does, every digit printed once, inside the column.
TEST(ReportLayout, ARunOfDigitsFarWiderThanItsCellBreaks)
{
    auto r = sample(QStringLiteral("pendek"), 0);
    // The 20000 digits go into the 6000-wide column A. Each piece must end within the column and
    // use the 8-point table font, and the pieces must join back into the digits.
    const QString digits(20000, QLatin1Char('7'));
    r->subreport(QStringLiteral("sub"))->setDataSource(RowSet{2, {{digits, QStringLiteral("5")}}});
    const Document doc = layout(*r);
    QString printed;
    for (const Page &page : doc.pages)
        for (const Item &item : page.items)
            if (item.kind == Item::Text && item.text.startsWith(QLatin1Char('7'))) {
                printed += item.text;
                EXPECT_LE(item.rect.right(), kMargin + 6000);
                EXPECT_EQ(item.font, (FontStyle{8, false}));
            }
    EXPECT_EQ(printed, digits);
}

// Twelve columns of twelve-digit amounts do not fit across the page even in
// the smallest type: the table keeps to the page and each amount is whole.
TEST(ReportLayout, MoreAmountsThanThePageHoldsStayWholeInsideTheMargins)
{
    auto r = sample(QStringLiteral("pendek"), 0);
    std::vector<FieldDef> fields;
    std::vector<TableColumn> columns;
    std::vector<std::optional<QString>> row;
    // Each of the 12 columns is 803 wide. The amounts run from 100,000,000,000 to 111,000,000,000,
    // one per column.
    for (int c = 0; c < 12; ++c) {
        fields.push_back({QStringLiteral("A%1").arg(c), FieldType::Currency, 8});
        columns.push_back(TableColumn{QStringLiteral("Tahun %1").arg(c + 1), c, 803, Format::Plain, true,
                                      QStringLiteral("999,999,999,999")});
        row.push_back(QStringLiteral("%1,000,000,000").arg(100 + c));
    }
    r->addSubreport(QStringLiteral("lebar"), 3, QStringLiteral("l.ttx"), fields).setDataSource(RowSet{12, {row}});
    // The wide table is appended after the heading, memo and table already in Section1.
    r->sections()[0].elements.push_back(Element::table(QStringLiteral("lebar"), columns, QStringLiteral("-")));
    const Document doc = layout(*r);
    QStringList amounts;
    for (const Page &page : doc.pages)
        for (const Item &item : page.items) {
            EXPECT_GE(item.rect.left(), kMargin);
            EXPECT_LE(item.rect.right(), kPageWidth - kMargin + 1) << item.text.toStdString();
            if (item.kind == Item::Text && item.text.endsWith(QStringLiteral(",000,000,000")))
                amounts << item.text;
        }
    QStringList expected;
    for (int c = 0; c < 12; ++c)
        expected << QStringLiteral("%1,000,000,000").arg(100 + c);
    // Each amount appears once, whole, and in column order.
    EXPECT_EQ(amounts, expected);
}

// A table of text columns alone, without rows: its header's texts and their
// left edges, in order.
std::vector<std::pair<std::string, int>> headerOf(const std::vector<TableColumn> &columns)
{
    // With no fields and no rows, the table prints only its header, whose texts are read back as
    // the bold items of page one.
    auto r = std::make_unique<Report>(QStringLiteral("r"), QStringLiteral("r.ttx"), std::vector<FieldDef>{});
    r->addSubreport(QStringLiteral("t"), 1, QStringLiteral("t.ttx"), {});
    r->addSection(QStringLiteral("Section1")).elements = {Element::table(QStringLiteral("t"), columns, QStringLiteral("-"))};
    const Document doc = layout(*r);
    std::vector<std::pair<std::string, int>> out;
    for (const Item &item : doc.pages[0].items)
        if (item.kind == Item::Text && item.font.bold)
            out.emplace_back(item.text.toStdString(), item.rect.left());
    return out;
}

// Text columns keep their designed proportions; one too narrow for its
// header's longest word takes that word's room from the others.
TEST(ReportLayout, TextColumnsShareTheTableAsDesigned)
{
    // 1134 + 60 padding; 1134 + 3000 + 60.
    EXPECT_EQ(headerOf({TableColumn{QStringLiteral("Nama"), 0, 3000, Format::Plain, false, {}},
                        TableColumn{QStringLiteral("Isi"), 1, 1000, Format::Plain, false, {}}}),
              (std::vector<std::pair<std::string, int>>{{"Nama", 1194}, {"Isi", 4194}}));
    // In the first case, columns designed at 3000 and 1000 start 3000 apart. Here the second
    // column's 1000 is narrower than the word Kabupaten/Kota, so it must start left of 1134 + 6000
    // + 60, where the designed widths would put it.
    const auto header = headerOf({TableColumn{QStringLiteral("Nama"), 0, 6000, Format::Plain, false, {}},
                                  TableColumn{QStringLiteral("Kabupaten/Kota"), 1, 1000, Format::Plain, false, {}}});
    ASSERT_EQ(header.size(), 2u);
    EXPECT_EQ(header[1].first, "Kabupaten/Kota");
    EXPECT_LT(header[1].second, 1134 + 6000 + 60);
}

TEST(ReportLayout, NumbersInATableCellStayWhole)
{
    const FontStyle table{8, false};
    // The width holds "$92,000,000.0", one character short of the amount, yet with Numbers::Whole
    // the amount stays on one line.
    const int width = textWidth(QStringLiteral("$92,000,000.0"), table);
    EXPECT_EQ(wrapText(QStringLiteral("$92,000,000.00"), table, width, Numbers::Whole),
              QStringList{QStringLiteral("$92,000,000.00")});
    // 2009-2010 does not fit the width of 2009-201, so it moves whole to a line of its own instead
    // of breaking.
    EXPECT_EQ(wrapText(QStringLiteral("sejak 2009-2010"), table, textWidth(QStringLiteral("2009-201"), table),
                       Numbers::Whole),
              (QStringList{QStringLiteral("sejak"), QStringLiteral("2009-2010")}));
    // A word that is no number still breaks.
    EXPECT_EQ(wrapText(QStringLiteral("abcdefgh"), table, textWidth(QStringLiteral("abcd"), table), Numbers::Whole),
              (QStringList{QStringLiteral("abcd"), QStringLiteral("efgh")}));
    // Number words may carry a currency sign, group separators, a range dash, parentheses, a
    // percent sign or a slash. Empty text, a lone sign, letters mixed with digits, and a prefix of
    // letters do not count.
    for (const char *number : {"$92,000,000.00", "2009-2010", "($1,500.00)", "12.5%", "01/02"})
        EXPECT_TRUE(isNumberWord(QString::fromUtf8(number))) << number;
    for (const char *text : {"", "$", "-", "BB-7", "2009a", "Rp1.000"})
        EXPECT_FALSE(isNumberWord(QString::fromUtf8(text))) << text;
}

} // namespace
} // namespace ravo::report
