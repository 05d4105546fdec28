/*
 * Shows one random child of an object, or spreads an object's children along the z axis as an
 * operation offered by name.
 */
#include "game/framework/scene/child_arrangers.h"

#include "engine/scene/bound_call.h"
#include "game/framework/extensions/list_extensions.h"

namespace zarv {

void RandomChildSelector::OnEnable() {
    // Filled only while empty, so children added after the first fill are not picked up.
    if (children.empty()) children.assign(GetTransform().Children().begin(), GetTransform().Children().end());
    const Ref<Transform> chosen = RandomItem(children);
    for (const Ref<Transform>& child : children) child->GetObject().SetActive(child == chosen);
}

void MakeChildrenGoFurther::DescribeOperations(Operations& operations) {
    operations("MoveFurther", this, &MakeChildrenGoFurther::MoveFurther);
}

void MakeChildrenGoFurther::MoveFurther() {
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        // These are world positions, whatever the parent's own: a unit of 2 puts the children at z
        // = 0, 2 and 4.
        GetTransform().Child(i).SetPosition(kForward * (static_cast<float>(i) * unitToMoveFurtherOnZ));
    }
}

}  // namespace zarv
