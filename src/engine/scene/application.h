#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/registry.h"

namespace zarv {

/// content/project.json.
struct Project {
    /// In the order of their indices.
    std::vector<std::string> scenes;
    /// Those after "Default".
    std::vector<std::string> layers;

    void Describe(Fields& fields) { fields("scenes", scenes)("layers", layers); }
};

/// One run of the engine. A host makes it, steps it and destroys it; there is one at a time. Destroying it destroys
/// every object, resets all static state and warns of what leaked.
class Application {
public:
    struct Settings {
        Registry registry;
        /// Searched in order, so an earlier folder overlays a later one.
        std::vector<std::filesystem::path> contentFolders;
        std::filesystem::path dataFolder;
    };

    explicit Application(Settings settings);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Runs one frame that took `realSeconds`.
    void Step(double realSeconds);
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Asks the quit hooks and, unless one refuses, tells every component. Returns whether the host should stop.
    bool TryQuit();
    /// True after the game has called `RequestQuit`, until the host answers with `TryQuit`.
    bool QuitRequested() const { return quitRequested; }

    static bool Exists();
    static bool IsPaused();
    static bool IsFocused();
    /// True from an accepted quit, or the start of shutdown, on.
    static bool IsQuitting();
    static void RequestQuit();
    /// The hook is asked before a quit, for as long as `owner` lives; false refuses the quit.
    static void AddQuitHook(const Tracked* owner, std::function<bool()> mayQuit);

    static const std::filesystem::path& DataFolder();
    static const std::vector<std::filesystem::path>& ContentFolders();
    /// The content that ships with this program, found from the program's own location.
    static std::filesystem::path ShippedContentFolder();
    static const Registry& GetRegistry();
    static const Project& GetProject();
    static std::string Version();

    /// 0 means no cap. The window host keeps to it.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool VerticalSync();
    static void SetVerticalSync(bool on);

private:
    struct QuitHook {
        Handle owner;
        std::function<bool()> mayQuit;
    };

    static Application& Current();
    void RunPhysicsSteps();
    void ShutDown();

    Settings settings;
    Project project;
    std::vector<QuitHook> quitHooks;
    int trackedAtStart;
    int targetFrameRate = 60;
    bool verticalSync = true;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool quitting = false;
};

}  // namespace zarv
