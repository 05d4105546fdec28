/*
 * Returns the version text that the ZARVELUNE_VERSION macro supplies at compile time.
 */
#include "engine/core/version.h"

namespace zarv {

std::string_view BuildVersion() {
    return ZARVELUNE_VERSION;
}

}  // namespace zarv
