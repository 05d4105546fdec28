#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/autoplayer/errand.h"

namespace zarv {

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

    explicit Autoplayer(Driver& driver);

    /// Plays until the goal holds or the time is up. Throws, saying what it was trying to do, when ten minutes of
    /// game time bring no progress.
    Outcome Play(double limitSeconds, const Goal& goal = {});
    const std::string& LastDeed() const { return lastDeed; }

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
    std::string lastDeed;
};

}  // namespace zarv
