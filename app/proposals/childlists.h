#pragma once
// The child lists of a proposal, as the wizard steps and the edit form show
// them: one description each, built into a ChildList by the window.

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
// wizard steps only the disbursement plan's does.
ChildListSpec proposalList(ProposalList which, bool editForm = false);

} // namespace ravo
