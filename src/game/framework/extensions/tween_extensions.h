#pragma once

#include "engine/tween/tween.h"

namespace zarv::inline Calvane::inline Extensions::inline RExtensionsTween {

/// Swells to `startScale` times `punchAmount` and settles back. The task ends at the peak; `onComplete` runs once the
/// transform has settled.
Task<> DoScalePunch(Ref<Transform> transform, Vec3 startScale, float punchAmount = 1.2f, float delay = 0,
                    float punchTime = 0.1f, float returnTime = 0.2f, Action onComplete = {});
/// The same about a scale of one.
Task<> DoScalePunch(Ref<Transform> transform, float punchAmount = 1.2f, float delay = 0, float punchTime = 0.1f,
                    float returnTime = 0.2f, Action onComplete = {});

/// Vanishes now, then pops in past a scale of one and settles there. The task ends at the peak.
Task<> DoScalePunchFromZero(Ref<Transform> transform, float punchAmount = 1.1f, float scaleTime = 0.5f,
                            float returnTime = 0.1f, float delay = 0, Action onComplete = {});
/// The same as one sequence, which settles at `targetAmount`.
Sequence DoScalePunchFromZeroSequence(Ref<Transform> transform, float punchAmount = 1.1f, float targetAmount = 1,
                                      float scaleTime = 0.5f, float returnTime = 0.1f, float delay = 0,
                                      Action onComplete = {});

}  // namespace zarv::inline Calvane::inline Extensions::inline RExtensionsTween
