// Build step: compiles readable button definitions (the kinds first, then a
// window) into the window's definition file.
//   ravo_buttonforms --pictures DIR --out FILE SOURCE...
#include "button/forms/definition_compiler.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

// Exits 0 on success, 2 for bad arguments, and 1 when a source cannot be read, compilation fails
// or the output cannot be written.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Compiles button definitions into a window's definition file."));
    const QCommandLineOption picturesOption(QStringLiteral("pictures"), QStringLiteral("Folder of the pictures."),
                                            QStringLiteral("DIR"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("The definition file to write."),
                                       QStringLiteral("FILE"));
    parser.addOption(picturesOption);
    parser.addOption(outOption);
    parser.addPositionalArgument(QStringLiteral("SOURCE"), QStringLiteral("The kinds, then the window's definitions."),
                                 QStringLiteral("SOURCE..."));
    // Unknown options are refused, not taken for sources.
    if (!parser.parse(app.arguments())) {
        std::fprintf(stderr, "ravo_buttonforms: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    const QString pictures = parser.value(picturesOption), out = parser.value(outOption);
    const QStringList sourceFiles = parser.positionalArguments();
    // --pictures may be left out; an empty path makes QDir use the current directory.
    if (out.isEmpty() || sourceFiles.isEmpty()) {
        std::fprintf(stderr, "usage: ravo_buttonforms --pictures DIR --out FILE SOURCE...\n");
        return 2;
    }
    std::vector<glintel::forms::DefinitionSource> sources;
    for (const QString &name : sourceFiles) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "ravo_buttonforms: cannot read %s\n", qPrintable(name));
            return 1;
        }
        // Messages use the bare file name, not the path given.
        sources.push_back({QFileInfo(name).fileName(), QString::fromUtf8(f.readAll())});
    }
    const QDir pictureDir(pictures);
    // Names with a slash, a backslash or a leading dot, such as ../a.png, yield nullopt, which
    // compileDefinitions reports as an unreadable picture.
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
        // The output's complete base name must equal the window name, so window frmInfo must go to
        // a file such as out/frmInfo.dat.
        const auto window = glintel::forms::compileDefinitions(sources, load);
        // The program finds a window's buttons by the file's name.
        if (QFileInfo(out).completeBaseName() != window.window) {
            std::fprintf(stderr, "ravo_buttonforms: window %s written to %s\n", qPrintable(window.window),
                         qPrintable(out));
            return 1;
        }
        // QSaveFile writes to a temporary file and replaces the output only on commit, so a failed
        // write leaves any earlier file in place.
        QSaveFile file(out);
        if (!file.open(QIODevice::WriteOnly) || file.write(glintel::forms::writeWindowDefinition(window)) < 0 ||
            !file.commit()) {
            std::fprintf(stderr, "ravo_buttonforms: cannot write %s\n", qPrintable(out));
            return 1;
        }
    } catch (const glintel::forms::DefinitionError &e) {
        // The message already carries the source name and line, except when no window was defined.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
