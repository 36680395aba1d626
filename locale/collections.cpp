/*
 * Keeps the ordered, optionally keyed lists behind the date-format and locale collections, and the
 * enumerators handed out for them. ElementList holds interface pointers in insertion order beside
 * a parallel vector of case-folded keys and a map that only records which keys exist; lookups take
 * either a key text or a position counted from 1. Collection forwards Item, Count, Remove and
 * NewEnum to that list. DTFormats adds elements without keys, and Locales keys each locale by its
 * abbreviated language name.
 */
#include "locale/core.h"

#include <cmath>

namespace pelvaro {
namespace {

// Keys ignore case; the common ASCII keys skip the case mapping service.
std::string foldKey(const std::string &key)
{
    std::string folded = key;
    for (char &c : folded) {
        // Pure ASCII is lowered here, so "AbC" gives "abc". The first byte at or above 0x80 sends
        // the whole original key to the mapping service instead, and if that mapping fails the key
        // is kept as given.
        if (static_cast<unsigned char>(c) >= 0x80)
            return nls::mapString(0x0409, nls::LCMAP_LOWERCASE, key).value_or(key);
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return folded;
}

class VariantEnum final : public com::Object<com::IEnumVariant> {
public:
    VariantEnum(com::ModuleCounter *module, std::vector<com::Variant> items, std::size_t pos = 0)
        : Object(module), module_(module), items_(std::move(items)), pos_(pos)
    {
    }
    HRESULT Next(std::uint32_t count, com::Variant *out, std::uint32_t *fetched) override
    {
        if (!out && count > 0) return com::E_POINTER;
        std::uint32_t n = 0;
        // With 3 items left and count 5, n ends at 3, and S_FALSE tells the caller the end was
        // reached.
        for (; n < count && pos_ < items_.size(); ++n) out[n] = items_[pos_++];
        if (fetched) *fetched = n;
        return n == count ? com::S_OK : com::S_FALSE;
    }
    HRESULT Skip(std::uint32_t count) override
    {
        std::size_t left = items_.size() - pos_;
        // Skipping 5 with 2 items left moves the cursor by 2 and returns S_FALSE.
        pos_ += std::min<std::size_t>(count, left);
        return count <= left ? com::S_OK : com::S_FALSE;
    }
    HRESULT Reset() override
    {
        pos_ = 0;
        return com::S_OK;
    }
    HRESULT Clone(com::IEnumVariant **out) override
    {
        if (!out) return com::E_POINTER;
        *out = new VariantEnum(module_, items_, pos_);
        return com::S_OK;
    }

private:
    com::ModuleCounter *module_;
    std::vector<com::Variant> items_;
    std::size_t pos_;
};

// The caller owns the reference added here; a null pointer is passed on as null with S_OK.
template <class T>
HRESULT handOut(const com::Ptr<T> &p, T **result)
{
    if (!result) return com::E_POINTER;
    *result = p.get();
    if (*result) (*result)->AddRef();
    return com::S_OK;
}

} // namespace

// -------------------------------------------------------------- ElementList

template <class T>
void ElementList<T>::add(T *item, const std::string *key)
{
    if (!item) raise(kErrObjectNotSet);
    std::string folded = key ? foldKey(*key) : std::string();
    // Both checks run before anything is stored, so a null item or a duplicate key leaves the list
    // unchanged.
    if (key && keyCount_.count(folded)) raise(kErrDuplicateKey);
    items_.push_back(com::Ptr<T>(item));
    // A keyless element keeps an empty text, so keys_ stays the same length as items_.
    keys_.push_back(folded);
    if (key) keyCount_[folded] = 1;
}

template <class T>
std::size_t ElementList<T>::indexOf(const com::Variant &indexKey) const
{
    if (indexKey.isString()) {
        std::string folded = foldKey(indexKey.get<std::string>());
        // keyCount_ only tells whether the key exists; the position comes from scanning keys_. An
        // empty or unknown key is error 5.
        if (!folded.empty() && keyCount_.count(folded))
            for (std::size_t i = 0; i < keys_.size(); ++i)
                if (keys_[i] == folded) return i;
        raise(kErrInvalidCall);
    }
    if (indexKey.isNumber() || indexKey.holds<com::Date>()) {
        // The value is rounded and counted from 1, so 2.6 selects index 2, the third element.
        double position = std::nearbyint(*indexKey.toDouble());
        // Written so that NaN is out of range as well.
        if (!(position >= 1 && position <= static_cast<double>(items_.size()))) raise(kErrSubscript);
        return static_cast<std::size_t>(position) - 1;
    }
    raise(kErrInvalidCall);
}

template <class T>
T *ElementList<T>::item(const com::Variant &indexKey) const
{
    return items_[indexOf(indexKey)].get();
}

template <class T>
void ElementList<T>::remove(const com::Variant &indexKey)
{
    // The position is looked up first, so a bad key or position raises before anything is erased.
    std::size_t i = indexOf(indexKey);
    keyCount_.erase(keys_[i]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
}

template <class T>
com::IUnknown *ElementList<T>::newEnum(com::ModuleCounter *module) const
{
    std::vector<com::Variant> snapshot;
    snapshot.reserve(items_.size());
    // The enumerator gets a snapshot, so later Add or Remove calls do not change what it returns.
    for (const auto &p : items_) snapshot.emplace_back(com::Ptr<com::IUnknown>(p.get()));
    return static_cast<com::IEnumVariant *>(new VariantEnum(module, std::move(snapshot)));
}

template class ElementList<_DTFormat>;
template class ElementList<_Locale>;

// ------------------------------------------------------------------ DTFormat

HRESULT DTFormat::get_DTFType(DTFormatType *result)
{
    if (!result) return com::E_POINTER;
    *result = type;
    return com::S_OK;
}

HRESULT DTFormat::put_DTFType(DTFormatType value)
{
    type = value;
    return com::S_OK;
}

HRESULT DTFormat::put_DTFormat(const std::string &value)
{
    return com::guard([&] { picture = value; });
}

HRESULT DTFormat::get_DTFormat(std::string *result)
{
    if (!result) return com::E_POINTER;
    return com::guard([&] { *result = picture; });
}

// ---------------------------------------------------------------- Collection

template <class Interface, class Element>
HRESULT Collection<Interface, Element>::get_Item(const com::Variant &vntIndexKey, Element **result)
{
    if (!result) return com::E_POINTER;
    return com::guard([&] { handOut(com::Ptr<Element>(list_.item(vntIndexKey)), result); });
}

template <class Interface, class Element>
HRESULT Collection<Interface, Element>::get_Count(std::int32_t *result)
{
    if (!result) return com::E_POINTER;
    *result = list_.count();
    return com::S_OK;
}

template <class Interface, class Element>
HRESULT Collection<Interface, Element>::Remove(const com::Variant &vntIndexKey)
{
    return com::guard([&] { list_.remove(vntIndexKey); });
}

template <class Interface, class Element>
HRESULT Collection<Interface, Element>::get_NewEnum(com::IUnknown **result)
{
    if (!result) return com::E_POINTER;
    return com::guard([&] { *result = list_.newEnum(module_); });
}

template class Collection<_DTFormats, _DTFormat>;
template class Collection<_Locales, _Locale>;

HRESULT DTFormats::Add(_DTFormat *NewFormat, _DTFormat **result)
{
    return com::guard([&] {
        // No key is given, so the same format may be added twice; *result gets an added reference
        // only when the caller asks for it.
        list_.add(NewFormat, nullptr);
        if (result) {
            *result = NewFormat;
            NewFormat->AddRef();
        }
    });
}

HRESULT Locales::AddObj(_Locale *nLocale)
{
    return com::guard([&] {
        if (!nLocale) raise(kErrObjectNotSet);
        std::string key;
        com::check(nLocale->get_AbbrevLangName(&key));
        // The abbreviated language name is the key, so a second locale whose name folds to the
        // same text raises error 457.
        list_.add(nLocale, &key);
    });
}

} // namespace pelvaro
