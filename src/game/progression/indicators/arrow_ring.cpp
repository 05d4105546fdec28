/*
 * Keeps arrow badges around one centre from covering each other and keeps them readable at any
 * camera distance. Each late update collects the badges' bearings, works out how far each must
 * turn aside, and moves, scales and relabels them. Badges shift along local x only, so their
 * bearings stay true and the spreading does not feed back into itself.
 */
#include "game/progression/indicators/arrow_ring.h"

#include "engine/camera/camera.h"
#include "engine/scene/object.h"

namespace zarv {

namespace {

constexpr int kSpreadRounds = 12;
/// A camera that has left the creature for a hint must not blow the badges up.
constexpr float kLargestScale = 2.4f;
/// An arrow whose direction has less z than this would lie under a label below it.
constexpr float kPointingDown = -0.35f;

}  // namespace

std::vector<float> SpreadBearings(const std::vector<float>& bearings, float leastGap) {
    std::vector<float> turns;
    SpreadBearings(bearings, leastGap, turns);
    return turns;
}

// The bearings must not be a view of turns, which is overwritten first. Parting one pair can push
// another together, hence several rounds; their number is fixed, so a crowded ring may end with
// gaps below leastGap.
void SpreadBearings(std::span<const float> bearings, float leastGap, std::vector<float>& turns) {
    turns.assign(bearings.size(), 0.f);
    for (int round = 0; round < kSpreadRounds; ++round) {
        for (std::size_t first = 0; first < bearings.size(); ++first) {
            for (std::size_t second = first + 1; second < bearings.size(); ++second) {
                const float side = DeltaAngle(bearings[first], bearings[second]);
                const float gap = side + turns[second] - turns[first];
                const float direction = side < 0 ? -1 : 1;
                // Each of the two takes half of what is missing. Bearings 0 and 10 with a least
                // gap of 30 lack 20, so they turn by -10 and +10 and end 30 apart. Equal bearings
                // count as side 0, and the second goes to the positive side.
                const float push = std::max(leastGap - gap * direction, 0.f) / 2 * direction;
                turns[first] -= push;
                turns[second] += push;
            }
        }
    }
}

void ArrowBadge::KeepLabelClear() {
    const Vec2 place = label->AnchoredPosition();
    // Only the sign is chosen, so the label keeps its distance: above a badge that points down,
    // below any other.
    const float height = GetTransform().Forward().z < kPointingDown ? std::abs(place.y) : -std::abs(place.y);
    if (height != place.y) label->SetAnchoredPosition({place.x, height});
}

void ArrowRing::Describe(Fields& fields) {
    fields("referenceViewHeight", referenceViewHeight)("spacing", spacing)("stepAsideSpeed", stepAsideSpeed);
}

void ArrowRing::OnLateUpdate() {
    const std::vector<ArrowBadge*> badges = FindAllInChildren<ArrowBadge>();
    if (badges.empty()) return;
    bearings.clear();
    for (const ArrowBadge* badge : badges) bearings.push_back(badge->GetTransform().EulerAngles().y);

    const float scale = BadgeScale();
    // The first badge's z stands for the whole ring, which assumes that all badges sit at the same
    // radius.
    const float radius = badges.front()->GetTransform().LocalPosition().z;
    // Length over radius is an angle in radians: a spacing of 1 at scale 2 on radius 4 gives 0.5,
    // about 29 degrees.
    SpreadBearings(bearings, glm::degrees(spacing * scale / radius), turns);
    for (std::size_t index = 0; index < badges.size(); ++index) {
        Transform& badge = badges[index]->GetTransform();
        Vec3 position = badge.LocalPosition();
        // Moves a share of the remaining way each frame, so badges glide aside. A turn of 10
        // degrees on radius 4 aims at x = 0.7.
        position.x = Lerp(position.x, glm::radians(turns[index]) * radius, stepAsideSpeed * Time::Delta());
        badge.SetLocalPosition(position);
        badge.SetLocalScale(Vec3(scale));
        badges[index]->KeepLabelClear();
    }
}

float ArrowRing::BadgeScale() const {
    const Camera& camera = *Camera::Main();
    const float distance = glm::distance(camera.GetTransform().Position(), GetTransform().Position());
    // The height that the camera sees at the ring's distance. At 30 units and 60 degrees it is
    // about 34.6, which against a reference of 20 gives a scale of 1.73. Nearer cameras never
    // shrink badges below 1.
    const float viewHeight = 2 * distance * std::tan(glm::radians(camera.SeenFieldOfView()) / 2);
    return std::clamp(viewHeight / referenceViewHeight, 1.f, kLargestScale);
}

}  // namespace zarv
