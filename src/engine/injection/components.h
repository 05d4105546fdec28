/*
 * Declares the injection registration function, for which a forward-declared Registry is enough.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterInjection(Registry& registry);

}  // namespace zarv
