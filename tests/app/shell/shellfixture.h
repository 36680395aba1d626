#pragma once
// A program folder holding a fix.fap, a test session, and an open KoneksiData.

#include "app/shell/koneksi.h"
#include "app/shell/testhooks.h"
#include "tests/platform/db/tempdb.h"

#include <QString>
#include <gtest/gtest.h>

namespace ravo::testing {

// Every table and stored query the program needs, in their smallest form,
// plus the sample table with one column per type.
inline std::string shellSchema()
{
    std::string sql = kSampleSchema;
    for (const char *table : {"tUsulan", "tInstansiPelaksana", "tLokasiKegiatan", "tNilaiPembiayaan",
                              "tRencanaKeluarBiaya", "tDokTercantum", "tKegiatanLain", "zCekInstansi",
                              "tBentukKegiatan", "tPrioritasBidang", "tPropinsi", "tKabKota", "tKL", "tBUMN"})
        sql += std::string("CREATE TABLE ") + table + " (id INTEGER PRIMARY KEY AUTOINCREMENT, nama TEXT(255));";
    sql += "CREATE VIEW listUsulan AS SELECT * FROM tUsulan; CREATE VIEW rptRAVO AS SELECT * FROM tUsulan;";
    return sql;
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ravo::setProgramFolder(QString::fromStdString(dir_.path().string()));
        runSql(dbPath(), shellSchema());
        ASSERT_TRUE(ravo::BukaKoneksi());
    }
    void TearDown() override
    {
        ravo::TutupKoneksi();
        ravo::setProgramFolder(QString());
    }

    std::string dbPath() const { return dir_.file("fix.fap"); }

    TempDir dir_;
    ravo::testhooks::Session session_;
};

} // namespace ravo::testing
