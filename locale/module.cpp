// The four entry points of the component library.
#include "locale/core.h"

namespace {

// Each call builds a new factory tied to the module counter and hands the caller its only
// reference.
com::IClassFactory *internationalFactory()
{
    return new com::ClassFactory<pelvaro::International>(&pelvaro::moduleCounter());
}

// Only International has a factory, so registerServer stores only that class, and getClassObject
// returns CLASS_E_CLASSNOTAVAILABLE for the other four.
const com::ClassEntry kClasses[] = {
    {pelvaro::CLSID_International, pelvaro::ProgID_International, "International", internationalFactory},
    {pelvaro::CLSID_Locales, nullptr, "Locales", nullptr},
    {pelvaro::CLSID_Locale, nullptr, "Locale", nullptr},
    {pelvaro::CLSID_DTFormats, nullptr, "DTFormats", nullptr},
    {pelvaro::CLSID_DTFormat, nullptr, "DTFormat", nullptr},
};

} // namespace

COM_EXPORT com::HRESULT DllRegisterServer()
{
    // The factory function's address serves only to locate this library's file through dladdr.
    return com::registerServer(kClasses, reinterpret_cast<const void *>(&internationalFactory));
}

COM_EXPORT com::HRESULT DllUnregisterServer()
{
    return com::unregisterServer(kClasses);
}

COM_EXPORT com::HRESULT DllGetClassObject(const com::Guid *clsid, const com::Guid *iid, void **out)
{
    return com::getClassObject(kClasses, clsid, iid, out);
}

COM_EXPORT com::HRESULT DllCanUnloadNow()
{
    // S_OK only when no counted objects or server locks remain.
    return com::canUnloadNow(pelvaro::moduleCounter());
}
