/*
 * Saves the whole list of item details as one repository value, so a write replaces the previous
 * list. An empty list is the fallback.
 */
#include "game/persistence/repositories/r_infestation_quest_data.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// Used as the complete key, with nothing added.
constexpr const char* KEY_PREFIX = "InfestationQuest_Details_";

}  // namespace

std::vector<RInfestationQuestData::InfestationQuestDetails> RInfestationQuestData::GetControlPanelDetails() {
    return repository.Get(KEY_PREFIX, std::vector<InfestationQuestDetails>());
}

void RInfestationQuestData::SetControlPanelDetails(const std::vector<InfestationQuestDetails>& details) {
    repository.Set(KEY_PREFIX, details);
}

}  // namespace zarv::inline GAME::inline DAL
