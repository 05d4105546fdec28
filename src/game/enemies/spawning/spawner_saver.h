#pragma once

#include "game/app/levels/level_system.h"
#include "game/enemies/spawning/spawner_system.h"

namespace zarv {

/// Records every area of both seas when the player leaves or returns, so that time away counts from that moment.
/// The project controller hears of it later, and writes the files.
class SpawnerSaver : public RBehaviour {
public:
    void Construct(ILevelSystem& levels);
    void OnPause(bool /*paused*/) override { AllSave(); }
    void OnFocus(bool /*focused*/) override { AllSave(); }
    void OnQuit() override { AllSave(); }

    /// Does nothing while the levels are loading.
    void AllSave();

private:
    Task<> Init(Ref<ILevelSystem> levelSystem);

    std::vector<Ref<SpawnerSystem>> spawnerLists;
};

}  // namespace zarv
