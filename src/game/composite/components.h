/*
 * Declares the composite system's registration call; a forward declaration of Registry suffices
 * for the reference.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterComposite(Registry& registry);

}  // namespace zarv
