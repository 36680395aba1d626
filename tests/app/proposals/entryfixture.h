#pragma once
// The program's folder of ProgramTest with every entry window registered, a
// fresh entry state, and an institution registered when the test asks.

#include "app/details/details.h"
#include "app/proposals/proposals.h"
#include "app/shell/entrystate.h"
#include "tests/app/shell/programfixture.h"

#include <string>

namespace ravo::testing {

class EntryTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registerProposalWindows();
        registerDetailWindows();
        resetEntryState();
    }
    void TearDown() override
    {
        resetEntryState();
        ProgramTest::TearDown();
    }

    // The registration row as the registration window stores it: kind, name
    // or province, district or one blank.
    void registerInstitution(const std::string &kind, const std::string &name, const std::string &district = " ")
    {
        sql("INSERT INTO zCekInstansi (TipeInstansi, Instansi1, Instansi2) VALUES ('" + kind + "', '" + name + "', '" +
            district + "')");
    }
};

} // namespace ravo::testing
