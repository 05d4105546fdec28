/*
 * Owns the running game: it loads the project settings, drives each frame, passes on pausing,
 * focus and quitting, and cleans up at the end. One application can run at a time, and the static
 * accessors reach it through a single pointer. Step fixes the order of a frame: input, starts,
 * fixed physics steps, updates, late updates, end-of-frame waits, destruction, then layout and
 * audio. ShutDown takes everything down in an order that lets the parts still find the
 * application, and reports what is left over.
 */
#include "engine/scene/application.h"

#include "engine/async/wait.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/version.h"
#include "engine/scene/callbacks.h"
#include "engine/scene/content.h"
#include "engine/scene/world.h"

namespace zarv {
namespace {

constinit Application* running = nullptr;

}  // namespace

// The count of live objects at this point is the baseline against which ShutDown measures
// leftovers.
Application::Application(Settings initial) : settings(std::move(initial)), trackedAtStart(Tracked::LiveCount()) {
    if (running) throw InvalidOperationError("an application is running already");
    running = this;
    try {
        FillFromJson(Content::ReadText("project.json"), project, {.strict = true});
    } catch (const Error& error) {
        // A constructor that throws gets no destructor call, so the cleaning up happens here and
        // leaves room for another application.
        ShutDown();
        throw ContentError(fmt::format("project.json: {}", error.what()));
    }
}

Application::~Application() {
    ShutDown();
}

void Application::ShutDown() {
    // Set before anything is destroyed, so that code running during the teardown can tell from
    // IsQuitting.
    quitting = true;
    World::Get().DestroyEverything();
    FrameWait::AbandonAll();
    StaticBase::ResetAll();
    EventBase::ClearAll();
    quitHooks.clear();

    // Taken before the tasks are abandoned, so that the warning can still name them.
    const std::vector<std::string> leakedTasks = detail::TaskCore::LiveTasks();
    detail::TaskCore::AbandonAll();
    // A second reset, for whatever the steps since the first have put back into statics.
    StaticBase::ResetAll();
    // Only growth counts: 12 objects at the start and 15 now are reported as 3.
    const int leakedObjects = Tracked::LiveCount() - trackedAtStart;
    if (!leakedTasks.empty() || leakedObjects > 0) {
        Log::Warning("Left over at shutdown: {} objects and {} tasks{}{}", leakedObjects, leakedTasks.size(),
                     leakedTasks.empty() ? "" : ": ", fmt::join(leakedTasks, "; "));
    }
    // Last, because Current throws from here on.
    running = nullptr;
}

void Application::Step(double realSeconds) {
    const Registry& systems = settings.registry;
    Time::BeginFrame(realSeconds);
    systems.RunSystems(Phase::Input);
    Callbacks::RunStarts();
    RunPhysicsSteps();

    FrameWait::ResumeAll(FramePoint::Update);
    Callbacks::RunUpdates(UpdateKind::Plain);
    for (const Phase phase : {Phase::Tweens, Phase::Navigation, Phase::Animation}) systems.RunSystems(phase);

    // Late updates and the phases after them see where the updates, tweens, navigation and
    // animation have left things, which is what trails and cameras need.
    Callbacks::RunUpdates(UpdateKind::Late);
    for (const Phase phase : {Phase::Tails, Phase::Cameras, Phase::Effects}) systems.RunSystems(phase);
    FrameWait::ResumeAll(FramePoint::AfterLateUpdate);

    FrameWait::ResumeAll(FramePoint::EndOfFrame);
    // Follows the last waits of the frame, so that these can still use an object that is due, and
    // precedes layout and audio, which then run without it.
    World::Get().DestroyWhatIsDue();
    for (const Phase phase : {Phase::Layout, Phase::Audio}) systems.RunSystems(phase);
}

void Application::RunPhysicsSteps() {
    // May run no step or several in one frame, so fixed updates must not count on one per Step.
    while (Time::NextFixedStep()) {
        FrameWait::ResumeAll(FramePoint::FixedUpdate);
        Callbacks::RunUpdates(UpdateKind::Fixed);
        settings.registry.RunSystems(Phase::Physics);
    }
}

void Application::SetPaused(bool nowPaused) {
    // Stores the new state before comparing, so components already see it in OnPause, and a
    // repeated call does nothing.
    if (std::exchange(paused, nowPaused) == nowPaused) return;
    Callbacks::Broadcast([=](Component& component) { component.OnPause(nowPaused); });
    if (paused) settings.registry.RunSystems(Phase::Suspend);
}

void Application::SetFocused(bool nowFocused) {
    if (std::exchange(focused, nowFocused) == nowFocused) return;
    Callbacks::Broadcast([=](Component& component) { component.OnFocus(nowFocused); });
    // Shares its phase with pausing and quitting, so a system in it must bear being run more than
    // once in a row.
    if (!focused) settings.registry.RunSystems(Phase::Suspend);
}

bool Application::TryQuit() {
    // Cleared first, so that a refused request does not linger; it must be made again.
    quitRequested = false;
    if (quitting) return true;
    // Walks a copy, since a hook may add another while it runs and so move the list's storage. The
    // first refusal ends the round, and later hooks are not asked.
    for (const QuitHook& hook : std::vector(quitHooks)) {
        try {
            if (!hook.owner.Expired() && !hook.mayQuit()) return false;
        } catch (...) {
            // A hook that throws does not block quitting; it is logged and counts as consent.
            Log::CurrentException("a quit hook");
        }
    }
    // Set once nobody has refused and before OnQuit is sent, so a nested or later TryQuit returns
    // true without a second broadcast.
    quitting = true;
    Callbacks::Broadcast([](Component& component) { component.OnQuit(); });
    settings.registry.RunSystems(Phase::Suspend);
    return true;
}

// The accessors that go through here throw outside an application's life; Exists can be asked at
// any time.
Application& Application::Current() {
    if (!running) throw InvalidOperationError("no application is running");
    return *running;
}

bool Application::Exists() {
    return running != nullptr;
}

bool Application::IsPaused() {
    return Current().paused;
}

bool Application::IsFocused() {
    return Current().focused;
}

bool Application::IsQuitting() {
    return Current().quitting;
}

void Application::RequestQuit() {
    // Only raises a flag, so the caller carries on as usual; the hooks have their say in TryQuit.
    Current().quitRequested = true;
}

void Application::AddQuitHook(const Tracked* owner, std::function<bool()> mayQuit) {
    // The handle lets TryQuit skip the hook once its owner is gone, so the hook may refer to the
    // owner without keeping it alive.
    Current().quitHooks.push_back({owner ? owner->GetHandle() : Handle{}, std::move(mayQuit)});
}

const std::filesystem::path& Application::DataFolder() {
    return Current().settings.dataFolder;
}

const std::vector<std::filesystem::path>& Application::ContentFolders() {
    return Current().settings.contentFolders;
}

std::filesystem::path Application::ShippedContentFolder() {
    // Linux's link to the running executable, so the result does not depend on the working
    // directory.
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path beside = home / "content";
    // For /opt/game/bin/app this is /opt/game/bin/content if that exists, and otherwise a folder
    // under /opt/game/share, which is returned without a check that it exists.
    return std::filesystem::exists(beside) ? beside : home.parent_path() / "share/zarvelune/content";
}

const Registry& Application::GetRegistry() {
    return Current().settings.registry;
}

const Project& Application::GetProject() {
    return Current().project;
}

std::string Application::Version() {
    return std::string(BuildVersion());
}

int Application::TargetFrameRate() {
    return Current().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Current().targetFrameRate = framesPerSecond;
}

bool Application::VerticalSync() {
    return Current().verticalSync;
}

void Application::SetVerticalSync(bool on) {
    Current().verticalSync = on;
}

}  // namespace zarv
