#pragma once

#include "engine/scene/transform.h"
#include "engine/ui/text.h"

// What all arrows around the creature have in common.
namespace zarv::arrows {

inline constexpr float kMetresPerUnit = 2.5f;
/// A nearer target needs no arrow.
inline constexpr float kOpenDistance = 6;
/// The ring's radius at the tentacles' shortest and longest reach.
inline constexpr float kMinDistance = 3.8f;
inline constexpr float kMaxDistance = 6.15f;
/// Arrows turn after `PlayerRider` has carried them along.
inline constexpr int kOrder = 110;

/// Turns the pivot toward the target along the ground and writes the distance. False, and nothing changes, when the
/// target is nearer than `openDistance`, or when it stands well inside the screen, where its own mark shows the way.
bool Aim(Transform& pivot, Vec3 target, Text& distanceText, float openDistance = kOpenDistance,
         float metresPerUnit = kMetresPerUnit, bool yieldsOnScreen = true);

/// Whether the main camera sees the point well inside the edges of the screen.
bool IsWellOnScreen(Vec3 point);

/// Moves an arrow along its local z onto the ring, which widens with the catching radius.
void PlaceOnRing(Transform& arrow, float minDistance = kMinDistance, float maxDistance = kMaxDistance);

}  // namespace zarv::arrows
