/*
 * Declares the call that adds the tutorial's types to a Registry.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterTutorial(Registry& registry);

}  // namespace zarv
