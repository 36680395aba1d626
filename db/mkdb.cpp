// Builds a RAVO database file from SQL scripts.
//   ravo_mkdb OUTPUT [SCRIPT.sql ...]
// Without scripts it uses the ones compiled in. Script names are reported
// relative to the folder of the first one.

#include "db/dbschema.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: ravo_mkdb OUTPUT [SCRIPT.sql ...]\n";
        return 2;
    }
    const std::string output = argv[1];

    std::vector<std::string> names;
    std::vector<std::string> texts;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            std::cerr << "ravo_mkdb: cannot read " << argv[i] << "\n";
            return 1;
        }
        names.emplace_back(argv[i]);
        texts.push_back(text.str());
    }

    std::string error;
    bool ok = false;
    if (names.empty()) {
        ok = ravo::db::createDatabase(output, &error);
    } else {
        const std::filesystem::path base = std::filesystem::path(names.front()).parent_path();
        std::vector<std::string> shown;
        for (const std::string& name : names)
            shown.push_back(std::filesystem::path(name).lexically_relative(base).generic_string());
        std::vector<ravo::db::SqlScript> scripts;
        for (std::size_t i = 0; i < names.size(); ++i)
            scripts.push_back({shown[i], texts[i]});
        ok = ravo::db::createDatabase(output, scripts, &error);
    }
    if (!ok) {
        std::cerr << "ravo_mkdb: " << output << " not built: " << error << "\n";
        return 1;
    }
    return 0;
}
