#include "engine/core/shared_library.h"

#include <dlfcn.h>

#include <fmt/format.h>

namespace zarv {

SharedLibrary::SharedLibrary(std::string file) : name(std::move(file)) {
    // Every function at once, so that a missing one is found here and not in the middle of play.
    handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        throw LibraryError(fmt::format("Cannot load {}: {}", name, reason ? reason : "the loader gave no reason"));
    }
}

void* SharedLibrary::Find(const char* function) const {
    ::dlerror();
    void* const address = ::dlsym(handle, function);
    if (!address) throw LibraryError(fmt::format("{} lacks {}", name, function));
    return address;
}

}  // namespace zarv
