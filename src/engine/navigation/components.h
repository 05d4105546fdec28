/*
 * Lets a caller register navigation without including its component headers.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterNavigation(Registry& registry);

}  // namespace zarv
