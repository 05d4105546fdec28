#include "engine/animation/sight_pose.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace zarv {
namespace {

/// Metres about the component within which what it moves may show, or cast a shadow that shows: the largest model
/// that one moves, with the farthest that its motion carries it.
constexpr float kSightMargin = 25;

/// What the main camera saw at the end of the last frame, worked out once a frame.
struct LastSight {
    std::int64_t frame = -1;
    std::optional<Frustum> frustum;
};

Static<LastSight> lastSight;
/// The poses that wait, in the order they began to.
Static<std::vector<SightPose*>> waiting;

const std::optional<Frustum>& MainCameraSight() {
    LastSight& sight = *lastSight;
    if (sight.frame != Time::FrameCount()) {
        sight.frame = Time::FrameCount();
        const Camera* camera = Camera::Main();
        sight.frustum = camera ? std::optional(camera->GetView().GetFrustum()) : std::nullopt;
    }
    return sight.frustum;
}

}  // namespace

SightPose::~SightPose() {
    if (due) std::erase(*waiting, this);
}

void SightPose::Pose(bool onlyDraws) {
    if (onlyDraws) {
        if (const std::optional<Frustum>& sight = MainCameraSight(); sight && !InSight(*sight)) {
            if (!std::exchange(due, true)) waiting->push_back(this);
            return;
        }
    }
    if (std::exchange(due, false)) std::erase(*waiting, this);
    pose(*owner);
}

void SightPose::PoseIfDue() {
    if (!std::exchange(due, false)) return;
    std::erase(*waiting, this);
    pose(*owner);
}

void SightPose::PoseAllInSight(const View& view) {
    if (waiting->empty()) return;
    const Frustum sight = view.GetFrustum();
    std::erase_if(*waiting, [&](SightPose* each) {
        if (!each->InSight(sight)) return false;
        each->due = false;
        each->owner->Guard([&] { each->pose(*each->owner); });
        return true;
    });
}

bool SightPose::OnlyDrawnBelow(const Transform& transform) const {
    for (const ComponentSlot& slot : transform.GetObject().Components()) {
        const Component* component = slot.component.get();
        if (component == &transform || component == owner) continue;
        if (!dynamic_cast<const MeshRenderer*>(component) && !dynamic_cast<const SpriteRenderer*>(component)) {
            return false;
        }
    }
    return std::ranges::all_of(transform.Children(), [&](const Transform* child) { return OnlyDrawnBelow(*child); });
}

bool SightPose::InSight(const Frustum& sight) const {
    const Transform* seen = place.Get();
    return sight.Touches((seen ? *seen : owner->GetTransform()).Position(), kSightMargin);
}

}  // namespace zarv
