#include "app/details/details.h"

#include "app/details/frminstansipelaksana.h"
#include "app/shell/windows.h"

namespace ravo {

void registerDetailWindows()
{
    registerWindowFactory(QStringLiteral("frmInstansiPelaksana"),
                          [](QWidget *opener) { return new frmInstansiPelaksana(opener); });
}

} // namespace ravo
