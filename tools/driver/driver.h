#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "driver/percentiles.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "platform/hosts/offscreen_renderer.h"

namespace zarv {

/// The real game on a windowless host and a virtual clock. It changes the game only through touches and time.
/// Destroying it without `Quit` is like pulling the plug: nothing more is saved.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    struct Options {
        std::filesystem::path dataFolder;
        std::uint64_t seed = 1;
        DateTime now = DateTime::Parse("2027-03-01 10:00:00");
        glm::ivec2 size{540, 960};
        std::optional<std::filesystem::path> remoteConfig;
        /// Settings for the local store, laid over the shipped ones.
        std::optional<std::filesystem::path> store;
        /// Shows the testers' cheat menu.
        bool cheats = false;
        /// Settings for the local ad network, laid over the shipped ones.
        std::optional<std::filesystem::path> ads;
        /// Searched in order; empty means the shipped content.
        std::vector<std::filesystem::path> contentFolders;
        /// Keeps each frame's logic in the thread's processor time too. Reading that clock is a call into the
        /// system, twice a frame, so a player that only plays leaves it off.
        bool timesLogicOnProcessor = true;
        /// Keeps every frame's times for `TakeFrameTimes`, for those that work out their spread; without it, only
        /// `TakeFrameTally`'s bins, whose memory does not grow with the frames played.
        bool keepsEveryFrame = true;
        /// Bakes every navigation tile, keeping each for `TileRecord::Shipped().AddTo`, instead of taking the shipped
        /// ones.
        bool recordsTiles = false;
    };

    /// What each frame cost, in milliseconds.
    struct FrameTimes {
        std::vector<float> logic;
        /// The same in the thread's processor time, which leaves out what other programs took; empty unless the
        /// options ask for it.
        std::vector<float> logicOnProcessor;
        std::vector<float> draw;
    };

    explicit Driver(Options options);

    /// Only a measurement that imitates a slow machine gives a frame another length.
    void Step(bool draw = false, double seconds = kFrameSeconds);
    void Wait(double seconds, bool draw = false);
    /// False when the condition still does not hold after the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds);
    /// Whether the loading screen has gone and the game is running.
    bool IsReady() const;
    /// Runs until it is. Throws after a minute of game time.
    void Ready();

    /// Delivers the touch, which counts pixels from the top left, and runs one frame.
    void Touch(TouchPhase phase, Vec2 pixel);
    void Tap(Vec2 pixel);
    /// Puts the game away, moves the wall clock (back, for a negative time) and comes back.
    void Away(double seconds);
    /// The ordinary quit, with its save.
    void Quit();
    /// Quits and starts again on the same data, after that long with the game closed, and runs until ready.
    void Restart(double secondsClosed = 0);
    /// Whether the game has asked its host to quit.
    bool QuitRequested() const { return application->QuitRequested(); }

    FrameStats Screenshot(const std::filesystem::path& file) { return renderer.Screenshot(file); }
    OffscreenRenderer& Renderer() { return renderer; }

    /// Of frames run, over restarts and without time away.
    double SecondsPlayed() const { return static_cast<double>(frames) * kFrameSeconds; }
    FrameTimes TakeFrameTimes() { return std::exchange(times, {}); }
    /// The wall clock's times of logic and drawing, since the last call.
    struct FrameTally {
        Tally logic;
        Tally draw;
    };
    FrameTally TakeFrameTally() { return std::exchange(tally, {}); }
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }

private:
    void Start();
    void RunLogic(double seconds);

    Options options;
    FolderLock lock;
    OffscreenRenderer renderer;
    std::optional<Application> application;
    FrameTimes times;
    FrameTally tally;
    std::int64_t frames = 0;
};

}  // namespace zarv
