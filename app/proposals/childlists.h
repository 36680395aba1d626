#pragma once
// The child lists of a proposal, as step I, step II and the edit form show
// them (and step III): one description each, built into a ChildList by the window.

#include "app/shell/childlist.h"

namespace ravo {

enum class ProposalList {
    InstansiPelaksana,
    NilaiPembiayaan,
    LokasiKegiatan,
    RencanaKeluarBiaya,
    DokTercantum,
    KegiatanLain
};

// On the edit form every toolbar's last button refreshes its list; on the
// wizard steps only those of the disbursement plan, the planning documents
// and the related activities do.
ChildListMember proposalList(ProposalList which, bool editForm = false);

} // namespace ravo
