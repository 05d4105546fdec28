#pragma once

namespace zarv {

/// Whether something has the player's whole attention, so that an offer must not come up now: a screen that covers
/// the game (any view that dims and blocks it), a screen that speaks at length, a cinematic (its zone, a queued
/// scripted sequence, a ride between the seas, or a camera that has left the creature) or the tutorial.
class PlayerHolds {
public:
    static bool IsHeld();

    static bool IsCoveredByAScreen();
    static bool IsInACinematic();
};

}  // namespace zarv
