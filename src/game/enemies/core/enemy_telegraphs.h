#pragma once

#include "engine/async/cancellation.h"
#include "engine/scene/object.h"

// The marks on the ground that grow to an attack's reach during its wind-up, and hide when it is over.
// A cancelled one stays as it is, for its attack to put away.
namespace zarv {

struct CircleTelegraphData {
    /// Its first child is the disc that fills it.
    Ref<Object> circleObj;
    Vec3 targetScale{1};
    float duration = 0;
};

struct EnemyCircleTelegraph {
    static Task<> Activate(CircleTelegraphData data, CancellationToken token = {});
};

struct LineTelegraphData {
    /// Has a sprite, whose height grows.
    Ref<Object> line;
    float length = 0;
    float duration = 0;
};

struct EnemyLineTelegraph {
    static Task<> Activate(LineTelegraphData data, CancellationToken token = {});
};

struct SpriteTileTelegraphData {
    /// Its first child has the sprite of the leading tile, its second that of the row behind.
    Ref<Object> renderer;
    float length = 0;
    float duration = 0;
};

/// A row of tiles, laid one at a time.
class EnemySpriteTileTelegraph : public Tracked {
public:
    static constexpr float kTileStep = 0.69f;

    Task<> Activate(SpriteTileTelegraphData data, CancellationToken token = {});
    /// Takes up the row that is being laid, if there is one.
    void PutAway();

private:
    Ref<Object> row;
    Vec2 rowSize{0};
};

}  // namespace zarv
