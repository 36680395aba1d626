// A small component layer: reference-counted interfaces, class factories,
// self-registering shared libraries and creation by class id or ProgID.
// Only interfaces cross a library boundary; errors travel as HRESULT plus
// thread-local error info and become AutomationError again on the client side.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#define COM_EXPORT extern "C" __attribute__((visibility("default")))

namespace com {

using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
inline constexpr HRESULT CO_E_DLLNOTFOUND = static_cast<HRESULT>(0x8004F001u);
inline constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);
inline constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009u);

constexpr bool failed(HRESULT hr) { return hr < 0; }
constexpr bool succeeded(HRESULT hr) { return hr >= 0; }

// ---------------------------------------------------------------- identifiers

struct Guid {
    std::uint32_t d1 = 0;
    std::uint16_t d2 = 0;
    std::uint16_t d3 = 0;
    std::uint8_t d4[8] = {};

    // Accepts "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" with or without braces;
    // returns nullopt for anything else.
    static constexpr std::optional<Guid> tryParse(std::string_view s);
    // For literals in code: a malformed literal fails to compile when constexpr.
    static constexpr Guid parse(std::string_view s)
    {
        auto g = tryParse(s);
        if (!g)
            throw std::invalid_argument("malformed GUID");
        return *g;
    }
    std::string toString() const;  // upper case, with braces
    friend constexpr bool operator==(const Guid &, const Guid &) = default;
};

namespace detail {
constexpr int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
constexpr bool readHex(std::string_view s, std::size_t pos, std::size_t digits, std::uint64_t &out)
{
    out = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        int v = hexValue(s[pos + i]);
        if (v < 0) return false;
        out = out * 16 + static_cast<std::uint64_t>(v);
    }
    return true;
}
} // namespace detail

