#pragma once

#include <vector>

#include "driver/driver.h"
#include "engine/core/random.h"

namespace zarv {

/// A player who does anything at any moment, with two fingers, and now and then plays properly or puts the game away.
class RandomPlayer {
public:
    RandomPlayer(Driver& driver, RandomStream& dice) : driver(driver), dice(dice) {}

    /// Ends with no finger on the screen.
    void Play(double seconds);
    void TapAnywhere();
    void TapAButton();
    void Leave() { driver.Away(AnyAbsence()); }
    double AnyAbsence();

    /// Where the buildings and quest givers stand that are in the world now.
    static std::vector<Vec3> PlacesToVisit();

private:
    void FollowAWhim();
    void HammerAButton();
    void TapTwoButtons();
    void HoldAButton();
    void Drag();
    void UseSecondFinger();
    void VisitAPlace();
    void PlayProperly();
    void DrawAFrame() { driver.Step(/*draw=*/true); }

    bool Maybe() { return dice.Range(0, 2) == 0; }
    Vec2 AnyPixel();
    Vec2 AnyButton();
    void Hesitate(double longestSeconds);
    void LiftSecondFinger();

    Driver& driver;
    RandomStream& dice;
};

}  // namespace zarv
