#pragma once

#include <memory>

#include "engine/core/event.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// The list of active quests, and deliveries to quest sites.
namespace EventManager::Quest {

inline Event<std::shared_ptr<QuestDetails>> OnQuestAdded;
inline Event<std::shared_ptr<QuestDetails>> OnQuestRemoved;
inline Event<std::shared_ptr<QuestDetails>> OnQuestUpdated;
inline Event<std::shared_ptr<QuestDetails>> OnQuestDirection;
inline Event<std::shared_ptr<QuestDetails>> OnQuestNeedCollected;
/// The quest is always null.
inline Event<std::shared_ptr<QuestDetails>> OnDivoziReceivedStatue;
/// The quest is always null.
inline Event<std::shared_ptr<QuestDetails>> OnRizidReceivedStatue;
/// Whether to show the hint.
inline Event<bool> OnSeismographCompleted;
/// Whether to show the hint.
inline Event<bool> OnChutuluCompleted;

}  // namespace EventManager::Quest

}  // namespace zarv
