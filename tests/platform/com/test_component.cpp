/*
 * Builds the shared library that the com tests load: a Counter class behind ICounter, a table of
 * classes, and the four exported Dll entry points, which pass that table and the module counter to
 * the com helpers.
 */
#include "test_component.h"

namespace {

// Object and ClassFactory are given it, and canUnloadNow reads it to decide whether the library
// may unload.
com::ModuleCounter g_module;

class Counter final : public com::Object<ICounter> {
public:
    explicit Counter(com::ModuleCounter *m) : Object(m) {}
    com::HRESULT Add(std::int32_t by, std::int32_t *result) override
    {
        // A null result gets E_POINTER and leaves the total unchanged.
        if (!result) return com::E_POINTER;
        total_ += by;
        *result = total_;
        return com::S_OK;
    }
    com::HRESULT Item(std::int32_t index, com::Variant *result) override
    {
        // guard runs the body and converts a thrown AutomationError into the HRESULT the caller
        // sees.
        return com::guard([&] {
            if (index < 0)
                throw com::AutomationError(9, "Counter", "Subscript out of range");
            *result = std::string("item ") + std::to_string(index);
        });
    }

private:
    std::int32_t total_ = 0;
};

// Each call returns a new factory.
com::IClassFactory *counterFactory() { return new com::ClassFactory<Counter>(&g_module); }

// Hidden has no ProgID and no factory; the com tests expect creating it to report
// REGDB_E_CLASSNOTREG.
const com::ClassEntry kClasses[] = {
    {CLSID_Counter, "TestLib.Counter", "Counter", counterFactory},
    {CLSID_Hidden, nullptr, "Hidden", nullptr},
};

} // namespace

COM_EXPORT com::HRESULT DllRegisterServer() { return com::registerServer(kClasses, &g_module); }
COM_EXPORT com::HRESULT DllUnregisterServer() { return com::unregisterServer(kClasses); }
COM_EXPORT com::HRESULT DllGetClassObject(const com::Guid *clsid, const com::Guid *iid, void **out)
{
    return com::getClassObject(kClasses, clsid, iid, out);
}
COM_EXPORT com::HRESULT DllCanUnloadNow() { return com::canUnloadNow(g_module); }
