#include "engine/scene/transform.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/core/static.h"
#include "engine/scene/bound_call.h"
#include "engine/scene/component_index.h"
#include "engine/scene/scene.h"

namespace zarv {
namespace {

/// An axis that is scaled to nothing cannot be undone, and gives 0.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] != 0 ? vector[axis] / scale[axis] : 0;
    return vector;
}

/// The transforms whose poses wait for a writer (a tail's first bone each), looked up only when one is read. A crowd
/// has thousands, each found and let go in every step.
Static<std::unordered_map<const Transform*, DeferredPose*>> deferredPoses;

}  // namespace

Transform::~Transform() {
    if (poseDeferred) deferredPoses->erase(this);
}

void Transform::DescribeOperations(Operations& operations) {
    operations("SetActive", &GetObject(), &Object::SetActive);
}

// A stale transform has marked everything below it already, so these call nothing then: a tail poses its bones from
// the root out, and each bone after the first is stale by the time it is written.
void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(local.position, position) != position && !stale) MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(local.rotation, rotation) != rotation && !stale) MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(local.scale, scale) != scale && !stale) MarkStale();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// Every agent that turns sets its rotation in every frame, and the product with the parent's is worked out in place
// rather than called out for.
[[gnu::flatten]] void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

// This and `RefreshWorldPose` run for every agent and moving object in every frame, and left to itself the compiler
// calls out for each product of the maths library and for the parent's pose: they are worked out in place instead.
[[gnu::flatten]] Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    const Pose& pose = WorldPose();
    return Unscale(glm::conjugate(pose.rotation) * (worldPoint - pose.position), pose.scale);
}

Mat4 Transform::WorldMatrix() const {
    const Pose& pose = WorldPose();
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
    matrix[3] = Vec4(pose.position, 1);
    return matrix;
}

void Transform::DeferPose(DeferredPose* writer) {
    if (poseDeferred) deferredPoses->erase(this);
    poseDeferred = writer != nullptr;
    if (!writer) return;
    deferredPoses->insert_or_assign(this, writer);
    // Whatever reads a pose at or below this one must now come up through it.
    MarkStale();
}

// Out of line, so that the refresh that every read may run stays small.
[[gnu::noinline]] void Transform::WriteDeferredPose() const {
    poseDeferred = false;
    auto& waiting = *deferredPoses;
    const auto found = waiting.find(this);
    if (found == waiting.end()) return;
    DeferredPose* const writer = found->second;
    waiting.erase(found);
    // It writes local poses only, of transforms that are all stale: nothing is marked again.
    writer->WriteDeferredPose();
}

[[gnu::flatten]] void Transform::RefreshWorldPose() const {
    if (poseDeferred) [[unlikely]]
        WriteDeferredPose();
    if (parent) {
        // Straight into place, with the parent's pose read once: the position as TransformPoint works it out.
        const Pose& above = parent->WorldPose();
        world.position = above.position + above.rotation * (above.scale * local.position);
        world.rotation = above.rotation * local.rotation;
        world.scale = local.scale * above.scale;
        parent->staleBelow = false;
    } else {
        world = local;
    }
    stale = false;
    ++revision;
}

void Transform::MarkStale() {
    // Below a stale transform everything is stale already. A chain of only children, such as a tail's bones, is
    // walked down in a loop rather than a call for each link.
    Transform* at = this;
    while (!std::exchange(at->stale, true) && !std::exchange(at->staleBelow, true)) {
        if (at->children.size() != 1) {
            for (Transform* child : at->children) child->MarkStale();
            return;
        }
        at = at->children.front();
    }
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

bool Transform::IsUnder(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void Transform::NoteReshaped() {
    for (Transform* at = this; at; at = at->parent) ++at->shapeRevision;
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent ? parent->children : GetObject().GetScene().roots;
}

void Transform::SetParent(Transform* newParent, KeepPose keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsUnder(*this)) {
        throw InvalidOperationError(fmt::format("{} cannot be put under itself", GetObject().Path()));
    }

    const Pose before = WorldPose();
    std::erase(Siblings(), this);
    Transform* const oldParent = std::exchange(parent, newParent);
    if (oldParent) oldParent->NoteReshaped();
    NoteReshaped();
    ComponentIndex::Get().NoteChangeBelow(*this);
    if (parent) GetObject().MoveToScene(parent->GetObject().GetScene());
    Siblings().push_back(this);
    MarkStale();
    keptWorldPose = keep == KeepPose::World;
    if (keptWorldPose) {
        SetPose(before.position, before.rotation);
        SetLocalScale(parent ? Unscale(before.scale, parent->WorldScale()) : before.scale);
    }

    if (oldParent) oldParent->GetObject().NotifyChildrenChanged();
    if (newParent) newParent->GetObject().NotifyChildrenChanged();
    GetObject().NotifyParentChanged();
    GetObject().RefreshActivation();
}

Transform* Transform::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (Transform* child : children) {
        if (child->GetObject().Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::FindDescendant(std::string_view name) const {
    for (Transform* child : children) {
        if (child->GetObject().Name() == name) return child;
        if (Transform* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    NoteReshaped();
    ComponentIndex::Get().NoteChangeBelow(*this);
    if (parent) parent->GetObject().NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace zarv
