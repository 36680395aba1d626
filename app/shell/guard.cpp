#include "app/shell/guard.h"

#include "app/shell/msgbox.h"
#include "platform/db/db.h"

#include <QString>

#include <new>
#include <system_error>

namespace ravo {

namespace {

// The reason in Indonesian: the access layer's failures say it already; a
// failure of the system or of memory gets a meaning before its English text.
QString reason(const std::exception &failure)
{
    const QString text = QString::fromUtf8(failure.what());
    if (const auto *system = dynamic_cast<const std::system_error *>(&failure)) {
        const std::error_code code = system->code();
        const bool errnoValue = code.category() == std::generic_category() || code.category() == std::system_category();
        const QString meaning = errnoValue ? QString::fromStdString(db::systemFailureMeaning(code.value())) : QString();
        return QStringLiteral("Kesalahan sistem") + (meaning.isEmpty() ? QString() : QStringLiteral(": ") + meaning) +
               QStringLiteral(" (") + text + QStringLiteral(").");
    }
    if (dynamic_cast<const std::bad_alloc *>(&failure))
        return QStringLiteral("Memori tidak cukup (") + text + QStringLiteral(").");
    return text;
}

} // namespace

void reportFailure(const std::exception &failure)
{
    XMsgBox(reason(failure), 16, QStringLiteral("Kesalahan"));
}

} // namespace ravo
