#pragma once

#include <string_view>

namespace zarv {

/// This build's version, such as "0.1.0".
std::string_view BuildVersion();

}  // namespace zarv
