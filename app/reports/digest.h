#pragma once
// The digest of a proposal: its definition cr_DIGEST and the format handler
// of its Section3, over the lookups of an older database layout. Nothing in
// the program opens the digest; with this database every lookup fails and is
// passed over.

#include "platform/report/report.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace ravo {

std::unique_ptr<report::Report> makeCrDIGEST();
// The digest definition of this run, created on first use.
report::Report &crDIGEST();

// One lookup: the rows of a query whose one parameter is value, each row its
// columns as text. A failure throws.
using DigestLookup = std::function<std::vector<std::vector<QString>>(const QString &query, const QString &value)>;

// The lookups on KoneksiData.
DigestLookup databaseLookup();

// The queries the handler looks up, each with its one parameter.
namespace digestquery {
inline const QString kKementerian = QStringLiteral("SELECT * FROM T_Kementerian_Lembaga WHERE ID_KNL = ?");
inline const QString kPropinsi = QStringLiteral("SELECT * FROM T_Propinsi WHERE ID_Propinsi = ?");
inline const QString kPelaksana = QStringLiteral("SELECT * FROM T_DUU_Instansi_Pelaksana WHERE ID_Daftar_Usulan = ?");
inline const QString kLokasi = QStringLiteral("SELECT * FROM T_Lokasi WHERE ID_Daftar_Usulan = ?");
inline const QString kKabupaten = QStringLiteral("SELECT * FROM T_Kabupaten WHERE ID_Kab = ?");
} // namespace digestquery

// Sets the four digest texts for the report's row; every failure is passed
// over and the next step runs.
void digestSection3Format(report::Report &rpt, int row, const DigestLookup &lookup);

} // namespace ravo
