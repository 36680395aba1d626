#pragma once
// The printed proposal: the report definition crtRAVO with its 31 fields,
// six sub-reports bound by position and the objects the report window sets,
// and the filling of it for one proposal.

#include "platform/db/db.h"
#include "platform/report/layout.h"
#include "platform/report/report.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace ravo {

// A new definition, empty of data.
std::unique_ptr<report::Report> makeCrtRAVO();

// The definition of this run: created on first use, kept while the program
// runs and filled afresh at every load of the report window.
report::Report &crtRAVO();

// The institution line of the report from TipeInstansi, Instansi1 and
// Instansi2; an empty or blank district counts as none.
QString institutionLine(const QString &tipe, const QString &instansi1, const QString &instansi2);

// The signatory dialog refuses to print when either text is empty; a text of
// blanks counts as filled.
bool signatoryMissing(const QString &jabatan, const QString &nama);

// The rows of an open recordset, values by position, a missing value null.
report::RowSet rowSet(db::Recordset &rs);

// The proposal asked for has no row (never stored, or deleted meanwhile).
class ProposalMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills the definition with the proposal's row, its child rows, the
// institution line, the signatory's texts and the four document boxes. Every
// piece of an earlier load is discarded first, so a load that fails part way
// never shows another proposal's rows. Throws ProposalMissing, db::DbError or
// report::ReportError.
void fillCrtRAVO(report::Report &rpt, std::int64_t idUsulan, const QString &jabatan, const QString &nama);

// Amounts as the proposal list shows them, years and durations as they are.
report::LayoutOptions reportLayoutOptions();

// The colours of the document boxes: a black box is a ticked one.
inline constexpr std::uint32_t kBoxWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBoxBlack = 0;

} // namespace ravo
