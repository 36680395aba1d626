#pragma once
// A database file as version 1 of the program left it: amounts in dollars,
// as floating point where they have cents.

#include "db/dbschema.h"

#include <regex>
#include <string>
#include <vector>

namespace ravo::testing {

inline bool createVersion1Database(const std::string &path, std::string *error)
{
    static const std::string schema = [] {
        std::string text(ravo::db::databaseScripts().front().text);
        text = std::regex_replace(
            text, std::regex(R"((\w+)(\s+)CURRENCY CHECK \(typeof\(\1\) IN \('integer', 'null'\)\))"),
            "$1$2CURRENCY CHECK (typeof($1) IN ('integer', 'real', 'null') AND abs($1) <= 922337203685477.5807 "
            "AND abs($1 * 10000 - round($1 * 10000)) < 0.001)");
        return std::regex_replace(text, std::regex(R"(PRAGMA user_version = \d+;)"), "PRAGMA user_version = 1;");
    }();
    std::vector<ravo::db::SqlScript> scripts(ravo::db::databaseScripts().begin(), ravo::db::databaseScripts().end());
    scripts.front().text = schema;
    return ravo::db::createDatabase(path, scripts, error);
}

} // namespace ravo::testing
