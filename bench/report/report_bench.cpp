// Layout and PDF of a large proposal: 200 rows in each of the six child
// tables and its twelve long texts of 2,000 words each; the same proposal
// printed through Qt's own rich-text document, for comparison; and a proposal
// whose long texts are single words of 250,000 characters, against one whose
// texts are as long but made of words. The last benchmark gives the ratios.

#include "app/reports/crtravo.h"
#include "platform/report/render.h"
#include "tests/support/tempdir.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

namespace {

const int kLongTexts[] = {14, 15, 16, 17, 21, 22, 23, 24, 27, 28, 29, 30};

QString words(int n, int offset)
{
    static const char *const vocabulary[] = {"pembangunan", "infrastruktur", "daerah", "kegiatan", "pinjaman",
                                             "air", "jalan", "sekolah", "kesehatan", "pelabuhan", "irigasi",
                                             "masyarakat", "berkelanjutan", "dan", "untuk", "di"};
    QString out;
    for (int i = 0; i < n; ++i) {
        if (i)
            out += (i % 180 == 0) ? QStringLiteral("\r\n") : QStringLiteral(" ");
        out += QString::fromUtf8(vocabulary[(i * 7 + offset) % 16]);
    }
    return out;
}

// Words up to exactly n characters.
QString wordsOfLength(int n, int offset)
{
    QString out = words(n / 4, offset);
    while (out.size() < n)
        out += QStringLiteral(" ") + words(n / 8, offset + 1);
    out.truncate(n);
    return out;
}

// One word of n characters, as a pasted code would be.
QString oneWord(int n, int offset)
{
    QString out(n, QLatin1Char('a'));
    for (int i = 0; i < n; ++i)
        out[i] = QLatin1Char(static_cast<char>('a' + (i * 7 + offset) % 26));
    return out;
}

QString cellText(const ravo::report::FieldDef &field, int row, int column)
{
    return field.type == ravo::report::FieldType::Currency
               ? QString::number(1000 * (row + 1) + column)
               : QStringLiteral("Baris %1 kolom %2 %3").arg(row + 1).arg(column).arg(words(column == 4 ? 30 : 3, row));
}

// The long text of field f.
using LongText = QString (*)(int f);

void fill(ravo::report::Report &r, LongText longText, int rows)
{
    std::vector<std::optional<QString>> row(31, QStringLiteral("-"));
    row[0] = "1";
    row[1] = "Pembangunan Jaringan Irigasi di Wilayah Timur";
    row[2] = "Development of the Eastern Irrigation Network";
    row[8] = "36";
    row[9] = "2011";
    row[10] = "150000000";
    row[11] = "2500000";
    row[12] = "12000000.5";
    row[13] = "0";
    for (int f : kLongTexts)
        row[f] = longText(f);
    r.setDataSource({31, {row}});
    for (const QString &name : r.subreportNames()) {
        ravo::report::Report *sub = r.subreport(name);
        const int columns = static_cast<int>(sub->fields().size());
        ravo::report::RowSet set{columns, {}};
        for (int i = 0; i < rows; ++i) {
            std::vector<std::optional<QString>> cells;
            for (int c = 0; c < columns; ++c)
                cells.push_back(cellText(sub->fields()[c], i, c));
            set.rows.push_back(std::move(cells));
        }
        sub->setDataSource(std::move(set));
    }
    r.text("InstansiText")->text = "Kementerian Pekerjaan Umum (Kementerian Negara/Lembaga)";
    r.text("JabatanText")->text = "Menteri Pekerjaan Umum";
    r.text("NamaText")->text = "Budi Santoso";
}

ravo::report::LayoutOptions options()
{
    ravo::report::LayoutOptions o;
    o.currency = [](const QString &v) {
        static const QLocale us(QLocale::English, QLocale::UnitedStates);
        return us.toCurrencyString(v.toDouble(), QStringLiteral("$"), 2);
    };
    return o;
}

// Milliseconds of one iteration, by benchmark, for the ratios at the end.
std::map<std::string, double> &timings()
{
    static std::map<std::string, double> t;
    return t;
}

// Runs body once per iteration and keeps its mean time under name.
template <class F>
void timed(benchmark::State &state, const std::string &name, F body)
{
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    timings()[name] = total / static_cast<double>(state.iterations());
}

void layoutAndPdf(benchmark::State &state, const std::string &name, LongText longText)
{
    auto r = ravo::makeCrtRAVO();
    fill(*r, longText, 200);
    const auto o = options();
    ravo::testing::TempDir dir;
    const QString path = QString::fromStdString(dir.file("usulan.pdf"));
    int pages = 0;
    timed(state, name, [&] {
        const ravo::report::Document doc = ravo::report::layout(*r, o);
        pages = doc.pageCount();
        QString error;
        if (!ravo::report::writePdf(doc, path, &error))
            state.SkipWithError(error.toStdString().c_str());
    });
    state.counters["pages"] = pages;
}

QString ordinaryText(int f)
{
    return words(2000, f);
}

QString wordsOf250k(int f)
{
    return wordsOfLength(250000, f);
}

QString oneWordOf250k(int f)
{
    return oneWord(250000, f);
}

void BM_ProposalLayoutAndPdf(benchmark::State &state)
{
    layoutAndPdf(state, "ours", ordinaryText);
}
BENCHMARK(BM_ProposalLayoutAndPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same proposal as a rich-text document: the headings, field lines and
// long texts as paragraphs, the six child tables as tables, in the same type
// on A4 with the same margins, printed to a PDF writer of the same
// resolution. The document is built once, as our report is filled once;
// printing lays it out for the page.
void BM_ProposalQtRichTextPdf(benchmark::State &state)
{
    auto r = ravo::makeCrtRAVO();
    fill(*r, ordinaryText, 200);
    const auto o = options();
    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    doc.setDefaultFont(font);
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat plain;
    for (const ravo::report::Section &section : r->sections())
        for (const ravo::report::Element &e : section.elements) {
            using E = ravo::report::Element;
            switch (e.kind) {
            case E::Title:
            case E::Heading:
                cursor.insertBlock();
                cursor.insertText(e.number + QStringLiteral(" ") + e.label, bold);
                break;
            case E::Caption:
            case E::Tick:
                cursor.insertBlock();
                cursor.insertText(e.label, plain);
                break;
            case E::Field:
                cursor.insertBlock();
                cursor.insertText(e.label + QStringLiteral(" : ") + r->value(0, e.field), plain);
                break;
            case E::Text:
            case E::Signature: {
                const ravo::report::TextObject *t = r->text(e.object.isEmpty() ? e.objects.value(0) : e.object);
                cursor.insertBlock();
                cursor.insertText(t ? t->text : QString(), plain);
                break;
            }
            case E::Memo:
                cursor.insertBlock();
                cursor.insertText(e.label, bold);
                for (const QString &paragraph : r->value(0, e.field).split(QStringLiteral("\r\n"))) {
                    cursor.insertBlock();
                    cursor.insertText(paragraph, plain);
                }
                break;
            case E::Table: {
                const ravo::report::Report *sub = r->subreport(e.object);
                const int columns = static_cast<int>(e.columns.size());
                QTextTableFormat format;
                format.setHeaderRowCount(1);
                format.setCellPadding(3);
                format.setBorder(0.5);
                format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
                QTextTable *table = cursor.insertTable(sub->rowCount() + 1, columns, format);
                for (int c = 0; c < columns; ++c)
                    table->cellAt(0, c).firstCursorPosition().insertText(e.columns[c].header, bold);
                for (int row = 0; row < sub->rowCount(); ++row)
                    for (int c = 0; c < columns; ++c) {
                        const auto &col = e.columns[c];
                        QString value = sub->value(row, col.field);
                        if (col.format == ravo::report::Format::Currency)
                            value = o.currency(value);
                        table->cellAt(row + 1, c).firstCursorPosition().insertText(value, plain);
                    }
                cursor.movePosition(QTextCursor::End);
                break;
            }
            }
        }
    ravo::testing::TempDir dir;
    const QString path = QString::fromStdString(dir.file("usulan-qt.pdf"));
    timed(state, "qt", [&] {
        QPdfWriter writer(path);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        doc.print(&writer);
    });
}
BENCHMARK(BM_ProposalQtRichTextPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// Twelve long texts of 250,000 characters of words...
void BM_ProposalOfLongTextsInWords(benchmark::State &state)
{
    layoutAndPdf(state, "words", wordsOf250k);
}
BENCHMARK(BM_ProposalOfLongTextsInWords)->Unit(benchmark::kMillisecond)->Iterations(2);

// ...and as long, each one word without a blank.
void BM_ProposalOfLongTextsInOneWord(benchmark::State &state)
{
    layoutAndPdf(state, "oneword", oneWordOf250k);
}
BENCHMARK(BM_ProposalOfLongTextsInOneWord)->Unit(benchmark::kMillisecond)->Iterations(2);

// Goals: ours at most as long as Qt's (ratio <= 1); one-word texts at most
// twice the texts of words (ratio <= 2).
void BM_Ratios(benchmark::State &state)
{
    for (auto _ : state) {
    }
    auto &t = timings();
    if (t.count("ours") && t.count("qt") && t["qt"] > 0)
        state.counters["ours_to_qt"] = t["ours"] / t["qt"];
    if (t.count("oneword") && t.count("words") && t["words"] > 0)
        state.counters["oneword_to_words"] = t["oneword"] / t["words"];
}
BENCHMARK(BM_Ratios)->Iterations(1);

void BM_ProposalLayoutOnly(benchmark::State &state)
{
    auto r = ravo::makeCrtRAVO();
    fill(*r, ordinaryText, 200);
    for (auto _ : state)
        benchmark::DoNotOptimize(ravo::report::layout(*r).pageCount());
}
BENCHMARK(BM_ProposalLayoutOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
