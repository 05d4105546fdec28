#pragma once

#include "game/framework/r_behaviour.h"
#include "game/persistence/prefs/repository.h"

namespace zarv {

/// Decides when the game is saved: whenever a feature asks, and under the `OnPause` method also when the application
/// is paused, loses focus or quits.
class ProjectController : public RBehaviour {
public:
    /// After every feature has written its record.
    static constexpr int kOrder = 100'000;

    void Init(IRepository& keyValues);
    /// Writes both stores, but nothing before the system is up and running.
    void SaveData();

    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { OnSave(); }

private:
    void OnSave();

    Ref<IRepository> repository;
};

}  // namespace zarv
