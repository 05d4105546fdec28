#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace zarv {

/// A hunting ground as it was drawn on a tour of them.
struct Sight {
    Vec3 place;
    FrameStats stats;
    /// Of the probe's frames, the median, logic and drawing together.
    double milliseconds = 0;
    /// In the Deep Sea, which a save from the end of the Coral Sea's story shows as well.
    bool deep = false;
};

/// Holds the joystick hard over, which zooms the camera out, and the creature in its place. While it stays, it shuts
/// the timed deals that the game puts up, as a player who came to look would.
class TreadingWater {
public:
    explicit TreadingWater(Driver& game);
    ~TreadingWater();
    TreadingWater(const TreadingWater&) = delete;
    TreadingWater& operator=(const TreadingWater&) = delete;

    void Step(Vec3 place, bool draw);
    void Stay(Vec3 place, double seconds);

private:
    void Grip();
    void CloseDeals();

    Driver& game;
};

/// Draws every hunting ground at the screen's size, each after its scenery has streamed in; with `deepOnly`, those of
/// the Deep Sea alone.
std::vector<Sight> Tour(Driver& game, bool deepOnly = false);

/// The sight with the most triangles: the busiest place, for the benches that draw and those that time the logic.
const Sight& Busiest(const std::vector<Sight>& sights);

/// A place as the tables name it, by its ground coordinates.
std::string Where(Vec3 place);

}  // namespace zarv
