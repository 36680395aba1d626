#pragma once
// Points the component layer's registration store at a file in a folder of
// its own for as long as the object lives. Stores may nest: the inner one
// hands the store back to the outer one, the outermost to the default place.

#include "platform/com/com.h"
#include "tests/support/tempdir.h"

#include <string>

namespace ravo::testing {

class TempRegistrationStore {
public:
    TempRegistrationStore() : outer_(current_)
    {
        com::RegistrationStore::setPath(path());
        current_ = this;
    }
    ~TempRegistrationStore()
    {
        current_ = outer_;
        com::RegistrationStore::setPath(outer_ ? outer_->path() : std::string());
    }
    TempRegistrationStore(const TempRegistrationStore &) = delete;
    TempRegistrationStore &operator=(const TempRegistrationStore &) = delete;

    const TempDir &dir() const { return dir_; }
    std::string path() const { return dir_.file("components.reg"); }
    // Runs the library's self-registration into the store in force, the
    // innermost one.
    com::HRESULT registerLibrary(const std::string &library) const { return com::registerLibrary(library); }

private:
    TempDir dir_;
    TempRegistrationStore *outer_;
    static inline TempRegistrationStore *current_ = nullptr;
};

} // namespace ravo::testing
