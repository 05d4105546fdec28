#include "platform/hosts/process_end.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace zarv {

bool EndsWithoutTeardown() {
#ifdef ZARVELUNE_FULL_TEARDOWN
    return false;
#else
    const char* asked = std::getenv(kFullTeardown);
    return asked == nullptr || *asked == '\0';
#endif
}

void EndProcess(int status) {
    if (!EndsWithoutTeardown()) return;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // Neither the statics' destructors nor the handlers registered to run at exit: none of ours writes anything.
    std::_Exit(status);
}

}  // namespace zarv
