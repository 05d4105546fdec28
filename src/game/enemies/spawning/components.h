#pragma once

namespace zarv {

class Registry;

/// The spawner areas, the swarms and the pools.
void RegisterSpawning(Registry& registry);

}  // namespace zarv
