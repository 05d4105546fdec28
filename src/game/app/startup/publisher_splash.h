#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

/// Holds the first scene for as long as remote configuration asks, and then moves on to the start-up scene.
class PublisherSplash : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("seconds", seconds); }
    void OnStart() override { Run(ShowAndMoveOn()); }

private:
    Task<> ShowAndMoveOn();

    float seconds = 1;
};

}  // namespace zarv
