/*
 * Exercises the com layer end to end: GUID text parsing, a registration store kept in a temporary
 * folder, and objects created through that store from the shared library at TEST_COMPONENT_PATH.
 * Each Store test starts from its own store, so a class is found only after registerLibrary adds
 * it. The test reaches the library's objects only through ICounter and the com helpers. Further
 * tests check the tab-separated store file, its tolerance of bad lines and of several writer
 * processes at once, the library's answer to whether it can unload, and Variant conversions.
 */
#include "platform/com/com.h"
#include "test_component.h"
#include "tests/support/temp_store.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct GuidCase {
    const char *text;
    bool valid;
};

class GuidParse : public ::testing::TestWithParam<GuidCase> {};

// tryParse gives an empty optional rather than throwing, so each case only checks whether a value
// is present.
TEST_P(GuidParse, ParsesOnlyWellFormedIdentifiers)
{
    auto g = com::Guid::tryParse(GetParam().text);
    EXPECT_EQ(g.has_value(), GetParam().valid);
}

// The accepted forms show that braces and letter case are both optional. An unbalanced brace, a
// missing hyphen, a non-hex digit or empty text is refused.
INSTANTIATE_TEST_SUITE_P(Cases, GuidParse,
                         ::testing::Values(GuidCase{"{4368C91F-6333-11D4-8CB8-002018892A4C}", true},
                                           GuidCase{"4368c91f-6333-11d4-8cb8-002018892a4c", true},
                                           GuidCase{"{4368C91F-6333-11D4-8CB8-002018892A4C", false},
                                           GuidCase{"{4368C91F-6333-11D4-8CB8002018892A4C}", false},
                                           GuidCase{"{4368C91G-6333-11D4-8CB8-002018892A4C}", false},
                                           GuidCase{"", false}));

TEST(Guid, RoundTripsThroughText)
{
    // parse can run in a constant expression, which the constexpr class and interface IDs in the
    // header also rely on.
    constexpr auto g = com::Guid::parse("{1cc56b94-b7fd-4d25-9ccb-54b11c86f475}");
    // Lowercase input comes back uppercase and braced, so toString gives one form whatever was
    // parsed.
    EXPECT_EQ(g.toString(), "{1CC56B94-B7FD-4D25-9CCB-54B11C86F475}");
    EXPECT_EQ(com::Guid::parse(g.toString()), g);
    // d4[7] is the last byte, taken from the final two hex digits "75" of the text.
    EXPECT_EQ(g.d4[7], 0x75);
}

// dir_ binds to store_'s folder; it is declared after store_ so that store_ is already constructed
// when the reference is taken.
class Store : public ::testing::Test {
protected:
    ravo::testing::TempRegistrationStore store_;
    const fs::path &dir_ = store_.dir().path();
};

TEST_F(Store, CreatesRegisteredClassByIdAndProgIdWithoutLinkingTheLibrary)
{
    ASSERT_EQ(com::registerLibrary(TEST_COMPONENT_PATH), com::S_OK);

    // create throws on failure and returns a Ptr, so these calls need no result check.
    auto byId = com::create<ICounter>(CLSID_Counter);
    auto byName = com::create<ICounter>("testlib.counter");  // ProgIDs ignore case
    std::int32_t r = 0;
    // Add returns the running total, so 5 shows a fresh object whose total started at zero.
    ASSERT_EQ(byId->Add(5, &r), com::S_OK);
    EXPECT_EQ(r, 5);
    ASSERT_EQ(byName->Add(2, &r), com::S_OK);
    EXPECT_EQ(r, 2);  // two separate objects
    EXPECT_FALSE(byId == byName);

    // A class without a factory is never entered in the store.
    com::Ptr<com::IUnknown> hidden;
    // putVoid hands out the Ptr's slot as the void** out parameter of the raw createInstance call.
    EXPECT_EQ(com::createInstance(CLSID_Hidden, com::IUnknown::IID, hidden.putVoid()), com::REGDB_E_CLASSNOTREG);
}

