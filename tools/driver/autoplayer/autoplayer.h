#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/autoplayer/errand.h"
#include "driver/autoplayer/idle_clock.h"

namespace zarv {

/// How an autoplayer differs from a player who came only to play.
struct AutoplayerOptions {
    /// Takes every rewarded video that the game offers.
    bool watchesVideos = false;
    /// Real money to spend in the shop, in US dollars.
    double shopBudget = 0;
};

/// Plays as a person does: it looks at the scene, but acts only by touches on the joystick and on buttons that are
/// visible and uncovered. It proves that the content can be finished, measures the pacing, and is the load for
/// benchmarks.
class Autoplayer {
public:
    using Goal = std::function<bool()>;

    struct Outcome {
        double playedSeconds = 0;
        bool reached = false;
    };

    using Options = AutoplayerOptions;

    explicit Autoplayer(Driver& driver, const Options& options = {});

    /// Plays until the goal holds or the time is up. Throws, saying what it was trying to do, when ten minutes of
    /// game time bring no progress.
    Outcome Play(double limitSeconds, const Goal& goal = {});
    const std::string& LastDeed() const { return lastDeed; }
    /// The longest stretch of all its play so far in which it got nowhere (see `IdleClock`).
    const IdleClock::Stretch& LongestIdle() const { return idle.Longest(); }
    /// The longest stretch in words, such as "1.5 min of hunting, ending 42.0 min in at (10, -3)".
    std::string DescribeLongestIdle() const;

    /// The level as the player sees it.
    static Goal LevelReached(int shownLevel);
    /// A giver's quest, or a main quest such as "MainQuest_Rocket". Throws for an unknown name.
    static Goal QuestCompleted(const std::string& name);

private:
    Deed Act();
    Deed ClosePopUps();

    Driver& driver;
    Hands hands;
    /// The most pressing first.
    std::vector<std::unique_ptr<Errand>> errands;
    /// The options' errands: their panels come before the pop-ups are closed, and their pursuits before the errands'.
    std::vector<std::unique_ptr<Errand>> modes;
    std::string lastDeed;
    IdleClock idle;
};

}  // namespace zarv
