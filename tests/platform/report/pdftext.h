#pragma once
// The text of a PDF as pdftotext reads it back.

#include <QProcess>
#include <QString>

namespace ravo::testing {

inline QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace ravo::testing
