/*
 * Spawns a pooled label under this object, places it where the main camera sees a world point, and
 * floats it up on request.
 */
#include "game/framework/screen/ui_text_updater.h"

#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/framework/extensions/rect_extensions.h"

namespace zarv {
namespace {

constexpr float kRise = 50;
constexpr float kRiseSeconds = 0.5f;
constexpr Vec2 kCenter{0.5f};

}  // namespace

void UITextUpdater::CreateTextOnScreen(std::string text, Vec3 worldPosition, bool animate) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 place =
        RExtensionsRect::WorldPointToCanvasLocalRectTransformPoint(worldPosition, *camera, RectTransform::Of(*this));
    Object* label = ObjectPool::Spawn(textPrefab, &GetTransform());
    if (!label) return;

    RectTransform& rect = RectTransform::Of(*label);
    rect.SetAnchors(kCenter, kCenter);
    RExtensionsRect::SetPositionOfPivot(rect, place);
    label->Require<Text>().SetText(std::move(text));
    // A reused label may still be rising from its last use, which would drag it off its new place.
    tween::Kill(&label->GetTransform());
    // Relative, so it ends 50 above its place.
    if (animate) tween::MoveLocalY(label->GetTransform(), kRise, kRiseSeconds).Relative();
}

}  // namespace zarv
