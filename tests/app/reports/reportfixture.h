#pragma once
// Proposals and their child rows written with plain SQL, on the program's
// fresh database.

#include "tests/app/shell/programfixture.h"

#include <QString>

#include <cstdint>
#include <string>

namespace ravo::testing {

class ReportTest : public ProgramTest {
protected:
    // A proposal with every text column filled; kind is TipeInstansi. Its
    // loan is $1,500,000 and its grant $250,000.50 (amounts are stored in
    // ten-thousandths).
    void addProposal(std::int64_t id, const std::string &title, const std::string &kind = "Kementerian Negara/Lembaga",
                     const std::string &instansi1 = "Kementerian Keuangan", const std::string &instansi2 = " ",
                     const std::string &flags = "0, 0, 0, 0")
    {
        std::string memo = "'Teks " + title + "'";
        std::string sqlText = "INSERT INTO tUsulan VALUES (" + std::to_string(id) + ", 'Judul " + title + "', 'Title " +
                              title + "', 1, 'Pinjaman', '" + kind + "', '" + instansi1 + "', '" + instansi2 +
                              "', 36, 2011, 1500000 * 10000, 2500005000, 0, 0";
        for (int c = 14; c <= 30; ++c)
            sqlText += c == 18 ? ", 1" : c == 19 || c == 20 ? ", 'Prioritas " + title + "'" : ", " + memo;
        sqlText += ", " + flags + ")";
        sql(sqlText);
    }
};

} // namespace ravo::testing
