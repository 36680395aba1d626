// The Glintel component as a host sees it: registered into a store of its
// own and created by ProgID, without linking the library or the control.

#include "block_walk.h"
#include "button/component/glintel_component.h"
#include "tests/support/mouse.h"
#include "tests/support/temp_store.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <dlfcn.h>

namespace glintel::test {
namespace {

// A site that answers ambient queries with fixed values and reports user mode as true. The ambient
// colours and the extender position return E_NOTIMPL, so these tests run the control without them.
// OnPropertyChanged records every announced key in order.
struct TestSite final : com::Object<IGlintelSite> {
    Font font{"DejaVu Sans", 97500, 700, 0, false, false, false};
    QString name = QStringLiteral("cmdSimpan");
    std::vector<std::string> announced;

    com::HRESULT GetAmbientFont(Font *v) override { *v = font; return com::S_OK; }
    com::HRESULT GetDisplayName(QString *v) override { *v = name; return com::S_OK; }
    com::HRESULT GetUserMode(bool *v) override { *v = true; return com::S_OK; }
    com::HRESULT GetDisplayAsDefault(bool *v) override { *v = false; return com::S_OK; }
    com::HRESULT GetAmbientBackColor(OLE_COLOR *) override { return com::E_NOTIMPL; }
    com::HRESULT GetAmbientForeColor(OLE_COLOR *) override { return com::E_NOTIMPL; }
    com::HRESULT GetExtenderPosition(std::int32_t *, std::int32_t *) override { return com::E_NOTIMPL; }
    com::HRESULT GetExtenderEnabled(bool *v) override { *v = true; return com::S_OK; }
    com::HRESULT OnPropertyChanged(const char *key) override
    {
        announced.emplace_back(key);
        return com::S_OK;
    }
};

// Logs each event it receives. MouseDown gets the button by reference; when rightInsteadOfLeft is
// set, it rewrites the button to 2 before the control goes on.
struct TestSink final : com::Object<DefaultGlintelEvents> {
    std::vector<std::string> log;
    int16_t rightInsteadOfLeft = 0;

    com::HRESULT Click() override { log.emplace_back("Click"); return com::S_OK; }
    com::HRESULT MouseDown(int16_t &b, int16_t &, float &, float &) override
    {
        log.push_back("MouseDown " + std::to_string(b));
        if (rightInsteadOfLeft)
            b = 2;
        return com::S_OK;
    }
    com::HRESULT MouseUp(int16_t &b, int16_t &, float &, float &) override
    {
        log.push_back("MouseUp " + std::to_string(b));
        return com::S_OK;
    }
};

// Each test gets a fresh registration store holding only the Glintel library. The control is
// created by ProgID, and the _Glintel interface is queried from it, so nothing links against the
// library.
class Component : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(store_.registerLibrary(GLINTEL_LIBRARY), com::S_OK);
        control = com::create<IGlintelControl>(kGlintelProgId);
        ASSERT_TRUE(control);
        glintel = control.as<_Glintel>();
        ASSERT_TRUE(glintel);
        control->SetSite(site.get());
        control->Advise(sink.get());
        parent.resize(300, 200);
        // PlaceIn creates the control's widget under parent and hands it back through window; the
        // tests click and inspect that pointer.
        ASSERT_EQ(control->PlaceIn(&parent, &window), com::S_OK);
        ASSERT_EQ(window->parentWidget(), &parent);
    }
    // Both interface pointers are released here, before the members store_ and parent are
    // destroyed.
    void TearDown() override
    {
        glintel.reset();
        control.reset();
    }

    QString caption()
    {
        QString s;
        // com::check throws com::AutomationError on a failed HRESULT, so a failing getter ends the
        // test rather than returning empty text.
        com::check(glintel->get_Caption(&s));
        return s;
    }
    // The point (5, 5) lies inside the window, which is at least 80 x 30 in the tests that click.
    void click(Qt::MouseButton b) { ravo::testing::click(window, QPointF(5, 5), b); }

    ravo::testing::TempRegistrationStore store_;
    com::Ptr<TestSite> site = com::make<TestSite>();
    com::Ptr<TestSink> sink = com::make<TestSink>();
    com::Ptr<IGlintelControl> control;
    com::Ptr<_Glintel> glintel;
    QWidget parent;
    QWidget *window = nullptr;
};

