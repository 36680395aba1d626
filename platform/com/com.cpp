/*
 * Implements the component layer declared in com.h: GUID text, the thread-local error info that
 * guard sets and check consumes, Variant number conversion, a tab-separated registration file,
 * self-registration and creation. Creation runs from a ProgID through clsidFromProgId to a store
 * lookup, then loadLibrary, which caches dlopen handles per path. It then calls the library's
 * DllGetClassObject and finally the factory's CreateInstance. Store edits take a file lock across
 * processes, re-read the file, change it in memory and replace it through a temp file and rename.
 * Lookups re-read the file on every call without locking.
 */
#include "platform/com/com.h"
#include "platform/ascii.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace com {

std::string Guid::toString() const
{
    char buf[40];
    // Each d4 byte prints as two digits, with a dash only after the second byte, giving the
    // 38-character braced form that tryParse accepts; 40 bytes leave room for the terminator.
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", d1, d2, d3,
                  d4[0], d4[1], d4[2], d4[3], d4[4], d4[5], d4[6], d4[7]);
    return buf;
}

// ------------------------------------------------------------------- errors

AutomationError::AutomationError(std::int32_t number, std::string source, std::string description)
    : std::runtime_error(description), info_{number, std::move(source), std::move(description)}
{
}
AutomationError::~AutomationError() = default;

namespace {
thread_local std::optional<ErrorInfo> t_errorInfo;
}

void setErrorInfo(ErrorInfo info) { t_errorInfo = std::move(info); }
// Taking empties the slot, so a stale info cannot attach itself to a later, unrelated failure on
// this thread.
std::optional<ErrorInfo> takeErrorInfo() { return std::exchange(t_errorInfo, std::nullopt); }
void clearErrorInfo() { t_errorInfo.reset(); }

void check(HRESULT hr)
{
    if (succeeded(hr))
        return;
    auto info = takeErrorInfo();
    // Only DISP_E_EXCEPTION with info keeps the member's own number. Any other failure uses the
    // HRESULT: E_FAIL without info gives the description "Automation error 0x80004005".
    if (hr == DISP_E_EXCEPTION && info)
        throw AutomationError(info->number, info->source, info->description);
    char buf[64];
    std::snprintf(buf, sizeof buf, "Automation error 0x%08X", static_cast<unsigned>(hr));
    throw AutomationError(hr, info ? info->source : std::string(), info ? info->description : buf);
}

std::optional<double> Variant::toDouble() const
{
    return std::visit(
        [](const auto &v) -> std::optional<double> {
            using T = std::decay_t<decltype(v)>;
            // Currency divides by 10000, so scaled 12345 gives 1.2345. Empty, Null, string and
            // object values give nullopt.
            if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> ||
                          std::is_same_v<T, double>)
                return static_cast<double>(v);
            else if constexpr (std::is_same_v<T, bool>)
                return v ? -1.0 : 0.0;
            else if constexpr (std::is_same_v<T, Date>)
                return v.value;
            else if constexpr (std::is_same_v<T, Currency>)
                return static_cast<double>(v.scaled) / 10000.0;
            else
                return std::nullopt;
        },
        v_);
}

// ---------------------------------------------------------------- the store

namespace {

std::mutex g_storeMutex;
std::string g_storePath;

std::string defaultStorePath() { return (fs::path(executableFolder()) / "components.reg").string(); }

// One line per class: clsid, ProgID, library, name, separated by tabs.
// A library inside the store's folder is kept relative to it, so the
// program folder can move as a whole.
std::vector<Registration> readStore(const std::string &path)
{
    std::vector<Registration> out;
    std::ifstream in(path);
    std::string line;
    const fs::path base = fs::path(path).parent_path();
    // A missing or unreadable file simply yields an empty list.
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string part;
        // A record with an empty name ends in a tab, and getline yields no trailing empty field,
        // so such lines have three fields. Hence the size check on f[3] below.
        while (std::getline(ss, part, '\t'))
            f.push_back(part);
        if (f.size() < 3)
            continue;
        auto g = Guid::tryParse(f[0]);
        if (!g)
            continue;
        fs::path lib(f[2]);
        // Relative entries are those writeStore shortened, so they resolve against the store's
        // folder.
        if (lib.is_relative())
            lib = base / lib;
        out.push_back({*g, f[1], lib.lexically_normal().string(), f.size() > 3 ? f[3] : ""});
    }
    return out;
}

