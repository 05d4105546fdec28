/*
 * Declares the companions' registration, for which a forward declaration of Registry is enough.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterCompanions(Registry& registry);

}  // namespace zarv
