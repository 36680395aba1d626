#pragma once
// The state the entry windows share instead of passing arguments: which
// proposal the wizard works on, whether the edit form is open, and which
// detail dialog or long text is being opened for what.

#include <array>
#include <cstdint>

namespace ravo {

struct EntryState {
    bool UsulanBaru = false;        // the wizard's proposal has no row yet
    std::int64_t IDUsulanAktif = 0; // key of the wizard's proposal
    bool EditMode = false;          // the edit form is open: dialogs talk to it

    // True while a detail dialog is shown to add a row; false to edit one.
    bool TambahInstansiPelaksana = false;
    bool TambahLokasiKegiatan = false;
    bool TambahNilaiPembiayaan = false;
    bool TambahRencanaKeluarBiaya = false;
    bool TambahDokTercantum = false;
    bool TambahKegiatanLain = false;

    // Which long text the long-text editor edits.
    std::array<bool, 14> DetailTeks{};
};

// The column of tUsulan, and the index of the box txt(n) on step III and the
// edit form, whose text DetailTeks(k) edits (k 0 to 13).
int detailTeksColumn(int k);

// The one state of the process.
EntryState &entryState();

// Back to the state of a fresh start (every flag False, no active proposal).
void resetEntryState();

// Sets a flag for as long as the scope lasts and clears it on every way out,
// so that a window that fails in between never leaves it set.
class FlagScope {
public:
    explicit FlagScope(bool &flag, bool value = true) : flag_(flag) { flag_ = value; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &flag_;
};

// Sets DetailTeks(k) for as long as the scope lasts; all fourteen are clear
// on every way out.
class DetailTeksScope {
public:
    explicit DetailTeksScope(int k);
    ~DetailTeksScope();
    DetailTeksScope(const DetailTeksScope &) = delete;
    DetailTeksScope &operator=(const DetailTeksScope &) = delete;
};

} // namespace ravo
