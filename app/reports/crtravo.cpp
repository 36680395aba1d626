/*
 * Defines the crtRAVO report for one proposal and fills it from the database. makeCrtRAVO declares
 * the main field list, the three text objects, six subreports with their queries, the four tick
 * boxes, and the layout of six sections; crtRAVO builds that definition once and keeps it.
 * fillCrtRAVO first clears everything a previous run left, then loads the proposal's main row,
 * each subreport's rows and the document flags. Layout elements refer to main fields by their
 * position in the field list, and each query's columns land in fields by position, so positions
 * must be kept in step.
 */
#include "app/reports/crtravo.h"

#include "app/shell/koneksi.h"
#include "app/shell/validasi.h"

namespace ravo {

using report::Element;
using report::FieldDef;
using report::FieldType;
using report::Format;
using report::TableColumn;

namespace {

// Compared exactly against the stored TipeInstansi in institutionLine.
const QString kKL = QStringLiteral("Kementerian Negara/Lembaga");
const QString kBUMN = QStringLiteral("BUMN");

// Number and currency fields are declared with width 8, memo fields with width 0.
FieldDef number(const char *name) { return {QString::fromUtf8(name), FieldType::Number, 8}; }
FieldDef currency(const char *name) { return {QString::fromUtf8(name), FieldType::Currency, 8}; }
FieldDef text(const char *name, int width) { return {QString::fromUtf8(name), FieldType::Text, width}; }
FieldDef memo(const char *name) { return {QString::fromUtf8(name), FieldType::Memo, 0}; }

// One subreport: the name and id it is registered under, its field file, its fields, and the query
// that fills it.
struct SubDef {
    const char *name;
    int id;
    const char *fieldFile;
    std::vector<FieldDef> fields;
    const char *query; // its columns land in the fields by position
};

const std::vector<SubDef> &subDefs()
{
    // Each query has one parameter, bound to the proposal id in fillCrtRAVO. Its column list must
    // match the fields in count and order; subNilaiPembiayaan, for example, selects five columns
    // for its five fields.
    static const std::vector<SubDef> defs = {
        {"subInstansiPelaksana", 16419, "Sub_InstansiPelaksana.ttx", {text("Instansi", 255)},
         "SELECT namaID FROM tInstansiPelaksana WHERE IDUsulan = ?"},
        {"subNilaiPembiayaan", 16439, "Sub_NilaiPembiayaan.ttx",
         {text("Kategori", 255), currency("Pinjaman"), currency("HIBAH"), currency("DP"), currency("TOTAL")},
         "SELECT kategori, pinjaman, hibah, danapendamping, total FROM tNilaiPembiayaan WHERE IDUsulan = ?"},
        {"subLokasiKegiatan", 16444, "Sub_LokasiKegiatan.ttx",
         {text("instansiPelaksana", 255), text("propinsi", 255), text("kabkota", 255), currency("pinjaman"),
          currency("hibah"), currency("danapendamping"), currency("total")},
         "SELECT instansipelaksana, propinsi, kabkota, pinjaman, hibah, danapendamping, total FROM tLokasiKegiatan "
         "WHERE IDUsulan = ?"},
        {"subRencanaKeluarBiaya", 16449, "Sub_RencanaKeluarBiaya.ttx",
         {text("instansiPelaksana", 255), currency("total"), currency("tahun1"), currency("tahun2"), currency("tahun3"),
          currency("tahun4"), currency("tahun5")},
         "SELECT instansipelaksana, total, tahun1, tahun2, tahun3, tahun4, tahun5 FROM tRencanaKeluarBiaya WHERE "
         "IDUsulan = ?"},
        {"subDokTercantum", 16528, "Sub_DokTercantum.ttx", {text("jenis", 255), text("kode", 255)},
         "SELECT jenis, kode FROM tDokTercantum WHERE IDUsulan = ?"},
        {"subKegiatanLain", 16533, "Sub_KegiatanLain.ttx",
         {text("judulKegiatan", 255), text("instansiPelaksana", 255), text("sumberDana", 255), text("tahun", 255),
          memo("keterangan")},
         "SELECT judulkegiatan, instansipelaksana, sumberdana, tahun, keterangan FROM tKegiatanLain WHERE IDUsulan = ?"},
    };
    return defs;
}

struct BoxDef {
    const char *name;
    int id;
};
// The order matters: fillCrtRAVO fills box c from column c of its flags query, which selects KAK,
// DSKK, SuratPemda and SuratBUMN in that order.
const BoxDef kBoxes[] = {{"KakBox", 16562}, {"DskkBox", 16564}, {"SuratPemdaBox", 16570}, {"SuratBumnBox", 16575}};

Element heading(const char *number, const char *label, int indent = 0)
{
    return Element::heading(QString::fromUtf8(number), QString::fromUtf8(label), indent);
}

// index is a position in the main field list given in makeCrtRAVO; 500 is the default indent.
Element field(const char *label, int index, Format format = Format::Plain, int indent = 500)
{
    return Element::fieldLine(QString::fromUtf8(label), index, format, indent);
}

Element memoField(const char *label, int index, int indent = 500)
{
    return Element::memo(QString::fromUtf8(label), index, indent);
}

Element textObject(const char *label, const char *object, int indent = 500)
{
    return Element::textLine(QString::fromUtf8(label), QString::fromUtf8(object), indent);
}

Element table(const char *sub, std::vector<TableColumn> columns)
{
    return Element::table(QString::fromUtf8(sub), std::move(columns), QStringLiteral("-"));
}

// The largest amounts a proposal can hold: an amount box takes eleven digits
// (fourteen characters with their separators); a row's total adds up to five
// of them, twelve digits.
const QString kLargestAmount = QStringLiteral("99999999999");
const QString kLargestTotal = QStringLiteral("999999999999");
// A related activity's years, such as "2009-2010".
const QString kLargestYears = QStringLiteral("9999-9999");

// Only a column with a format other than Plain gets the flag after the format set. widest is the
// sample text given for the column's widest content.
TableColumn col(const char *header, int index, int width, Format format = Format::Plain, const QString &widest = {})
{
    return TableColumn{QString::fromUtf8(header), index, width, format, format != Format::Plain, widest};
}

TableColumn amount(const char *header, int index, int width)
{
    return col(header, index, width, Format::Currency, kLargestAmount);
}

TableColumn total(const char *header, int index, int width)
{
    // Total columns take the twelve-digit sample, since a row's total can exceed one amount box.
    return col(header, index, width, Format::Currency, kLargestTotal);
}

Element tick(const char *object, const char *label, int indent = 500)
{
    return Element::tick(QString::fromUtf8(object), QString::fromUtf8(label), indent);
}

// The proposal in the order of the wizard's four parts and the edit form's
// numbered headings.
void addLayout(report::Report &r)
{
    // Sections are named Section1, Section2 and so on by the running counter, in the order they
    // are added here.
    auto section = [&r](int n) -> report::Section & { return r.addSection(QStringLiteral("Section%1").arg(n)); };
    int n = 0;
    {
        auto &s = section(++n);
        s.elements = {Element::title(QStringLiteral("USULAN KEGIATAN PINJAMAN/HIBAH LUAR NEGERI")),
                      Element::textLine(QString(), QStringLiteral("InstansiText"))};
    }
    {
        auto &s = section(++n);
        // Fields 1 to 4 and 8 to 9 are JudulID to JenisUsulan, Durasi and ProyekTahunPertama.
        // Index 0 (Idusulan) and 5 to 7 (the institution columns) are not printed as fields; the
        // institution appears through InstansiText.
        s.elements = {heading("", "BAGIAN I. UMUM"),
                      heading("1.", "Judul Kegiatan"),
                      field("Dalam Bahasa Indonesia", 1),
                      field("Dalam Bahasa Inggris", 2),
                      heading("2.", "Bentuk Kegiatan"),
                      field("Bentuk Kegiatan", 3),
                      field("Jenis", 4),
                      heading("3.", "Instansi Penanggungjawab"),
                      textObject("Instansi", "InstansiText"),
                      heading("4.", "Instansi Pelaksana"),
                      table("subInstansiPelaksana", {col("Instansi Pelaksana", 0, 9638)}),
                      heading("5.", "Durasi Pelaksanaan"),
                      field("Durasi Pelaksanaan (Bulan)", 8, Format::Whole),
                      heading("6.", "Proyeksi Tahun Pertama Pelaksanaan"),
                      field("Tahun", 9, Format::Whole)};
    }
    {
        auto &s = section(++n);
        // The columns of subNilaiPembiayaan add up to 2838 + 4 × 1700 = 9638 twips, the width of
        // the single column of subInstansiPelaksana.
        s.elements = {heading("", "BAGIAN II. PEMBIAYAAN"),
                      heading("", "Total Pembiayaan"),
                      field("Pinjaman", 10, Format::Currency),
                      field("Hibah", 11, Format::Currency),
                      field("Dana Pendamping", 12, Format::Currency),
                      field("Indikasi Waktu Pengembalian", 13, Format::Whole),
                      heading("7.", "Nilai Pembiayaan"),
                      table("subNilaiPembiayaan",
                            {col("Kategori", 0, 2838), amount("Pinjaman", 1, 1700), amount("Hibah", 2, 1700),
                             amount("Dana Pendamping", 3, 1700), total("Total", 4, 1700)}),
                      heading("8.", "Lokasi Kegiatan"),
                      table("subLokasiKegiatan",
                            {col("Instansi Pelaksana", 0, 1300), col("Propinsi", 1, 1100),
                             col("Kabupaten/Kota", 2, 1200), amount("Pinjaman", 3, 1509), amount("Hibah", 4, 1509),
                             amount("Dana Pendamping", 5, 1509), total("Total", 6, 1509)}),
                      heading("9.", "Rencana Pengeluaran Pembiayaan"),
                      table("subRencanaKeluarBiaya",
                            {col("Instansi Pelaksana", 0, 1304), total("Total", 1, 1389), amount("Tahun 1", 2, 1389),
                             amount("Tahun 2", 3, 1389), amount("Tahun 3", 4, 1389), amount("Tahun 4", 5, 1389),
                             amount("Tahun 5", 6, 1389)})};
    }
    {
        auto &s = section(++n);
        // Fields 14 to 30 are the justification texts, in the same numbering as the wizard's boxes
        // txt(14) to txt(30).
        s.elements = {heading("", "BAGIAN III. JUSTIFIKASI"),
                      heading("10.", "Latar Belakang Kegiatan"),
                      memoField("Dalam Bahasa Indonesia", 14),
                      memoField("Dalam Bahasa Inggris", 15),
                      heading("11.", "Ruang Lingkup Kegiatan"),
                      memoField("Dalam Bahasa Indonesia", 16),
                      memoField("Dalam Bahasa Inggris", 17),
                      heading("12.", "Prioritas dalam RPJM 2010-2014"),
                      field("Bidang Pembangunan", 18),
                      field("Prioritas Bidang", 19),
                      field("Fokus Prioritas Bidang", 20),
                      heading("13.", "Sasaran"),
                      heading("a.", "Sasaran (Outcomes)", 500),
                      memoField("Dalam Bahasa Indonesia", 21, 1000),
                      memoField("Dalam Bahasa Inggris", 22, 1000),
                      heading("b.", "Sasaran (Output)", 500),
                      memoField("Dalam Bahasa Indonesia", 23, 1000),
                      memoField("Dalam Bahasa Inggris", 24, 1000),
                      heading("c.", "Keterkaitan Output dengan Sasaran Program", 500),
                      memoField("Dalam Bahasa Indonesia", 25, 1000),
                      memoField("Dalam Bahasa Inggris", 26, 1000),
                      heading("14.", "Sudah tercantum dalam dokumen perencanaan sebelumnya"),
                      table("subDokTercantum", {col("Jenis Dokumen", 0, 4819), col("Kode", 1, 4819)}),
                      heading("15.", "Keterkaitan dengan Kegiatan Lain"),
                      table("subKegiatanLain",
                            {col("Judul Kegiatan", 0, 2200), col("Instansi Pelaksana", 1, 1900),
                             col("Sumber Dana", 2, 1400), col("Tahun", 3, 900, Format::Plain, kLargestYears),
                             col("Keterangan", 4, 3238)}),
                      heading("16.", "Ringkasan Studi Kelayakan Kegiatan"),
                      memoField("Kelayakan Teknis", 27),
                      memoField("Kelayakan Finansial", 28),
                      memoField("Kelayakan Ekonomi", 29),
                      memoField("Dampak Sosial dan Lingkungan", 30)};
    }
    {
        auto &s = section(++n);
        // Each tick refers to a box by the name registered from kBoxes; fillCrtRAVO blackens it
        // when its flag is set.
        s.elements = {heading("", "BAGIAN IV. DOKUMENTASI YANG DILAMPIRKAN"),
                      heading("17.", "Persyaratan Umum"),
                      tick("KakBox", "Kerangka Acuan Kerja"),
                      tick("DskkBox", "Dokumen Studi Kelayakan Kegiatan"),
                      heading("18.", "Persyaratan Khusus"),
                      heading("a.", "Pemerintah Daerah", 500),
                      tick("SuratPemdaBox", "Surat Persetujuan DPRD", 1000),
                      heading("b.", "BUMN", 500),
                      tick("SuratBumnBox", "Surat Persetujuan Menteri yang bertanggung jawab di bidang pembinaan BUMN",
                           1000)};
    }
    {
        auto &s = section(++n);
        // The signature section is kept together; its two objects get the jabatan and nama passed
        // to fillCrtRAVO.
        s.keepTogether = true;
        Element sign;
        sign.kind = Element::Signature;
        sign.objects = {QStringLiteral("JabatanText"), QStringLiteral("NamaText")};
        s.elements.push_back(sign);
    }
}

} // namespace

std::unique_ptr<report::Report> makeCrtRAVO()
{
    // The order of this list is the order of the columns of rptRAVO that fill it, and the indexes
    // used in the layout count from it: 5, 6 and 7 are TipeInstansi, Instansi1 and Instansi2.
    auto r = std::make_unique<report::Report>(
        QStringLiteral("crtRAVO"), QStringLiteral("rptRAVO.ttx"),
        std::vector<FieldDef>{number("Idusulan"),
                              text("JudulID", 255),
                              text("JudulEN", 255),
                              text("BentukKegiatan", 100),
                              text("JenisUsulan", 40),
                              text("TipeInstansi", 100),
                              text("Instansi1", 255),
                              text("Instansi2", 255),
                              number("Durasi"),
                              number("ProyekTahunPertama"),
                              currency("pinjaman"),
                              currency("hibah"),
                              currency("danaPendamping"),
                              number("IndikasiWaktuPengembalian"),
                              memo("latarBelakangID"),
                              memo("latarBelakangEN"),
                              memo("lingkupID"),
                              memo("lingkupEN"),
                              text("PrioritasBidang", 255),
                              text("programku", 255),
                              text("kegiatan", 255),
                              memo("tujuanID"),
                              memo("tujuanEn"),
                              memo("sasaranID"),
                              memo("sasaranEN"),
                              memo("KeterkaitanID"),
                              memo("KeterkaitanEN"),
                              memo("kelayakanTeknis"),
                              memo("kelayakanFinansial"),
                              memo("kelayakanEkonomi"),
                              memo("dampakSosial")});
    // Each text object is registered under both a name and an id. fillCrtRAVO clears it by name
    // and sets it by id, so the two must stay paired.
    r->addText(QStringLiteral("InstansiText"), 16414);
    r->addText(QStringLiteral("JabatanText"), 16747);
    r->addText(QStringLiteral("NamaText"), 16749);
    for (const SubDef &s : subDefs())
        r->addSubreport(QString::fromUtf8(s.name), s.id, QString::fromUtf8(s.fieldFile), s.fields);
    for (const BoxDef &b : kBoxes)
        r->addBox(QString::fromUtf8(b.name), b.id);
    addLayout(*r);
    return r;
}

report::Report &crtRAVO()
{
    // A function-local static builds the definition on the first call. Every later run reuses the
    // same object, which is why fillCrtRAVO starts by clearing it.
    static std::unique_ptr<report::Report> definition = makeCrtRAVO();
    return *definition;
}

QString institutionLine(const QString &tipe, const QString &instansi1, const QString &instansi2)
{
    // A ministry or a state enterprise prints as "Instansi1 (type)". Otherwise, with Instansi1
    // "Jawa Barat" and Instansi2 "Kota Bandung", the line is "Pemerintah Kota Bandung (Propinsi
    // Jawa Barat)"; with Instansi2 " " it is "Pemerintah Propinsi Jawa Barat".
    if (tipe == kKL || tipe == kBUMN)
        return instansi1 + QStringLiteral(" (") + tipe + QStringLiteral(")");
    // The registration stores one blank for "no district"; an empty or
    // missing one means the same.
    if (!instansi2.trimmed().isEmpty())
        return QStringLiteral("Pemerintah ") + instansi2 + QStringLiteral(" (Propinsi ") + instansi1 + QStringLiteral(")");
    return QStringLiteral("Pemerintah Propinsi ") + instansi1;
}

bool signatoryMissing(const QString &jabatan, const QString &nama)
{
    // Only truly empty texts count as missing; a text of blanks passes.
    return jabatan.isEmpty() || nama.isEmpty();
}

// Reads forward from the recordset's current row to its end, leaving the recordset at eof. NULL
// cells become nullopt and the others become text; the column count comes from the recordset.
report::RowSet rowSet(db::Recordset &rs)
{
    report::RowSet rows;
    rows.columns = rs.fieldCount();
    for (; !rs.eof(); rs.moveNext()) {
        std::vector<std::optional<QString>> row;
        row.reserve(rows.columns);
        for (int c = 0; c < rows.columns; ++c)
            row.push_back(rs.isNull(c) ? std::nullopt : std::optional<QString>(QString::fromStdString(rs.value(c))));
        rows.rows.push_back(std::move(row));
    }
    return rows;
}

void fillCrtRAVO(report::Report &rpt, std::int64_t idUsulan, const QString &jabatan, const QString &nama)
{
    // Everything a previous run put in is cleared first: saved data, the three texts and the box
    // colours. If the proposal then turns out to be missing, no earlier proposal's data remains in
    // the report.
    rpt.discardSavedData();
    for (const QString &name : rpt.subreportNames())
        rpt.subreport(name)->discardSavedData();
    for (const char *t : {"InstansiText", "JabatanText", "NamaText"})
        rpt.text(QString::fromUtf8(t))->text.clear();
    for (const BoxDef &b : kBoxes)
        rpt.boxById(b.id)->fillColour = kBoxWhite;

    db::Recordset main(KoneksiData);
    main.open("SELECT * FROM rptRAVO WHERE IDUsulan = ?", {idUsulan}, db::CursorType::Keyset, db::LockType::Optimistic);
    if (main.eof())
        throw ProposalMissing("Usulan yang dipilih tidak ditemukan.");
    bool ok = false;
    // The id used for the later queries is taken from the row's first column; a value that does
    // not parse as an integer is treated as a missing proposal.
    const std::int64_t id = QString::fromStdString(main.value(0)).toLongLong(&ok);
    if (!ok)
        throw ProposalMissing("Usulan yang dipilih tidak ditemukan.");
    auto column = [&main](int c) { return QString::fromStdString(main.value(c)); };
    // The three columns are read before rowSet below moves main to its end.
    rpt.textById(16414)->text = institutionLine(column(5), column(6), column(7));
    rpt.textById(16747)->text = jabatan;
    rpt.textById(16749)->text = nama;
    rpt.setDataSource(rowSet(main));

    for (const SubDef &s : subDefs()) {
        db::Recordset rs(KoneksiData);
        // Each subreport query gets the same id for its single parameter, and its rows replace the
        // subreport's data.
        rs.open(s.query, {id}, db::CursorType::Keyset, db::LockType::Optimistic);
        rpt.openSubreport(s.id)->setDataSource(rowSet(rs));
    }

    db::Recordset flags(KoneksiData);
    flags.open("SELECT KAK, DSKK, SuratPemda, SuratBUMN FROM tUsulan WHERE idUsulan = ?", {id},
               db::CursorType::Keyset, db::LockType::Optimistic);
    // Without a flags row, all four boxes stay white. Only the exact text "True" blackens a box.
    if (!flags.eof())
        for (int c = 0; c < 4; ++c)
            if (flags.value(c) == "True")
                rpt.boxById(kBoxes[c].id)->fillColour = kBoxBlack;
}

report::LayoutOptions reportLayoutOptions()
{
    report::LayoutOptions options;
    // When usdText yields nothing, the amount is printed as it came.
    options.currency = [](const QString &amount) { return usdText(amount).value_or(amount); };
    return options;
}

} // namespace ravo
