#include "engine/render/gather.h"

#include "engine/animation/sight_pose.h"
#include "engine/animation/tail_animator.h"
#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"

namespace zarv {

void GatherFrame(RenderQueue& queue) {
    /// Far above everything, looking at the horizon.
    constexpr View kViewOfNothing{.position = {0, 10000, 0}};
    // Tails write their last steps' poses for the frame at once, rather than each at the first bone that is drawn.
    TailAnimator::PoseAllDue();
    const Camera* camera = Camera::Main();
    const View view = camera ? camera->GetView() : kViewOfNothing;
    // Animators' parts and props that only draw take their poses for a frame that may show them.
    SightPose::PoseAllInSight(view);
    queue.Begin(view, Screen::Size());
    queue.atmosphere = Atmosphere::Current();
    queue.time = Time::Now();
    Drawable::SubmitAll(queue, camera ? camera->CullingMask() : LayerMask::All());
    queue.End();
}

}  // namespace zarv
