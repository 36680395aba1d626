// The program folder as the build leaves it: the registration written at
// build time is what makes the launcher's buttons Glintel buttons and the
// amounts dollars.

#include "app/shell/frminfo.h"
#include "app/shell/glintelhost.h"
#include "app/shell/testhooks.h"
#include "app/shell/validasi.h"
#include "platform/com/com.h"

#include <QString>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

using namespace ravo;

namespace {

// The fixture points the registration store at components.reg in the build output folder before
// each test and clears the path afterwards, so the tests read the registration the build wrote and
// not a temporary store.
class BuiltProgramFolder : public ::testing::Test {
protected:
    void SetUp() override { com::RegistrationStore::setPath(store()); }
    void TearDown() override { com::RegistrationStore::setPath({}); }
    static std::string store() { return std::string(RAVO_BIN_DIR) + "/components.reg"; }

    testhooks::Session session_;
};

// Each line is split on tabs into class id, program id and library, and only the third field is
// kept. The set drops repeats, so several classes from one library count once. The names must
// match exactly, with no folder in front.
TEST_F(BuiltProgramFolder, RegistersBothLibrariesByFileName)
{
    std::ifstream in(store());
    ASSERT_TRUE(in) << store();
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string clsid, progId, library;
        std::getline(fields, clsid, '\t');
        std::getline(fields, progId, '\t');
        std::getline(fields, library, '\t');
        libraries.insert(library);
    }
    EXPECT_EQ(libraries, (std::set<std::string>{"libGlintel.so", "libPelvaro.so"}));
}

// The four launcher buttons must each count as Glintel buttons, and the amount must get a dollar
// sign, thousands separators and two decimals, with no problem recorded on the way.
TEST_F(BuiltProgramFolder, GivesTheLauncherGlintelButtonsAndAmountsInDollars)
{
    frmInfo launcher;
    for (QWidget *button : {launcher.cmdTambah(), launcher.cmdDaftar(), launcher.cmdEkspor(), launcher.cmdReset()})
        EXPECT_TRUE(isGlintel(button)) << button->objectName().toStdString();
    EXPECT_EQ(usdText("1,500,000"), QString("$1,500,000.00"));
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join('\n').toStdString();
}

} // namespace