TEST_F(Store, QueryInterfaceFollowsTheIdentityRules)
{
    ASSERT_EQ(com::registerLibrary(TEST_COMPONENT_PATH), com::S_OK);
    auto counter = com::create<ICounter>(CLSID_Counter);
    // as<> goes through QueryInterface and gives an empty Ptr when the interface is refused.
    auto unk = counter.as<com::IUnknown>();
    ASSERT_TRUE(unk);
    // Asking for ICounter back from the IUnknown must give the very same pointer.
    EXPECT_TRUE(unk.as<ICounter>() == counter);
    EXPECT_FALSE(counter.as<com::IClassFactory>());
    // Seeded with a non-null value so the check below shows that a refused QueryInterface clears
    // the out slot.
    void *out = reinterpret_cast<void *>(1);
    EXPECT_EQ(counter->QueryInterface(com::IEnumVariant::IID, &out), com::E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
}

TEST_F(Store, ErrorsCrossTheBoundaryAsAutomationErrors)
{
    ASSERT_EQ(com::registerLibrary(TEST_COMPONENT_PATH), com::S_OK);
    auto counter = com::create<ICounter>(CLSID_Counter);
    com::Variant v;
    // guard inside Item turns a thrown AutomationError into an HRESULT, and check rethrows it here
    // with its number, source and description.
    ASSERT_EQ(counter->Item(3, &v), com::S_OK);
    EXPECT_EQ(v.get<std::string>(), "item 3");
    try {
        com::check(counter->Item(-1, &v));
        FAIL() << "no error raised";
    } catch (const com::AutomationError &e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_EQ(e.source(), "Counter");
        EXPECT_EQ(e.description(), "Subscript out of range");
    }
}

TEST_F(Store, UnknownUnregisteredOrMissingLibrariesFailCleanly)
{
    // The store is still empty, so lookups by GUID and by ProgID both fail.
    com::Ptr<com::IUnknown> p;
    EXPECT_EQ(com::createInstance(CLSID_Counter, com::IUnknown::IID, p.putVoid()), com::REGDB_E_CLASSNOTREG);
    EXPECT_EQ(com::createInstance("No.Such", com::IUnknown::IID, p.putVoid()), com::REGDB_E_CLASSNOTREG);
    // create reports the same failure by throwing instead of returning an empty Ptr.
    EXPECT_THROW(com::create<ICounter>(CLSID_Counter), com::AutomationError);

    ASSERT_EQ(com::registerLibrary(TEST_COMPONENT_PATH), com::S_OK);
    // Unregistering removes the entries that registerLibrary added.
    ASSERT_EQ(com::unregisterLibrary(TEST_COMPONENT_PATH), com::S_OK);
    EXPECT_EQ(com::createInstance(CLSID_Counter, com::IUnknown::IID, p.putVoid()), com::REGDB_E_CLASSNOTREG);

    // A path with no file behind it fails at registration with CO_E_DLLNOTFOUND.
    EXPECT_EQ(com::registerLibrary((dir_ / "missing.so").string()), com::CO_E_DLLNOTFOUND);
    // An entry added straight to the store and naming an absent library passes the lookup and
    // fails only when creation loads the library.
    ASSERT_TRUE(com::RegistrationStore::add({CLSID_Counter, "TestLib.Counter", (dir_ / "gone.so").string(), ""}));
    EXPECT_EQ(com::createInstance(CLSID_Counter, com::IUnknown::IID, p.putVoid()), com::CO_E_DLLNOTFOUND);
}

TEST_F(Store, LibraryInTheStoreFolderIsKeptRelative)
{
    // Copying the library into the store's own folder is what makes its path stored relative.
    fs::copy_file(TEST_COMPONENT_PATH, dir_ / "component.so");
    ASSERT_EQ(com::registerLibrary((dir_ / "component.so").string()), com::S_OK);
    std::ifstream in(store_.path());
    std::string line;
    std::getline(in, line);
    // The fields are GUID, ProgID, library path and class name, separated by tabs; the path is
    // only the file name.
    EXPECT_EQ(line, CLSID_Counter.toString() + "\tTestLib.Counter\tcomponent.so\tCounter");
    auto reg = com::RegistrationStore::find(CLSID_Counter);
    ASSERT_TRUE(reg);
    // find resolves the relative name against the store folder and normalizes it.
    EXPECT_EQ(fs::path(reg->library), (dir_ / "component.so").lexically_normal());
}

TEST_F(Store, CorruptLinesAreIgnored)
{
    {
        // The inner scope closes the stream, so the lines are on disk before create reads the
        // store.
        std::ofstream out(store_.path());
        out << "garbage\n\t\t\n{not-a-guid}\tX\ty\n" << CLSID_Counter.toString() << "\tTestLib.Counter\t"
            << TEST_COMPONENT_PATH << "\tCounter\n";
    }
    auto counter = com::create<ICounter>("TestLib.Counter");
    EXPECT_TRUE(counter);
}

TEST_F(Store, ConcurrentWritersLoseNoEntry)
{
    // Six processes each add ten entries, sixty in all, to the one store file.
    constexpr int kWriters = 6, kEach = 10;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int i = 0; i < kEach; ++i) {
                com::Guid g = CLSID_Counter;
                // d2 and d3 give every entry its own GUID, and the ProgID W.C<w*10+i> numbers the
                // entries 0 to 59.
                g.d2 = static_cast<std::uint16_t>(w);
                g.d3 = static_cast<std::uint16_t>(i);
                // add is evaluated before the &&, so every entry is attempted even after one
                // fails.
                ok = com::RegistrationStore::add({g, "W.C" + std::to_string(w * kEach + i), "/x.so", ""}) && ok;
            }
            // _exit ends the child without running gtest's or the process's exit handlers.
            _exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int n = 0; n < kWriters * kEach; ++n)
        EXPECT_TRUE(com::RegistrationStore::findProgId("W.C" + std::to_string(n))) << n;
}

