/*
 * Builds the digest report definition: twenty fields, four text objects and five field objects
 * registered under fixed ids, two subreports, a title section and a detail section Section3 whose
 * format handler fills the texts row by row. The handler reads the row's values through the field
 * objects, runs queries through a DigestLookup and writes the results into the text objects. Each
 * of its four steps runs in isolation, so one failing leaves the rest to run. The database lookup
 * opens a recordset on KoneksiData per query, and any other lookup can be handed to
 * digestSection3Format directly.
 */
#include "app/reports/digest.h"

#include "app/shell/koneksi.h"

namespace ravo {

using report::FieldDef;
using report::FieldType;

namespace {

// The ids under which makeCrDIGEST registers the texts and field objects and by which the handler
// finds them again; the registration and the lookup of each object must use the same constant.
constexpr int kInstansiText = 16681;
constexpr int kPelaksanaText = 16678;
constexpr int kDurasiText = 16471;
constexpr int kLokasiText = 16696;
constexpr int kInstansiField = 16572;
constexpr int kIdInstansi1Field = 16694;
constexpr int kIdInstansi2Field = 16695;
constexpr int kIdField = 16676;
constexpr int kDurasiField = 16397;

// The columns of every digest row, in the order the section's elements address them by position:
// counted from zero, 1 is Judul, 6 to 9 are the four memos and 19 is Total.
std::vector<FieldDef> digestFields()
{
    auto f = [](const char *name, FieldType type, int width) { return FieldDef{QString::fromUtf8(name), type, width}; };
    return {f("ID", FieldType::Number, 8),
            f("Judul", FieldType::Text, 200),
            f("Durasi", FieldType::Number, 8),
            f("Instansi", FieldType::Text, 200),
            f("ID_Instansi_1", FieldType::Text, 200),
            f("ID_Instansi_2", FieldType::Text, 200),
            f("Ltr_Blkg", FieldType::Memo, 0),
            f("Prioritas", FieldType::Memo, 0),
            f("Objective", FieldType::Memo, 0),
            f("Kegiatan", FieldType::Memo, 0),
            f("PinjamanLunak", FieldType::Currency, 8),
            f("Ekspor", FieldType::Currency, 8),
            f("Hibah", FieldType::Currency, 8),
            f("Subtotal", FieldType::Currency, 8),
            f("CG", FieldType::Currency, 8),
            f("RG", FieldType::Currency, 8),
            f("SOE", FieldType::Currency, 8),
            f("Other", FieldType::Currency, 8),
            f("SUB_TOTAL", FieldType::Currency, 8),
            f("Total", FieldType::Currency, 8)};
}

// An id with no registered field object gives an empty string instead of failing.
QString fieldValue(report::Report &rpt, int row, int fieldObjectId)
{
    const report::FieldObject *f = rpt.fieldObjectById(fieldObjectId);
    return f ? rpt.value(row, f->field) : QString();
}

// A row shorter than c gives an empty string, so a short row never throws; only an empty result,
// read with at(0), does.
QString column(const std::vector<QString> &row, std::size_t c)
{
    return c < row.size() ? row[c] : QString();
}

// Runs one step of the handler; whatever fails in it is passed over.
template <class F>
void step(F &&body)
{
    try {
        body();
    } catch (...) {
    }
}

} // namespace

std::unique_ptr<report::Report> makeCrDIGEST()
{
    auto r = std::make_unique<report::Report>(QStringLiteral("cr_DIGEST"), QStringLiteral("Digest.ttx"), digestFields());
    r->addText(QStringLiteral("DigestInstansiText"), kInstansiText);
    r->addText(QStringLiteral("DigestPelaksanaText"), kPelaksanaText);
    r->addText(QStringLiteral("DigestDurasiText"), kDurasiText);
    r->addText(QStringLiteral("DigestLokasiText"), kLokasiText);
    r->addFieldObject(QStringLiteral("Instansi"), kInstansiField);
    r->addFieldObject(QStringLiteral("ID_Instansi_1"), kIdInstansi1Field);
    r->addFieldObject(QStringLiteral("ID_Instansi_2"), kIdInstansi2Field);
    r->addFieldObject(QStringLiteral("ID"), kIdField);
    r->addFieldObject(QStringLiteral("Durasi"), kDurasiField);
    // Both subreports use the same layout file and the same fields as the main report.
    r->addSubreport(QStringLiteral("Subreport1"), 16700, QStringLiteral("Digest.ttx"), digestFields());
    r->addSubreport(QStringLiteral("Subreport2"), 16701, QStringLiteral("Digest.ttx"), digestFields());

    using report::Element;
    r->addSection(QStringLiteral("Section1")).elements = {Element::title(QStringLiteral("DIGEST"))};
    report::Section &detail = r->addSection(QStringLiteral("Section3"));
    detail.detail = true;
    auto text = [](const char *label, const char *object) {
        return Element::textLine(QString::fromUtf8(label), QString::fromUtf8(object));
    };
    auto memo = [](const char *label, int field) { return Element::memo(QString::fromUtf8(label), field); };
    detail.elements = {Element::fieldLine(QStringLiteral("Title"), 1),
                       text("Executing Agency", "DigestInstansiText"),
                       text("Implementing Agency", "DigestPelaksanaText"),
                       text("Duration", "DigestDurasiText"),
                       text("Location", "DigestLokasiText"),
                       memo("Background", 6),
                       memo("Priority", 7),
                       memo("Objective", 8),
                       memo("Activities", 9),
                       Element::fieldLine(QStringLiteral("Total"), 19, report::Format::Currency)};
    // The handler is called for each section and row but acts only on Section3, and every call
    // builds a fresh database lookup.
    r->setFormatHandler([](report::Report &rpt, const QString &section, int row) {
        if (section == QStringLiteral("Section3"))
            digestSection3Format(rpt, row, databaseLookup());
    });
    return r;
}

report::Report &crDIGEST()
{
    // Created on the first call as a function-local static and kept until the program ends; later
    // calls return the same definition.
    static std::unique_ptr<report::Report> definition = makeCrDIGEST();
    return *definition;
}

DigestLookup databaseLookup()
{
    return [](const QString &query, const QString &value) {
        // Each call opens its own recordset, binds value as the query's single parameter and
        // copies every column of every row as text; a failed open or read throws to the caller.
        db::Recordset rs(KoneksiData);
        rs.open(query.toStdString(), {value}, db::CursorType::Keyset, db::LockType::Optimistic);
        std::vector<std::vector<QString>> rows;
        for (; !rs.eof(); rs.moveNext()) {
            std::vector<QString> row;
            for (int c = 0; c < rs.fieldCount(); ++c)
                row.push_back(QString::fromStdString(rs.value(c)));
            rows.push_back(std::move(row));
        }
        return rows;
    };
}

void digestSection3Format(report::Report &rpt, int row, const DigestLookup &lookup)
{
    const QString instansi = fieldValue(rpt, row, kInstansiField);
    const QString id1 = fieldValue(rpt, row, kIdInstansi1Field);
    const QString id2 = fieldValue(rpt, row, kIdInstansi2Field);
    const QString id = fieldValue(rpt, row, kIdField);
    // Looked up once and reused: when instansi matches none of the three kinds, or the step fails,
    // the text keeps whatever it held before.
    report::TextObject *instansiText = rpt.textById(kInstansiText);

    step([&] {
        if (instansi == QStringLiteral("Kementerian Negara/Lembaga")) {
            const auto rows = lookup(digestquery::kKementerian, id1);
            // A ministry row whose third column is X, with id2 Y, gives X/Y; an empty result
            // throws from at(0) and the step is passed over.
            instansiText->text = column(rows.at(0), 2) + QStringLiteral("/") + id2;
        } else if (instansi == QStringLiteral("PEMDA")) {
            // The province's name is read and compared, but the line is the
            // same either way.
            const auto rows = lookup(digestquery::kPropinsi, id1);
            (void)(QStringLiteral("Prov. ") + column(rows.at(0), 2) == id2);
            instansiText->text = QStringLiteral("Local Government of ") + id2;
        } else if (instansi == QStringLiteral("BUMN")) {
            instansiText->text = id2;
        }
    });

    step([&] {
        // The fourth column holds each name: no rows give a dash, one row its name, and two rows A
        // and B give "1. A\r\n2. B\r\n".
        const auto rows = lookup(digestquery::kPelaksana, id);
        QString text;
        if (rows.empty())
            text = QStringLiteral("-");
        else if (rows.size() == 1)
            text = column(rows[0], 3);
        else
            for (std::size_t i = 0; i < rows.size(); ++i)
                text += QString::number(i + 1) + QStringLiteral(". ") + column(rows[i], 3) + QStringLiteral("\r\n");
        rpt.textById(kPelaksanaText)->text = text;
    });

    // A duration of 12 gives "12 Month(s)".
    step([&] { rpt.textById(kDurasiText)->text = fieldValue(rpt, row, kDurasiField) + QStringLiteral(" Month(s)"); });

    // Each location's fourth column is looked up as a district. A district that fails is skipped
    // by the inner step while the others are kept, and every name is followed by a comma and a
    // space, so two give "A, B, ". If the location lookup itself fails, the text keeps its earlier
    // value.
    step([&] {
        const auto rows = lookup(digestquery::kLokasi, id);
        QString text;
        for (const auto &location : rows)
            step([&] { text += column(lookup(digestquery::kKabupaten, column(location, 3)).at(0), 3) + QStringLiteral(", "); });
        rpt.textById(kLokasiText)->text = text;
    });
}

} // namespace ravo
