/*
 * Declares the boss hunt's registration, with `Registry` only forward-declared.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterBossHunt(Registry& registry);

}  // namespace zarv