TEST_F(Component, RegisteredUnderItsIdentity)
{
    auto reg = com::RegistrationStore::findProgId(kGlintelProgId);
    ASSERT_TRUE(reg);
    EXPECT_EQ(reg->clsid, CLSID_Glintel);
    // The ProgID also resolves through com::clsidFromProgId, and the class can be created by its
    // CLSID directly.
    EXPECT_EQ(com::clsidFromProgId("ucGlintel.Glintel"), CLSID_Glintel);
    EXPECT_TRUE(com::create<_Glintel>(CLSID_Glintel));
    QString version;
    com::check(glintel->get_Version(&version));
    EXPECT_EQ(version, "2.0.6");
    com::Ptr<com::IClassFactory> none;
    // The control object does not expose IClassFactory.
    EXPECT_EQ(glintel->QueryInterface(com::IClassFactory::IID, none.putVoid()), com::E_NOINTERFACE);
}

TEST_F(Component, NewInstanceTakesTheSitesAmbientProperties)
{
    com::check(control->InitNew());
    // InitNew takes the caption from the site's display name and the font from its ambient font.
    // Taking these defaults announces nothing to the site.
    EXPECT_EQ(caption(), "cmdSimpan");
    Font font;
    com::check(glintel->get_Font(&font));
    EXPECT_EQ(font, site->font);
    std::int32_t type = 0;
    com::check(glintel->get_ButtonType(&type));
    EXPECT_EQ(type, 3);
    EXPECT_TRUE(site->announced.empty());
}

TEST_F(Component, SettersAnnounceTheirKeyToTheSite)
{
    com::check(control->InitNew());
    com::check(glintel->put_Caption("&Simpan"));
    com::check(glintel->put_Enabled(false));
    com::check(glintel->put_BackColor(0x98593B));
    com::check(glintel->put_FontBold(false));
    com::check(glintel->putref_PictureOver(Picture{}));
    // Five setters ran but only four keys arrive: put_FontBold announced nothing. Each key is
    // reported in upper case.
    EXPECT_EQ(site->announced, (std::vector<std::string>{"TX", "ENAB", "BCOL", "PICO"}));
    EXPECT_EQ(caption(), "&Simpan");
    EXPECT_FALSE(window->isEnabled());
}

TEST_F(Component, FailuresArriveAsAutomationErrors)
{
    com::check(control->InitNew());
    try {
        // 40000 does not fit MousePointer's 16-bit range. The failure arrives as automation error
        // 6, and the stored pointer keeps its value of 0.
        com::check(glintel->put_MousePointer(40000));
        FAIL() << "no overflow";
    } catch (const com::AutomationError &e) {
        EXPECT_EQ(e.number(), 6);
    }
    std::int16_t pointer = -1;
    com::check(glintel->get_MousePointer(&pointer));
    EXPECT_EQ(pointer, 0);
    // A null out-pointer is refused with E_POINTER rather than being written through.
    EXPECT_EQ(glintel->get_Caption(nullptr), com::E_POINTER);
}

TEST_F(Component, EventsReachTheSinkWithArgumentsByReference)
{
    com::check(control->InitNew());
    window->resize(80, 30);
    parent.show();
    click(Qt::LeftButton);
    EXPECT_EQ(sink->log, (std::vector<std::string>{"MouseDown 1", "MouseUp 1", "Click"}));
    sink->log.clear();
    sink->rightInsteadOfLeft = 1;
    click(Qt::LeftButton);
    // The sink turned the press into a right button, so no Click follows the left release.
    EXPECT_EQ(sink->log, (std::vector<std::string>{"MouseDown 1", "MouseUp 1"}));
    sink->log.clear();
    // After Unadvise, clicks still reach the control but no event reaches the sink.
    control->Unadvise();
    click(Qt::LeftButton);
    EXPECT_TRUE(sink->log.empty());
}

TEST_F(Component, FullButtonSavesExtentsAndEverySettingInOrder)
{
    com::check(control->InitNew());
    window->resize(121, 42);
    // Both pictures are set so that their records, picn and pich, appear in the block. The other
    // tests in this file save blocks without them.
    com::check(glintel->putref_PictureNormal(Picture{{1, 2, 3}}));
    com::check(glintel->putref_PictureOver(Picture{{4, 5}}));
    std::vector<std::uint8_t> block;
    com::check(control->Save(&block));
    const auto records = glintel::testing::walkRecords(block);
    const std::vector<std::pair<std::string, int>> expected = {
        {"_extentx", 3}, {"_extenty", 3}, {"btype", 3},  {"tx", 8},     {"enab", 11},   {"font", 13},
        {"coltype", 3},  {"focusr", 11},  {"bcol", 3},   {"bcolo", 3},  {"fcol", 3},    {"fcolo", 3},
        {"mcol", 3},     {"mptr", 2},     {"micon", 13}, {"picn", 13},  {"pich", 13},   {"umcol", 11},
        {"soft", 11},    {"picpos", 3},   {"ngrey", 11}, {"fx", 3},     {"hand", 11},   {"check", 11},
        {"value", 11},
    };
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(records[i].name, expected[i].first) << i;
        EXPECT_EQ(records[i].type, expected[i].second) << records[i].name;
    }
    // At 96 pixels per inch, 121 px is 121 / 96 × 25.4 = 32.01 mm, which is stored as 3201.
    EXPECT_EQ(static_cast<std::int32_t>(glintel::testing::get32(block, 16 + 12 + 16)), 3201);  // 121 px in 0.01 mm
}

