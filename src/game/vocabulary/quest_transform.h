#pragma once

#include "engine/scene/component.h"

namespace zarv {

/// Marks an object as a target of the quest indicators.
class QuestTransform : public Component {};

}  // namespace zarv
