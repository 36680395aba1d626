// Build step: compiles readable button definitions (the kinds first, then a
// window) into the window's definition file.
//   ravo_buttonforms --pictures DIR --out FILE SOURCE...
#include "button/forms/definition_compiler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString pictures, out;
    std::vector<glintel::forms::DefinitionSource> sources;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--pictures") && i + 1 < args.size()) {
            pictures = args[++i];
        } else if (args[i] == QLatin1String("--out") && i + 1 < args.size()) {
            out = args[++i];
        } else {
            QFile f(args[i]);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "ravo_buttonforms: cannot read %s\n", qPrintable(args[i]));
                return 1;
            }
            sources.push_back({QFileInfo(args[i]).fileName(), QString::fromUtf8(f.readAll())});
        }
    }
    if (out.isEmpty() || sources.empty()) {
        std::fprintf(stderr, "usage: ravo_buttonforms --pictures DIR --out FILE SOURCE...\n");
        return 2;
    }
    const QDir pictureDir(pictures);
    auto load = [&](const QString &name) -> std::optional<QByteArray> {
        // Only files of the pictures folder itself.
        if (name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
            return std::nullopt;
        QFile f(pictureDir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll();
    };
    try {
        const auto window = glintel::forms::compileDefinitions(sources, load);
        // The program finds a window's buttons by the file's name.
        if (QFileInfo(out).completeBaseName() != window.window) {
            std::fprintf(stderr, "ravo_buttonforms: window %s written to %s\n", qPrintable(window.window),
                         qPrintable(out));
            return 1;
        }
        QSaveFile file(out);
        if (!file.open(QIODevice::WriteOnly) || file.write(glintel::forms::writeWindowDefinition(window)) < 0 ||
            !file.commit()) {
            std::fprintf(stderr, "ravo_buttonforms: cannot write %s\n", qPrintable(out));
            return 1;
        }
    } catch (const glintel::forms::DefinitionError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
