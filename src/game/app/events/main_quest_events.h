#pragma once

#include <string>

#include "engine/core/event.h"

namespace zarv {

/// The strands of the story.
namespace EventManager::MainQuest {

/// The name of the quest's `QuestNameLibrary` member.
inline Event<std::string> OnQuestCompleted;

}  // namespace EventManager::MainQuest

}  // namespace zarv
