/*
 * Gives each of seven window names a factory that builds its dialog with the opener as parent, so
 * the detail dialogs and the long-text editor can be opened by name once this has run. Each name
 * is the object name the dialog takes when it is built, as the frame sets it from the member's
 * window field.
 */
#include "app/details/details.h"

#include "app/details/frmdoktercantum.h"
#include "app/details/frminstansipelaksana.h"
#include "app/details/frmkegiatanlain.h"
#include "app/details/frmtext.h"
#include "app/details/frmlokasikegiatan.h"
#include "app/details/frmnilaipembiayaan.h"
#include "app/details/frmrencanakeluarbiaya.h"
#include "app/shell/windows.h"

namespace ravo {

void registerDetailWindows()
{
    // The factory's name and the member's window field must match, since the frame names the
    // dialog and its save button after the member's window.
    registerWindowFactory(QStringLiteral("frmInstansiPelaksana"),
                          [](QWidget *opener) { return new frmInstansiPelaksana(opener); });
    registerWindowFactory(QStringLiteral("frmDokTercantum"),
                          [](QWidget *opener) { return new frmDokTercantum(opener); });
    registerWindowFactory(QStringLiteral("frmKegiatanLain"),
                          [](QWidget *opener) { return new frmKegiatanLain(opener); });
    registerWindowFactory(QStringLiteral("frmText"), [](QWidget *opener) { return new frmText(opener); });
    registerWindowFactory(QStringLiteral("frmLokasiKegiatan"),
                          [](QWidget *opener) { return new frmLokasiKegiatan(opener); });
    registerWindowFactory(QStringLiteral("frmNilaiPembiayaan"),
                          [](QWidget *opener) { return new frmNilaiPembiayaan(opener); });
    registerWindowFactory(QStringLiteral("frmRencanaKeluarBiaya"),
                          [](QWidget *opener) { return new frmRencanaKeluarBiaya(opener); });
}

} // namespace ravo
