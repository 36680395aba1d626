#include "app/details/details.h"

#include "app/details/frmdoktercantum.h"
#include "app/details/frminstansipelaksana.h"
#include "app/details/frmkegiatanlain.h"
#include "app/details/frmtext.h"
#include "app/shell/windows.h"

namespace ravo {

void registerDetailWindows()
{
    registerWindowFactory(QStringLiteral("frmInstansiPelaksana"),
                          [](QWidget *opener) { return new frmInstansiPelaksana(opener); });
    registerWindowFactory(QStringLiteral("frmDokTercantum"),
                          [](QWidget *opener) { return new frmDokTercantum(opener); });
    registerWindowFactory(QStringLiteral("frmKegiatanLain"),
                          [](QWidget *opener) { return new frmKegiatanLain(opener); });
    registerWindowFactory(QStringLiteral("frmText"), [](QWidget *opener) { return new frmText(opener); });
}

} // namespace ravo
