#pragma once
// A throw-away folder for one test: made fresh and unique, removed with
// everything in it when the object goes.

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ravo::testing {

class TempDir {
public:
    TempDir() : dir_(QDir::temp().filePath(QStringLiteral("ravo-test-XXXXXX")))
    {
        if (!dir_.isValid())
            throw std::runtime_error("no temporary folder: " + dir_.errorString().toStdString());
        path_ = dir_.path().toStdString();
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return path_; }
    std::string file(const std::string &name) const { return (path_ / name).string(); }

private:
    QTemporaryDir dir_;
    std::filesystem::path path_;
};

} // namespace ravo::testing
