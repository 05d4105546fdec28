/*
 * Turns a number of modules into full-sized parts and coloured ropes. SetNextActiveObject shows a
 * state at once, while OpenRocket does so for the older parts and lets Grow animate the newest.
 */
#include "game/mainquest/rocket/rocket_graphic.h"

#include <algorithm>

#include "engine/tween/transform_tweens.h"

namespace zarv {

namespace {

constexpr float kSecondsBeforeGrowth = 0.5f;
constexpr float kGrowthSeconds = 0.75f;
constexpr double kSecondsToAdmire = 1;

}  // namespace

void RocketGraphic::Describe(Fields& fields) {
    BaseGraphic::Describe(fields);
    fields("greenMaterial", greenMaterial)("grayMaterial", grayMaterial)("rocketParts", rocketParts)("ropes", ropes);
}

int RocketGraphic::ClampToParts(int index) const {
    // With 4 parts, -1 becomes 0, 2 stays 2 and 9 becomes 3. At least one part has to be set,
    // since 0 is also the answer for an empty list.
    return std::max(0, std::min(index, static_cast<int>(rocketParts.size()) - 1));
}

void RocketGraphic::SetNextActiveObject(int index) {
    SetRocket(ClampToParts(index));
    SetRope(ClampToParts(index));
}

void RocketGraphic::SetRocket(int index) {
    // An index of -1 touches no part, which is what OpenRocket passes when only the first part is
    // to grow.
    for (int part = 0; part <= index; ++part) rocketParts.at(part)->SetLocalScale(Vec3(1));
}

void RocketGraphic::SetRope(int index) {
    for (int position = 0; const RocketRope& rope : ropes) {
        const bool isDone = position < index;
        // With index 2, ropes 0 and 1 are grey, rope 2 is green and later ones are hidden. A whole
        // rocket has no next rope.
        const bool isNext = position == index && !_localData->DidCompleted();
        rope.body->SetActive(isDone || isNext);
        for (const Ref<MeshRenderer>& part : rope.ropePart) part->SetMaterial(isDone ? grayMaterial : greenMaterial);
        ++position;
    }
}

void RocketGraphic::OpenRocket(int index) {
    const int newest = ClampToParts(index);
    // Modules that came to the wallet some other way have had no arrival of their own.
    SetRocket(newest - 1);
    SetRope(index);
    Run(Grow(rocketParts.at(newest)));
}

Task<> RocketGraphic::Grow(Ref<Transform> part) {
    co_await tween::Scale(*part, Vec3(1), kGrowthSeconds).Delay(kSecondsBeforeGrowth).Ease(Ease::InOutBack);
    co_await Delay(kSecondsToAdmire, Clock::Scaled);
    // Reached 0.5 + 0.75 + 1 = 2.25 seconds after the growth is ordered.
    _localData->camera->Inactivate();
}

}  // namespace zarv
