/*
 * Tests the report renderer by building small reports, laying them out, then checking rendered
 * page images pixel by pixel and written PDFs by reading them back with pdftotext and pdfinfo.
 * ticks builds a titled report with two tick boxes of chosen fill colours, and boxes picks a
 * page's box items in page order. Each PDF test writes into a TempDir that removes itself. The
 * last test checks that writing where no file can be made fails with a message and leaves nothing
 * behind.
 */
#include "platform/report/render.h"
#include "tests/platform/report/pdftext.h"
#include "tests/platform/report/samples.h"
#include "tests/support/tempdir.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <filesystem>
#include <unistd.h>
#include <gtest/gtest.h>

namespace ravo::report {
namespace {

// The report has no fields; its one section holds the title and two ticks, and the tests expect
// Satu's box first among a page's boxes. b copies a, so it keeps the Tick kind and only its object
// and label change.
std::unique_ptr<Report> ticks(std::uint32_t first, std::uint32_t second)
{
    auto r = std::make_unique<Report>(QStringLiteral("r"), QStringLiteral("r.ttx"), std::vector<FieldDef>{});
    r->addBox(QStringLiteral("Satu"), 1).fillColour = first;
    r->addBox(QStringLiteral("Dua"), 2).fillColour = second;
    r->addText(QStringLiteral("Judul"), 3, QStringLiteral("Laporan Percobaan"));
    Section &s = r->addSection(QStringLiteral("Section1"));
    Element title;
    title.kind = Element::Text;
    title.object = QStringLiteral("Judul");
    Element a;
    a.kind = Element::Tick;
    a.object = QStringLiteral("Satu");
    a.label = QStringLiteral("Kotak satu");
    Element b = a;
    b.object = QStringLiteral("Dua");
    b.label = QStringLiteral("Kotak dua");
    s.elements = {title, a, b};
    return r;
}

// The boxes of a page, in order.
std::vector<Item> boxes(const Page &page)
{
    std::vector<Item> out;
    for (const Item &item : page.items)
        if (item.kind == Item::Box)
            out.push_back(item);
    return out;
}

TEST(ReportRender, TickBoxPixelsFollowTheirColour)
{
    auto r = ticks(0x000000, 0xFFFFFF);
    const Document doc = layout(*r);
    const auto b = boxes(doc.pages[0]);
    ASSERT_EQ(b.size(), 2u);
    for (double dpi : {96.0, 150.0}) {
        const QImage image = renderPage(doc.pages[0], dpi);
        auto centre = [&](const Item &box) {
            // Item rects are in twips, 1440 to the inch, so a point 2880 twips across lands on
            // pixel 192 at 96 dpi and 300 at 150 dpi.
            const QPointF c = QRectF(box.rect).center() * (dpi / 1440.0);
            return image.pixelColor(c.toPoint());
        };
        EXPECT_EQ(centre(b[0]), QColor(Qt::black)) << dpi;
        EXPECT_EQ(centre(b[1]), QColor(Qt::white)) << dpi;
        // The white box has a black frame around it.
        const QPoint edge = (QPointF(b[1].rect.left(), QRectF(b[1].rect).center().y()) * (dpi / 1440.0)).toPoint();
        int darkest = 255;
        for (int dx = -1; dx <= 1; ++dx)
            darkest = std::min(darkest, image.pixelColor(edge + QPoint(dx, 0)).lightness());
        EXPECT_LT(darkest, 128) << dpi;
    }
}

TEST(ReportRender, PaperSizeIsA4AtTheResolution)
{
    // The fill colours play no part here; only the page size is checked.
    auto r = ticks(0, 0);
    const QImage image = renderPage(layout(*r).pages[0], 72);
    EXPECT_EQ(image.size(), QSize(595, 842)); // 210 x 297 mm at 72 dpi
}

using testing::pdfText;

TEST(ReportRender, PdfHoldsTheTextsOfTicks)
{
    testing::TempDir dir;
    auto r = ticks(0, 0xFFFFFF);
    const Document doc = layout(*r);
    const QString path = QString::fromStdString(dir.file("laporan.pdf"));
    QString error;
    // The error text is streamed only on failure, so a failed write shows its reason.
    ASSERT_TRUE(writePdf(doc, path, &error)) << error.toStdString();
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Laporan Percobaan"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Kotak dua")));
    // Nothing else is left in the folder.
    EXPECT_EQ(QDir(QString::fromStdString(dir.path().string())).entryList(QDir::Files), QStringList{"laporan.pdf"});
}

