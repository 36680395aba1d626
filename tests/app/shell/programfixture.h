#pragma once
// A program folder of its own: a fresh fix.fap and xj.mdb, both component
// libraries registered in its store, a test session and an open KoneksiData.
// Numbers are read as in en-US.

#include "app/shell/koneksi.h"
#include "app/shell/msgbox.h"
#include "app/shell/windows.h"
#include "app/shell/testhooks.h"
#include "db/dbschema.h"
#include "tests/platform/db/tempdb.h"
#include "tests/support/mouse.h"
#include "tests/support/temp_store.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QString>
#include <QWidget>

#include <clocale>
#include <filesystem>
#include <string>
#include <gtest/gtest.h>

namespace ravo::testing {

// Chooses an item by its position, as a click in the list does.
inline void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Chooses an item by its text, as a click in the list does.
inline void choose(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    choose(combo, index);
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_NUMERIC, "C");
        std::string error;
        ASSERT_TRUE(db::createDatabase(dir_.file("fix.fap"), &error)) << error;
        ASSERT_TRUE(db::createDatabase(dir_.file("xj.mdb"), &error)) << error;
        ASSERT_TRUE(com::succeeded(store_.registerLibrary(PELVARO_PATH)));
        ASSERT_TRUE(com::succeeded(store_.registerLibrary(GLINTEL_PATH)));
        setProgramFolder(QString::fromStdString(dir_.path().string()));
        ASSERT_TRUE(BukaKoneksi());
    }
    void TearDown() override
    {
        TutupKoneksi();
        setProgramFolder(QString());
    }

    std::string dbPath() const { return dir_.file("fix.fap"); }

    // A statement on the database, outside the program's connection.
    void sql(const std::string &text) { runSql(dbPath(), text); }

    // Rows of a query, each as its columns joined by "|".
    std::vector<std::string> rows(const std::string &query)
    {
        db::Connection c;
        c.open(dbPath());
        db::Recordset rs(c);
        rs.open(query, {}, db::CursorType::Keyset, db::LockType::ReadOnly);
        std::vector<std::string> out;
        for (; !rs.eof(); rs.moveNext()) {
            std::string row;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                if (i)
                    row += '|';
                row += rs.value(i);
            }
            out.push_back(row);
        }
        return out;
    }

    // A left click in the middle of a button, as the user makes it.
    static void click(QWidget *button) { ravo::testing::click(button); }

    // The store lies in the program folder, where the program keeps it.
    TempRegistrationStore store_;
    const TempDir &dir_ = store_.dir();
    testhooks::Session session_;
};

} // namespace ravo::testing