TEST_F(Store, LibraryCanUnloadOnlyWhenNoObjectLives)
{
    ASSERT_EQ(com::registerLibrary(TEST_COMPONENT_PATH), com::S_OK);
    // RTLD_NOLOAD returns a handle only if registerLibrary left the library loaded; this dlopen
    // adds a reference that dlclose releases.
    void *lib = dlopen(TEST_COMPONENT_PATH, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(lib, nullptr);
    auto canUnload = reinterpret_cast<com::DllCanUnloadNowFn>(dlsym(lib, "DllCanUnloadNow"));
    ASSERT_NE(canUnload, nullptr);
    {
        auto counter = com::create<ICounter>(CLSID_Counter);
        // The live counter keeps the module count above zero.
        EXPECT_EQ(canUnload(), com::S_FALSE);
    }
    // The counter is released at the end of the scope, so the module may now unload.
    EXPECT_EQ(canUnload(), com::S_OK);
    dlclose(lib);
}

TEST(Variant, NumbersAndBooleansConvertAsAutomationDoes)
{
    EXPECT_EQ(com::Variant(std::int32_t{5}).toDouble(), 5.0);
    // Automation true converts to -1.
    EXPECT_EQ(com::Variant(true).toDouble(), -1.0);
    // Currency counts ten-thousandths, so 12345 becomes 1.2345.
    EXPECT_EQ(com::Variant(com::Currency{12345}).toDouble(), 1.2345);
    EXPECT_FALSE(com::Variant("5").toDouble());
    EXPECT_TRUE(com::Variant().isEmpty());
    EXPECT_TRUE(com::Variant(com::Null{}).isNull());
}

} // namespace
