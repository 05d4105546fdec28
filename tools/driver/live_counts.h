#pragma once

namespace zarv {

class Driver;

/// What must not pile up however long the game is played.
struct LiveCounts {
    int objects = 0;
    int tasks = 0;
    int tweens = 0;
    int subscriptions = 0;

    static LiveCounts Now();
    /// With the player taken away for as long as it takes every area to be unloaded, and then put back. Counted so,
    /// a game that has been played for hours differs from a new run of its save by no more than `Leeway`.
    static LiveCounts AtRest(Driver& game);
    /// What is made once and then kept: the cards of panels, full pools, and the objects of quests under way.
    static LiveCounts Leeway() { return {.objects = 1400, .tasks = 10, .tweens = 10, .subscriptions = 150}; }
};

}  // namespace zarv