constexpr std::optional<Guid> Guid::tryParse(std::string_view s)
{
    if (s.size() == 38) {
        if (s.front() != '{' || s.back() != '}') return std::nullopt;
        s = s.substr(1, 36);
    }
    if (s.size() != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-')
        return std::nullopt;
    Guid g;
    std::uint64_t v = 0;
    if (!detail::readHex(s, 0, 8, v)) return std::nullopt;
    g.d1 = static_cast<std::uint32_t>(v);
    if (!detail::readHex(s, 9, 4, v)) return std::nullopt;
    g.d2 = static_cast<std::uint16_t>(v);
    if (!detail::readHex(s, 14, 4, v)) return std::nullopt;
    g.d3 = static_cast<std::uint16_t>(v);
    constexpr std::size_t bytePos[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (int i = 0; i < 8; ++i) {
        if (!detail::readHex(s, bytePos[i], 2, v)) return std::nullopt;
        g.d4[i] = static_cast<std::uint8_t>(v);
    }
    return g;
}

// --------------------------------------------------------------- interfaces

struct IUnknown {
    static constexpr Guid IID = Guid::parse("{00000000-0000-0000-C000-000000000046}");
    virtual HRESULT QueryInterface(const Guid &iid, void **out) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;  // objects die through Release only
};

struct IClassFactory : IUnknown {
    static constexpr Guid IID = Guid::parse("{00000001-0000-0000-C000-000000000046}");
    virtual HRESULT CreateInstance(IUnknown *outer, const Guid &iid, void **out) = 0;
    virtual HRESULT LockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

// Owning interface pointer.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    // Takes a reference of its own.
    explicit Ptr(T *p) : p_(p) { if (p_) p_->AddRef(); }
    Ptr(const Ptr &o) : p_(o.p_) { if (p_) p_->AddRef(); }
    Ptr(Ptr &&o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U *, T *>>>
    Ptr(const Ptr<U> &o) : p_(o.get()) { if (p_) p_->AddRef(); }
    ~Ptr() { reset(); }
    Ptr &operator=(Ptr o) noexcept { std::swap(p_, o.p_); return *this; }

    // Adopts a reference the caller already owns (an out-parameter's result).
    static Ptr attach(T *p) { Ptr r; r.p_ = p; return r; }
    T *detach() { return std::exchange(p_, nullptr); }
    void reset() { if (auto p = std::exchange(p_, nullptr)) p->Release(); }

    T *get() const { return p_; }
    T *operator->() const { return p_; }
    T &operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // For out-parameters: releases what is held first.
    T **put() { reset(); return &p_; }
    void **putVoid() { reset(); return reinterpret_cast<void **>(&p_); }

    template <class U>
    Ptr<U> as() const
    {
        Ptr<U> r;
        if (p_) p_->QueryInterface(U::IID, r.putVoid());
        return r;
    }

private:
    T *p_ = nullptr;
};

template <class T, class U>
bool operator==(const Ptr<T> &a, const Ptr<U> &b) { return a.get() == b.get(); }

// Counts a library's live objects and server locks, for DllCanUnloadNow.
class ModuleCounter {
public:
    void add() { n_.fetch_add(1, std::memory_order_relaxed); }
    void remove() { n_.fetch_sub(1, std::memory_order_acq_rel); }
    long count() const { return n_.load(std::memory_order_acquire); }

private:
    std::atomic<long> n_{0};
};

namespace detail {
template <class I>
bool queryOne(void *self, const Guid &iid, void **out)
{
    if (iid == I::IID) {
        *out = static_cast<I *>(self);
        return true;
    }
    return false;
}
} // namespace detail

// Implementation helper: derive `class X : public com::Object<IFoo, IBar>`
// and create with `new X(...)` (the object starts with one reference).
template <class... Interfaces>
class Object : public Interfaces... {
public:
    explicit Object(ModuleCounter *module = nullptr) : module_(module)
    {
        if (module_) module_->add();
    }
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    HRESULT QueryInterface(const Guid &iid, void **out) override
    {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (iid == IUnknown::IID) {
            *out = static_cast<IUnknown *>(static_cast<First *>(this));
        } else {
            (void)((tryInterface<Interfaces>(iid, out)) || ...);
        }
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    std::uint32_t AddRef() override { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }
    std::uint32_t Release() override
    {
        std::uint32_t n = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (n == 0) delete this;
        return n;
    }

protected:
    virtual ~Object()
    {
        if (module_) module_->remove();
    }

private:
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
    template <class I>
    bool tryInterface(const Guid &iid, void **out)
    {
        if (iid == I::IID) {
            *out = static_cast<I *>(this);
            return true;
        }
        return false;
    }

    std::atomic<std::uint32_t> refs_{1};
    ModuleCounter *module_;
};

// Wraps a fresh object (one reference) into a Ptr without an extra AddRef.
template <class T, class... Args>
Ptr<T> make(Args &&...args)
{
    return Ptr<T>::attach(new T(std::forward<Args>(args)...));
}

// A class factory that creates T with `new T(module)`.
template <class T>
class ClassFactory final : public Object<IClassFactory> {
public:
    explicit ClassFactory(ModuleCounter *module) : Object(module), module_(module) {}
    HRESULT CreateInstance(IUnknown *outer, const Guid &iid, void **out) override
    {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        T *obj = nullptr;
        try {
            obj = new T(module_);
        } catch (const std::bad_alloc &) {
            return E_OUTOFMEMORY;
        } catch (...) {
            return E_FAIL;
        }
        HRESULT hr = obj->QueryInterface(iid, out);
        obj->Release();
        return hr;
    }
    HRESULT LockServer(bool lock) override
    {
        if (!module_) return S_OK;
        lock ? module_->add() : module_->remove();
        return S_OK;
    }

private:
    ModuleCounter *module_;
};

// ------------------------------------------------------------------- errors

struct ErrorInfo {
    std::int32_t number = 0;
    std::string source;
    std::string description;
};

// An automation error as a client sees it: number, source and description.
class AutomationError : public std::runtime_error {
public:
    AutomationError(std::int32_t number, std::string source, std::string description);
    ~AutomationError() override;
    std::int32_t number() const { return info_.number; }
    const std::string &source() const { return info_.source; }
    const std::string &description() const { return info_.description; }
    const ErrorInfo &info() const { return info_; }

private:
    ErrorInfo info_;
};

// Thread-local error info of the last failed member call.
void setErrorInfo(ErrorInfo info);
std::optional<ErrorInfo> takeErrorInfo();
void clearErrorInfo();

// Server side: runs a member's body; an exception becomes DISP_E_EXCEPTION
// with its error info set, so nothing but an HRESULT crosses the boundary.
template <class F>
HRESULT guard(F &&body) noexcept
{
    clearErrorInfo();
    try {
        if constexpr (std::is_same_v<std::invoke_result_t<F>, HRESULT>)
            return body();
        else {
            body();
            return S_OK;
        }
    } catch (const AutomationError &e) {
        setErrorInfo(e.info());
    } catch (const std::bad_alloc &) {
        setErrorInfo({7, "", "Out of memory"});
    } catch (const std::exception &e) {
        setErrorInfo({static_cast<std::int32_t>(E_FAIL), "", e.what()});
    } catch (...) {
        setErrorInfo({static_cast<std::int32_t>(E_FAIL), "", "Unknown error"});
    }
    return DISP_E_EXCEPTION;
}

// Client side: throws AutomationError for a failed HRESULT, with the error
// info the member left behind (or the HRESULT itself as the number).
void check(HRESULT hr);

// ------------------------------------------------------------------ variants

struct Currency {
    std::int64_t scaled = 0;  // ten-thousandths
    friend bool operator==(const Currency &, const Currency &) = default;
};
struct Date {
    double value = 0;  // days since 30 December 1899, fraction = time of day
    friend bool operator==(const Date &, const Date &) = default;
};
struct Null {
    friend bool operator==(const Null &, const Null &) = default;
};

class Variant {
public:
    using Value = std::variant<std::monostate, Null, std::int16_t, std::int32_t, double, bool,
                               std::string, Date, Currency, Ptr<IUnknown>>;
    Variant() = default;
    template <class T, class = std::enable_if_t<std::is_constructible_v<Value, T &&> &&
                                                !std::is_same_v<std::decay_t<T>, Variant>>>
    Variant(T &&v) : v_(std::forward<T>(v)) {}
    Variant(const char *s) : v_(std::string(s)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool isNull() const { return std::holds_alternative<Null>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isNumber() const
    {
        return std::holds_alternative<std::int16_t>(v_) || std::holds_alternative<std::int32_t>(v_) ||
               std::holds_alternative<double>(v_) || std::holds_alternative<Currency>(v_) ||
               std::holds_alternative<bool>(v_);
    }
    bool isObject() const { return std::holds_alternative<Ptr<IUnknown>>(v_); }
    template <class T>
    bool holds() const { return std::holds_alternative<T>(v_); }
    template <class T>
    const T &get() const { return std::get<T>(v_); }
    const Value &value() const { return v_; }
    // The numeric value of a number, boolean (True = -1) or date; nullopt otherwise.
    std::optional<double> toDouble() const;

private:
    Value v_;
};

// A collection's enumerator.
struct IEnumVariant : IUnknown {
    static constexpr Guid IID = Guid::parse("{00020404-0000-0000-C000-000000000046}");
    // Fetches up to count elements into out[0..count); fetched (may be null)
    // receives how many. S_FALSE when fewer than count were left.
    virtual HRESULT Next(std::uint32_t count, Variant *out, std::uint32_t *fetched) = 0;
    virtual HRESULT Skip(std::uint32_t count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumVariant **out) = 0;

protected:
    ~IEnumVariant() = default;
};

// ---------------------------------------------------------- self-registration

using FactoryFn = IClassFactory *(*)();  // returns a new factory (one reference)

struct ClassEntry {
    Guid clsid;
    const char *progId;  // may be null for classes reached only through others
    const char *name;
    FactoryFn factory;   // null for classes that clients cannot create
};

// The bodies of the four entry points. `addressInModule` is any address
// inside the calling library; it names the file that gets registered.
HRESULT registerServer(std::span<const ClassEntry> classes, const void *addressInModule);
HRESULT unregisterServer(std::span<const ClassEntry> classes);
HRESULT getClassObject(std::span<const ClassEntry> classes, const Guid *clsid, const Guid *iid,
                       void **out);
HRESULT canUnloadNow(const ModuleCounter &module);

// Signatures of the exported entry points.
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();
using DllGetClassObjectFn = HRESULT (*)(const Guid *, const Guid *, void **);
using DllCanUnloadNowFn = HRESULT (*)();

// --------------------------------------------------------- registration store

struct Registration {
    Guid clsid;
    std::string progId;
    std::string library;  // absolute path of the shared library
    std::string name;
};

// A small text file mapping class ids and ProgIDs to their libraries.
// Its default place is "components.reg" in the executable's folder.
class RegistrationStore {
public:
    static void setPath(std::string path);
    static std::string path();
    static std::optional<Registration> find(const Guid &clsid);
    static std::optional<Registration> findProgId(std::string_view progId);
    // Writes atomically; false when the file cannot be written.
    static bool add(const Registration &r);
    static bool remove(const Guid &clsid);
};

// Loads a shared library and runs its DllRegisterServer / DllUnregisterServer.
HRESULT registerLibrary(const std::string &libraryPath);
HRESULT unregisterLibrary(const std::string &libraryPath);

// Creation through the store: loads the registered library, asks its class
// factory for the object. REGDB_E_CLASSNOTREG for an unknown class,
// CO_E_DLLNOTFOUND when the library cannot be loaded.
HRESULT createInstance(const Guid &clsid, const Guid &iid, void **out);
HRESULT createInstance(std::string_view progId, const Guid &iid, void **out);
std::optional<Guid> clsidFromProgId(std::string_view progId);

template <class T>
Ptr<T> create(const Guid &clsid)
{
    Ptr<T> p;
    check(createInstance(clsid, T::IID, p.putVoid()));
    return p;
}
template <class T>
Ptr<T> create(std::string_view progId)
{
    Ptr<T> p;
    check(createInstance(progId, T::IID, p.putVoid()));
    return p;
}

// The folder of the running executable (the program folder).
std::string executableFolder();

} // namespace com
