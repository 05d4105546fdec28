/*
 * Declares the persistence registration, called with the registry by reference.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterPersistence(Registry& registry);

}  // namespace zarv
