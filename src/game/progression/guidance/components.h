/*
 * Declares the one call that adds the guidance components.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterGuidance(Registry& registry);

}  // namespace zarv
