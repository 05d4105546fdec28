/*
 * Declares the progression registration call, which needs Registry only by reference.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterProgression(Registry& registry);

}  // namespace zarv