bool writeStore(const std::string &path, const std::vector<Registration> &regs)
{
    // Made absolute so it compares with the absolute library paths even when the store path is
    // relative. Only libraries directly in that folder are shortened, not ones in subfolders.
    const fs::path base = fs::absolute(fs::path(path)).parent_path();
    // The process id keeps temp files of concurrent writers apart.
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream outFile(tmp, std::ios::trunc);
        if (!outFile)
            return false;
        for (const auto &r : regs) {
            fs::path lib(r.library);
            std::string stored = r.library;
            if (lib.parent_path() == base)
                stored = lib.filename().string();
            outFile << r.clsid.toString() << '\t' << r.progId << '\t' << stored << '\t' << r.name << '\n';
        }
        outFile.flush();
        if (!outFile)
            return false;
    }
    std::error_code ec;
    // The rename replaces the file in one step, so readers see either the old or the new content,
    // never a partial write.
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// Serialises read-modify-write of the store between processes (the build may
// register two libraries at once).
class StoreLock {
public:
    // The lock lives in a separate ".lock" file beside the store, since the store itself is
    // replaced by rename; flock blocks until the other holder closes it.
    explicit StoreLock(const std::string &storePath)
        : fd_(::open((storePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        if (fd_ >= 0)
            ::flock(fd_, LOCK_EX);
    }
    ~StoreLock()
    {
        if (fd_ >= 0)
            ::close(fd_);  // releases the lock
    }
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

private:
    int fd_;
};

} // namespace

void RegistrationStore::setPath(std::string path)
{
    std::lock_guard lock(g_storeMutex);
    g_storePath = std::move(path);
}

std::string RegistrationStore::path()
{
    std::lock_guard lock(g_storeMutex);
    // An empty path means the default in the executable's folder.
    return g_storePath.empty() ? defaultStorePath() : g_storePath;
}

std::optional<Registration> RegistrationStore::find(const Guid &clsid)
{
    // The first matching line wins.
    for (auto &r : readStore(path()))
        if (r.clsid == clsid)
            return r;
    return std::nullopt;
}

std::optional<Registration> RegistrationStore::findProgId(std::string_view progId)
{
    // Classes without a ProgID are stored with an empty field, so an empty query must not match
    // them.
    if (progId.empty())
        return std::nullopt;
    for (auto &r : readStore(path()))
        if (ravo::ascii::equalIgnoringCase(r.progId, progId))
            return r;
    return std::nullopt;
}

bool RegistrationStore::add(const Registration &r)
{
    const std::string p = path();
    StoreLock lock(p);
    auto regs = readStore(p);
    // Drops any earlier entry for the same class, so re-registering updates the line instead of
    // duplicating it; the entry moves to the end.
    std::erase_if(regs, [&](const Registration &o) { return o.clsid == r.clsid; });
    regs.push_back(r);
    return writeStore(p, regs);
}

bool RegistrationStore::remove(const Guid &clsid)
{
    const std::string p = path();
    StoreLock lock(p);
    auto regs = readStore(p);
    // Removing an absent class still rewrites the file and returns true.
    std::erase_if(regs, [&](const Registration &o) { return o.clsid == clsid; });
    return writeStore(p, regs);
}

// -------------------------------------------------------- self-registration

HRESULT registerServer(std::span<const ClassEntry> classes, const void *addressInModule)
{
    Dl_info info{};
    if (!dladdr(addressInModule, &info) || !info.dli_fname)
        return SELFREG_E_CLASS;
    std::error_code ec;
    // The canonical path is absolute with symlinks resolved, as Registration::library expects.
    fs::path lib = fs::canonical(info.dli_fname, ec);
    if (ec)
        return SELFREG_E_CLASS;
    for (const auto &c : classes) {
        // Only creatable classes are entered; the rest live inside the library.
        if (!c.factory)
            continue;
        // The first failed write stops the loop; classes already added stay registered.
        if (!RegistrationStore::add({c.clsid, c.progId ? c.progId : "", lib.string(), c.name ? c.name : ""}))
            return SELFREG_E_CLASS;
    }
    return S_OK;
}

HRESULT unregisterServer(std::span<const ClassEntry> classes)
{
    for (const auto &c : classes)
        if (c.factory && !RegistrationStore::remove(c.clsid))
            return SELFREG_E_CLASS;
    return S_OK;
}

HRESULT getClassObject(std::span<const ClassEntry> classes, const Guid *clsid, const Guid *iid, void **out)
{
    // From here on, every failure leaves *out null.
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!clsid || !iid)
        return E_INVALIDARG;
    for (const auto &c : classes) {
        if (c.clsid == *clsid && c.factory) {
            // The factory arrives with one reference; QueryInterface adds the caller's, and
            // Release drops ours, leaving the caller as sole owner.
            IClassFactory *f = c.factory();
            if (!f)
                return E_OUTOFMEMORY;
            HRESULT hr = f->QueryInterface(*iid, out);
            f->Release();
            return hr;
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

// S_FALSE still counts as success; it only means live objects or locks remain.
HRESULT canUnloadNow(const ModuleCounter &module) { return module.count() == 0 ? S_OK : S_FALSE; }

// ------------------------------------------------------------------ loading

namespace {

std::mutex g_libMutex;
// Handles are never closed, so code behind handed-out objects stays mapped. The key is the path
// string as given.
std::map<std::string, void *> g_libraries;  // loaded once, kept for the process

void *loadLibrary(const std::string &path)
{
    std::lock_guard lock(g_libMutex);
    if (auto it = g_libraries.find(path); it != g_libraries.end())
        return it->second;
    // RTLD_NOW makes a library with unresolved symbols fail here, not at first use.
    void *h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h)
        g_libraries[path] = h;
    return h;
}

template <class Fn>
Fn entryPoint(void *lib, const char *name)
{
    return reinterpret_cast<Fn>(dlsym(lib, name));
}

HRESULT runRegistration(const std::string &libraryPath, const char *entry)
{
    std::error_code ec;
    // Fails for a nonexistent file, giving CO_E_DLLNOTFOUND. It also gives one cache key per file
    // however it is spelled.
    fs::path p = fs::canonical(libraryPath, ec);
    if (ec)
        return CO_E_DLLNOTFOUND;
    void *lib = loadLibrary(p.string());
    if (!lib)
        return CO_E_DLLNOTFOUND;
    // Both entry points share one signature, so DllRegisterServerFn serves either. A missing
    // export gives E_FAIL, not CO_E_DLLNOTFOUND.
    auto fn = entryPoint<DllRegisterServerFn>(lib, entry);
    if (!fn)
        return E_FAIL;
    return fn();
}

} // namespace

HRESULT registerLibrary(const std::string &libraryPath) { return runRegistration(libraryPath, "DllRegisterServer"); }
HRESULT unregisterLibrary(const std::string &libraryPath) { return runRegistration(libraryPath, "DllUnregisterServer"); }

HRESULT createInstance(const Guid &clsid, const Guid &iid, void **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    auto reg = RegistrationStore::find(clsid);
    if (!reg)
        return REGDB_E_CLASSNOTREG;
    void *lib = loadLibrary(reg->library);
    if (!lib)
        return CO_E_DLLNOTFOUND;
    auto getObject = entryPoint<DllGetClassObjectFn>(lib, "DllGetClassObject");
    if (!getObject)
        return CO_E_DLLNOTFOUND;
    Ptr<IClassFactory> factory;
    // putVoid lets the Ptr own the factory reference and release it when this returns.
    HRESULT hr = getObject(&clsid, &IClassFactory::IID, factory.putVoid());
    if (failed(hr))
        return hr;
    // Guards against a library that reports success but returns no factory.
    if (!factory)
        return E_FAIL;
    return factory->CreateInstance(nullptr, iid, out);
}

std::optional<Guid> clsidFromProgId(std::string_view progId)
{
    auto reg = RegistrationStore::findProgId(progId);
    if (!reg)
        return std::nullopt;
    return reg->clsid;
}

HRESULT createInstance(std::string_view progId, const Guid &iid, void **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // An unknown ProgID and an empty one both end as REGDB_E_CLASSNOTREG.
    auto clsid = clsidFromProgId(progId);
    if (!clsid)
        return REGDB_E_CLASSNOTREG;
    return createInstance(*clsid, iid, out);
}

std::string executableFolder()
{
    std::error_code ec;
    // Without /proc this falls back to the working directory, or an empty string if that fails
    // too.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::current_path(ec).string();
    return exe.parent_path().string();
}

} // namespace com
