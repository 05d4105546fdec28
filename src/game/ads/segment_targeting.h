#pragma once

#include <string_view>

#include "platform/publisher/condition_evaluator.h"

namespace zarv {

class AdMediation;

/// Puts the player into the publisher's segments, for the mediation to aim its ads by. The configuration is a JSON
/// list of groups, each `{"name", "segment_id", "categories": [{"name", "category_id", "condition"}]}`; a group
/// with a category whose condition holds for the player becomes one segment with the ids of all such categories.
/// Runs once, before the mediation starts; any fault ends it with nothing set.
struct SegmentTargeting {
    /// What a condition may ask of the player.
    static ConditionEvaluator::Context PlayerContext();
    static void Apply(std::string_view configuration, const ConditionEvaluator::Context& context,
                      AdMediation& mediation);
};

}  // namespace zarv
