/*
 * Applies placement, turning and group switching to scene objects, and builds the names that
 * depend on more than a target. The `Describe` methods call their base first, so the shared fields
 * come before a node's own. The `Perform` methods here read their fields when the node runs, not
 * when it is created.
 */
#include "game/composite/nodes/scene_actions.h"

#include "game/composite/node_effects.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

void SelectedObjectsAction::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("targets", targets);
}

void SelectedObjectsAction::SetAllActive(bool active) const {
    // The objects are switched one by one in the order content lists them, and each entry must be
    // set.
    for (const Ref<Object>& target : targets) target->SetActive(active);
}

void ChangeObjectsParent::Describe(Fields& fields) {
    TargetAction::Describe(fields);
    fields("newParent", newParent);
}

std::string ChangeObjectsParent::NameFor(const std::string& name) const {
    // The parent is optional and shows as "None" when unset, while the target's name has already
    // been checked by the caller.
    return fmt::format("{}'s Parent Change To {}", name, newParent ? newParent->GetObject().Name() : "None");
}

void ChangePosition::Describe(Fields& fields) {
    TargetAction::Describe(fields);
    fields("localPosition", localPosition)("relative", relative);
    fields("positionType", positionType)("positionTransform", positionTransform)("position", position);
}

void ChangePosition::Perform() {
    // Only the chosen source is read, so `positionTransform` may stay unset while the type is
    // `Vector`. A transform's place is taken at the moment of the run, and its later moves have no
    // effect on the target.
    const Vec3 place = positionType == PositionTypes::Transform ? positionTransform->Position() : position;
    PlaceAt(*target, place, localPosition, relative);
}

void ChangeRotation::Describe(Fields& fields) {
    TargetAction::Describe(fields);
    fields("localRotation", localRotation)("rotation", rotation);
}

void ChangeRotation::Perform() {
    // The rotation is the final one and is not added to the present one, so running the node twice
    // gives the same result.
    TurnTo(*target, rotation, localRotation, /*relative=*/false);
}

void ExecuteSceneEvent::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("calls", calls);
}

std::string ExecuteSceneEvent::GetCompositeName() const {
    std::string name = InstantAction::GetCompositeName();
    for (const BoundCall& call : calls.calls) {
        // A call without a target has no object to name and is left out.
        if (call.target) name += fmt::format(" 1. {}/{}", call.target->GetObject().Name(), call.operation);
    }
    return name;
}

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
