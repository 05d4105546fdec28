/*
 * Declares the buildings' registration, with `Registry` only forward-declared.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterBuildings(Registry& registry);

}  // namespace zarv
