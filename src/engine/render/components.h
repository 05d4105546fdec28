/*
 * Declares the rendering module's registration call, with Registry only forward-declared.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterRendering(Registry& registry);

}  // namespace zarv
