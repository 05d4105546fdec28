/*
 * Applies the frame rate and time scale, then runs the tasks in their listed order, reporting
 * progress after each, and changes the scene at the end.
 */
#include "game/app/startup/app_start.h"

#include "engine/async/wait.h"
#include "engine/core/format.h"
#include "engine/scene/application.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/loading_events.h"
#include "game/app/startup/r_scene_loader.h"
#include "game/app/startup/scene_index.h"

namespace zarv {

namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kPollSeconds = 0.1;
constexpr float kPercentPerTask = 5;

}  // namespace

void AppStart::OnCreate() {
    Application::SetTargetFrameRate(kFramesPerSecond);
    Application::SetVerticalSync(false);
    Time::SetScale(timeScale);
    *RAnalytics::fireEvents = true;
    Run(InitTasksAndPlayGame());
}

Task<> AppStart::InitTasksAndPlayGame() {
    EventManager::Loading::LoadingMessage.Invoke("Preparing tasks", 0);
    // Real time keeps the polling independent of the time scale set above.
    co_await Delay(kPollSeconds, Clock::Real);
    int tasksDone = 0;
    for (const Ref<IRTask>& task : tasks) {
        // The next task starts once this one reports completion, so a task that does not finish
        // holds back the game scene.
        task->Execute();
        while (!task->IsCompleted()) co_await Delay(kPollSeconds, Clock::Real);
        ++tasksDone;
        // The third task reports 15 percent; 20 tasks would reach 100.
        EventManager::Loading::LoadingMessage.Invoke(Format("Task {0} ready", tasksDone), tasksDone * kPercentPerTask);
    }
    RSceneLoader::Instance()->ChangeScene(SceneIndex::kGame);
}

}  // namespace zarv
