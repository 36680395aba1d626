/*
 * Turns a fixed table of six child-list rows into ChildListMember descriptions. proposalList finds
 * the row for a ProposalList value. From it, it derives each column's header, width and alignment,
 * the amount columns, a query filtered by IDUSulan, the key column name and the behaviour flags.
 * Setting editForm switches to the edit form's widths and forces refresh and fixed widths.
 */
#include "app/proposals/childlists.h"

namespace ravo {

namespace {

// One child list. Rows with firstAmount 0 hold no amounts, and their last column is hidden by
// default.
struct Row {
    ProposalList which;
    const char *name;    // list and toolbar: "lst" + name, toolbar below
    const char *toolbar;
    const char *table;
    const char *dialog;
    bool EntryState::*flag;
    std::vector<const char *> headers;
    int firstAmount; // headers from here on are right-aligned amounts; 0 for none
    bool editOnDoubleClick;
    bool refreshOnAnyButton;
    std::vector<int> widths = {}; // of every column, in twips; empty: by kind
    int rightAligned = -1;        // a text column shown right-aligned
    // The edit form's widths, in twips: the design's, so a header they cut
    // keeps them. The agency list has the design's widths on step I too.
    std::vector<int> editWidths = {};
    // Gives widthsFixed on the wizard steps. Only the agency row sets it.
    bool stepWidthsFixed = false;
};

// A function-local static, built once on the first call.
const std::vector<Row> &rows()
{
    static const std::vector<Row> table = {
        {ProposalList::InstansiPelaksana, "InstansiPelaksana", "tbHardware", "tInstansiPelaksana",
         "frmInstansiPelaksana", &EntryState::TambahInstansiPelaksana,
         {"ID", "ID_Daftar_Usulan", "Instansi Pelaksana (Dalam Bahasa Indonesia)",
          "Instansi Pelaksana (Dalam Bahasa Inggris)", "ID_Pelaksana_1"},
         0, true, false, {}, -1, {0, 0, 3500, 3500, 0}, true},
        {ProposalList::NilaiPembiayaan, "NilaiPembiayaan", "tbNilaiPembiayaan", "tNilaiPembiayaan", "frmNilaiPembiayaan",
         &EntryState::TambahNilaiPembiayaan,
         {"id", "idUsulan", "Kategori Kegiatan", "Pinjaman", "Hibah", "Dana Pendamping", "Total"}, 3, false, false, {},
         -1, {0, 0, 2500, 2000, 2000, 2000, 2000}},
        {ProposalList::LokasiKegiatan, "LokasiKegiatan", "tbLokasiKegiatan", "tLokasiKegiatan", "frmLokasiKegiatan",
         &EntryState::TambahLokasiKegiatan,
         {"ID", "ID_Usulan", "Instansi Pelaksana", "Propinsi", "Kabupaten/Kota", "Pinjaman", "Hibah", "Dana Pendamping",
          "Total"},
         5, false, false, {}, -1, {0, 0, 2250, 2500, 2500, 1500, 1500, 1500, 1500}},
        {ProposalList::RencanaKeluarBiaya, "RencanaPengeluaranPembiayaan", "tbRencanaPengeluaranPembiayaan",
         "tRencanaKeluarBiaya", "frmRencanaKeluarBiaya", &EntryState::TambahRencanaKeluarBiaya,
         {"ID", "idUsulan", "Instansi Pelaksana", "Tahun 1", "Tahun 2", "Tahun 3", "Tahun 4", "Tahun 5", "Total"}, 3,
         false, true, {}, -1, {0, 0, 2500, 1500, 1500, 1500, 1500, 1500, 1500}},
        {ProposalList::DokTercantum, "DokTercantum", "tbDokTercantum", "tDokTercantum", "frmDokTercantum",
         &EntryState::TambahDokTercantum, {"id", "idusulan", "Jenis Dokumen", "Kode"}, 0, true, true,
         {0, 0, 4200, 4200}, -1, {0, 0, 3000, 2000}},
        // Each header names the column of tKegiatanLain shown below it.
        {ProposalList::KegiatanLain, "KegiatanLain", "tbKegiatanLain", "tKegiatanLain", "frmKegiatanLain",
         &EntryState::TambahKegiatanLain,
         {"id", "idusulan", "Judul Kegiatan", "Instansi Pelaksana", "Sumber Dana", "Tahun Pelaksanaan", "Keterangan"},
         0, true, true, {0, 0, 1740, 1980, 1500, 2040, 1290}, 5, {0, 0, 3000, 3000, 2000, 2000, 2000}},
    };
    return table;
}

} // namespace

// which must have a row in the table. If two rows matched, the last one would be used.
ChildListMember proposalList(ProposalList which, bool editForm)
{
    const Row *row = nullptr;
    for (const Row &r : rows())
        if (r.which == which)
            row = &r;
    ChildListMember s;
    s.list = QStringLiteral("lst") + QString::fromUtf8(row->name);
    s.toolbar = QString::fromUtf8(row->toolbar);
    const int count = static_cast<int>(row->headers.size());
    for (int i = 0; i < count; ++i) {
        // For example, with LokasiKegiatan's firstAmount of 5, columns 5 to 8 are amounts.
        const bool amount = row->firstAmount > 0 && i >= row->firstAmount;
        // The keys (and the agency list's last column) are hidden by width.
        const bool hidden = i < 2 || (row->firstAmount == 0 && i == count - 1);
        // Defaults are 0 for hidden columns, 1500 for amounts, 3500 for text in lists without
        // amounts and 2400 otherwise. For example, NilaiPembiayaan on a step gets 0, 0, 2400, then
        // 1500 four times.
        int width = hidden ? 0 : amount ? 1500 : row->firstAmount == 0 ? 3500 : 2400;
        // A non-empty width vector replaces every default and needs one entry per header. The
        // agency row on a step has none, so it uses 0, 0, 3500, 3500, 0 from the defaults.
        const std::vector<int> &widths = editForm ? row->editWidths : row->widths;
        if (!widths.empty())
            width = widths[static_cast<std::size_t>(i)];
        // Right alignment covers amounts and the one text column a row names. For KegiatanLain
        // that is 5, "Tahun Pelaksanaan".
        const bool right = amount || i == row->rightAligned;
        s.columns.push_back({QString::fromUtf8(row->headers[static_cast<std::size_t>(i)]), width, right});
        if (amount)
            s.amountColumns.push_back(i);
    }
    s.table = QString::fromUtf8(row->table);
    // The query has one positional parameter for the proposal.
    s.query = QStringLiteral("SELECT * FROM %1 WHERE IDUSulan = ?").arg(s.table);
    // The key is "ID" plus the table name without its first letter; for example, tNilaiPembiayaan
    // gives IDNilaiPembiayaan.
    s.keyColumn = QStringLiteral("ID") + s.table.mid(1);
    s.dialog = QString::fromUtf8(row->dialog);
    s.addFlag = row->flag;
    s.editOnDoubleClick = row->editOnDoubleClick;
    // The edit form always refreshes and fixes widths. The steps take both from the row.
    s.refreshOnAnyButton = editForm || row->refreshOnAnyButton;
    s.widthsFixed = editForm || row->stepWidthsFixed;
    return s;
}

} // namespace ravo