TEST_F(Component, LoadSizesTheWindowAndSavesTheSameBytes)
{
    com::check(control->InitNew());
    window->resize(121, 42);
    com::check(glintel->put_Caption("Daftar &Usulan"));
    com::check(glintel->put_ButtonType(5));
    com::check(glintel->put_CheckBoxBehaviour(true));
    // Reading sets the pointer through HandPointer; so does this.
    com::check(glintel->put_HandPointer(false));
    std::vector<std::uint8_t> first;
    com::check(control->Save(&first));

    // This second instance is placed but never InitNew'd; Load alone has to size its window from
    // the saved extents.
    auto other = com::create<IGlintelControl>(kGlintelProgId);
    QWidget *otherWindow = nullptr;
    com::check(other->PlaceIn(&parent, &otherWindow));
    com::check(other->Load(first.data(), first.size()));
    EXPECT_EQ(otherWindow->size(), QSize(121, 42));
    QString text;
    com::check(other.as<_Glintel>()->get_Caption(&text));
    EXPECT_EQ(text, "Daftar &Usulan");
    std::vector<std::uint8_t> second;
    com::check(other->Save(&second));
    // The reloaded control saves exactly the same bytes, so every setting and its order survive
    // the round trip.
    EXPECT_EQ(second, first);

    // Nothing usable reads as the defaults.
    const std::uint8_t junk[] = {1, 2, 3};
    com::check(other->Load(junk, sizeof junk));
    std::int32_t type = 0;
    com::check(other.as<_Glintel>()->get_ButtonType(&type));
    // The default ButtonType after a junk Load is 2, unlike the 3 that InitNew gave in
    // NewInstanceTakesTheSitesAmbientProperties.
    EXPECT_EQ(type, 2);
}

TEST_F(Component, ExportsTheFourEntryPointsAndCountsItsObjects)
{
    // With RTLD_NOLOAD, dlopen returns a handle only if the library is already loaded, which the
    // fixture's create did.
    void *library = dlopen(GLINTEL_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    for (const char *entry : {"DllRegisterServer", "DllUnregisterServer", "DllGetClassObject", "DllCanUnloadNow"})
        EXPECT_NE(dlsym(library, entry), nullptr) << entry;
    // The control core stays inside the library.
    EXPECT_EQ(dlsym(library, "_ZN7glintel7Glintel11PaintButtonEib"), nullptr);
    auto canUnload = reinterpret_cast<com::DllCanUnloadNowFn>(dlsym(library, "DllCanUnloadNow"));
    // DllCanUnloadNow gives S_FALSE while the control lives and S_OK once both interface pointers
    // are released.
    EXPECT_EQ(canUnload(), com::S_FALSE);
    control.reset();
    glintel.reset();
    EXPECT_EQ(canUnload(), com::S_OK);
    // Drops the reference that dlopen added.
    dlclose(library);
}

TEST_F(Component, WindowGoesWithTheControlOrBeforeIt)
{
    QPointer<QWidget> first = window;
    control.reset();
    glintel.reset();
    // The window goes through deferred deletion, so posted DeferredDelete events are flushed
    // before checking the QPointer.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    // The parent deletes the window first: the control fails quietly.
    auto c = com::create<IGlintelControl>(kGlintelProgId);
    auto *holder = new QWidget;
    QWidget *w = nullptr;
    com::check(c->PlaceIn(holder, &w));
    // Deleting holder also deletes its child window while the control still lives. After that,
    // calls return E_UNEXPECTED, and GetWindow sets w to nullptr.
    delete holder;
    QString s;
    EXPECT_EQ(c.as<_Glintel>()->get_Caption(&s), E_UNEXPECTED);
    EXPECT_EQ(c->GetWindow(&w), E_UNEXPECTED);
    EXPECT_EQ(w, nullptr);
}

} // namespace
} // namespace glintel::test
