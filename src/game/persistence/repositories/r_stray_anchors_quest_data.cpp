/*
 * Saves the item details as one list in the repository. To change one item, a caller reads the
 * list, edits it and sets all of it again.
 */
#include "game/persistence/repositories/r_stray_anchors_quest_data.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// This is the full key.
constexpr const char* KEY_PREFIX = "StrayAnchorsQuest_Details_";

}  // namespace

std::vector<RStrayAnchorsQuestData::StrayAnchorsQuestDetails> RStrayAnchorsQuestData::GetDetails() {
    return repository.Get(KEY_PREFIX, std::vector<StrayAnchorsQuestDetails>());
}

void RStrayAnchorsQuestData::SetDetails(const std::vector<StrayAnchorsQuestDetails>& details) {
    repository.Set(KEY_PREFIX, details);
}

}  // namespace zarv::inline GAME::inline DAL
