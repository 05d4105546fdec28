/*
 * Declares the particle registration, with Registry only forward-declared to keep includes light.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterParticles(Registry& registry);

}  // namespace zarv
