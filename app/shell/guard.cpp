#include "app/shell/guard.h"

#include "app/shell/msgbox.h"

#include <QString>

namespace ravo {

void reportFailure(const std::exception &failure)
{
    XMsgBox(QString::fromUtf8(failure.what()), 16, QStringLiteral("Kesalahan"));
}

} // namespace ravo