// A text of 135 lines, "baris 1" to "baris 135". A line of the 9-point body
// type is 210 twips (DejaVu Sans spaces its lines 1.164 em: 180 twips x 1.164
// = 209.5, rounded up). The body of an A4 page runs from the top margin (1134)
// to the page number's line (16838 - 1134 - 400 = 15304), 14170 twips: 67
// lines (14070; 68 would be 14280). So 67, 67 and the last line alone: three
// pages, each with its number.
TEST(ReportRender, EveryPageReachesThePdf)
{
    // Pins the line height the page arithmetic above depends on, so a change of font metrics fails
    // here rather than in the page counts.
    ASSERT_EQ(lineHeight(FontStyle{9, false}), 210);
    testing::TempDir dir;
    QStringList lines;
    for (int i = 1; i <= 135; ++i)
        lines << QStringLiteral("baris %1").arg(i);
    auto r = testing::memoReport(lines.join(QStringLiteral("\r\n")));
    const QString path = QString::fromStdString(dir.file("laporan.pdf"));
    ASSERT_TRUE(writePdf(layout(*r), path));
    ASSERT_EQ(testing::pdfPages(path), 3);
    QStringList pages;
    for (int page = 1; page <= 3; ++page)
        pages << testing::pdfPageText(path, page);
    const QStringList first = pages[0].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(first.isEmpty());
    // The first non-empty line is the first body line, so nothing is printed above the body on
    // page one.
    EXPECT_EQ(first.front().trimmed(), QStringLiteral("baris 1"));
    // The trailing newline makes a line number match only where a line ends, so "baris 13" would
    // not match inside "baris 134".
    EXPECT_TRUE(pages[0].contains(QStringLiteral("baris 67\n")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("baris 68\n")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("baris 134\n")));
    // simplified collapses the -layout spacing, leaving just the last line and the page number.
    EXPECT_EQ(pages[2].simplified(), QStringLiteral("baris 135 Halaman 3 dari 3"));
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(pages[page - 1].contains(QStringLiteral("Halaman %1 dari 3").arg(page))) << page;
}

// One word of a mebibyte prints in full, over as many pages as it takes.
TEST(ReportRender, AWordOfAMebibytePrintsInFull)
{
    testing::TempDir dir;
    // 1 << 20 is 1048576 characters, far more than one line or page holds.
    const QString word = testing::oneWord(1 << 20);
    auto r = testing::memoReport(word);
    const QString path = QString::fromStdString(dir.file("kata.pdf"));
    ASSERT_TRUE(writePdf(layout(*r), path));
    QString printed = pdfText(path);
    // The page numbers go before the whitespace, since once blanks are gone the pattern would no
    // longer match. What remains must equal the word exactly, so no character is lost or repeated
    // at a line or page break.
    printed.remove(QRegularExpression(QStringLiteral("Halaman \\d+ dari \\d+")));
    printed.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_EQ(printed.size(), word.size());
    EXPECT_TRUE(printed == word);
}

TEST(ReportRender, PdfBreaksLinesWhereTheLayoutDid)
{
    testing::TempDir dir;
    QStringList words;
    for (int i = 0; i < 400; ++i)
        words << QStringLiteral("kata%1").arg(i * 37 % 1000);
    auto r = testing::memoReport(words.join(QLatin1Char(' ')));
    const Document doc = layout(*r);
    QStringList laidOut;
    for (const Item &item : doc.pages[0].items)
        if (item.kind == Item::Text && item.text.startsWith(QStringLiteral("kata")))
            laidOut << item.text;
    ASSERT_GT(laidOut.size(), 10);
    const QString path = QString::fromStdString(dir.file("baris.pdf"));
    ASSERT_TRUE(writePdf(doc, path));
    QStringList printed;
    for (const QString &line : pdfText(path).split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QStringLiteral("kata")))
            printed << line.simplified();
    EXPECT_EQ(printed, laidOut);
}

TEST(ReportRender, PdfIntoAFolderThatCannotBeWrittenFailsAndLeavesNoFile)
{
    testing::TempDir dir;
    const auto doc = layout(*ticks(0, 0));
    // A folder of the kernel's, closed even to the superuser; and a folder
    // closed to its owner, where the user is bound by permissions.
    std::vector<std::string> folders = {"/proc"};
    const auto locked = dir.path() / "dikunci";
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The locked folder counts only when access reports it unwritable, since permissions may not
    // bind the superuser.
    if (::access(locked.c_str(), W_OK) != 0)
        folders.push_back(locked.string());
    for (const std::string &folder : folders) {
        const QString path = QString::fromStdString(folder + "/laporan.pdf");
        QString error;
        EXPECT_FALSE(writePdf(doc, path, &error)) << folder;
        EXPECT_TRUE(error.startsWith(QStringLiteral("Berkas PDF \""))) << error.toStdString();
        EXPECT_FALSE(QFile::exists(path)) << folder;
    }
    // The failed writes must not have left any file or folder in the locked folder either.
    EXPECT_TRUE(QDir(QString::fromStdString(locked.string())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // Gives the owner back write access so TempDir can remove the folder and its contents.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

} // namespace
} // namespace ravo::report
