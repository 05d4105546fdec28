/*
 * Saves one flag per quest through the repository, under a key that KeyOf builds from the prefix
 * and the quest's tag.
 */
#include "game/persistence/repositories/r_data_quest_arrived.h"

#include "game/persistence/repositories/r_data_keys.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* kPrefix = "EVENT_QUEST_ARRIVED_";

}  // namespace

// A quest with no saved flag counts as not arrived.
bool RDataQuestArrived::GetQuestArrived(QuestNameLibrary tag) {
    return repository.Get(KeyOf(kPrefix, tag), false);
}

void RDataQuestArrived::SetQuestArrived(QuestNameLibrary tag, bool isArrived) {
    repository.Set(KeyOf(kPrefix, tag), isArrived);
}

}  // namespace zarv::inline GAME::inline DAL
