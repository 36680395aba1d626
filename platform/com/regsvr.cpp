// Registers (or with -u unregisters) component libraries in the store
// next to this tool, or in the store named by --store.
#include "platform/com/com.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    bool unregister = false;
    int done = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-u") == 0) {
            unregister = true;
            continue;
        }
        if (std::strcmp(argv[i], "--store") == 0 && i + 1 < argc) {
            com::RegistrationStore::setPath(argv[++i]);
            continue;
        }
        com::HRESULT hr = unregister ? com::unregisterLibrary(argv[i]) : com::registerLibrary(argv[i]);
        if (com::failed(hr)) {
            std::fprintf(stderr, "ravo_regsvr: %s failed for %s (0x%08X)\n",
                         unregister ? "unregistration" : "registration", argv[i], static_cast<unsigned>(hr));
            return 1;
        }
        ++done;
    }
    if (done == 0) {
        std::fprintf(stderr, "usage: ravo_regsvr [--store FILE] [-u] LIBRARY...\n");
        return 2;
    }
    return 0;
}
