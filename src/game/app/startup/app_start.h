#pragma once

#include <vector>

#include "game/framework/singleton.h"

namespace zarv {

/// Work that must be done before the game scene loads.
class IRTask {
public:
    /// True once it has finished, well or not.
    virtual bool IsCompleted() const = 0;
    /// Starts the work and returns at once.
    virtual void Execute() = 0;

protected:
    virtual ~IRTask() = default;
};

/// Sets the application up, runs the start-up tasks one after another and asks for the game scene.
class AppStart : public Singleton<AppStart> {
public:
    void Describe(Fields& fields) override { fields("tasks", tasks)("timeScale", timeScale); }
    void OnCreate() override;

    Task<> InitTasksAndPlayGame();

private:
    std::vector<Ref<IRTask>> tasks;
    float timeScale = 1;
};

}  // namespace zarv
