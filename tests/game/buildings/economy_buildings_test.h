#pragma once

#include <filesystem>

#include "game/buildings/buildings_test.h"

namespace zarv {

/// The buildings of the Deep Sea's economy, in the lagoon of the first level.
class EconomyBuildingsTest : public BuildingsTest {
protected:
    /// Leaves only what is on disk now, as a kill does, and starts again after that long with the game closed.
    void KillAndStart(double secondsClosed);
    /// What the save controller writes, as the panels' exits and purchases ask it to.
    static void Save();
};

}  // namespace zarv
