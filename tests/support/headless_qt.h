#pragma once
// Lets tests and benchmarks run Qt without a display.

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ravo::testing {

inline void prepareHeadlessQt()
{
    // A developer may still ask for a real display explicitly.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Without a runtime folder Qt warns on every start; a private one per user keeps logs readable.
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const std::string dir = "/tmp/runtime-" + std::to_string(getuid());
        mkdir(dir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
}

} // namespace ravo::testing
