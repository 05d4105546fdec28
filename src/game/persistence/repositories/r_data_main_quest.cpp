/*
 * Records completion by quest name in the main quest model. Any name can be set, but only a fixed
 * list of quests is looked for in the old preferences.
 */
#include "game/persistence/repositories/r_data_main_quest.h"

#include <algorithm>
#include <array>

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

using QuestStatus = MainQuestDataModel::QuestStatus;

// Follows the quest name, as in MainQuest_Rocket_COMPLETED.
constexpr const char* kSuffix = "_COMPLETED";
constexpr std::array kLegacyQuests = {"MainQuest_Rocket", "MainQuest_Kustov", "MainQuest_Seismograph"};

MainQuestDataModel& Model() {
    return *RStorage::Instance().MainQuestDataModel;
}

}  // namespace

bool RDataMainQuest::GetQuestCompleted(const std::string& questName) {
    return ValueOf(Model().QuestStatuses, &QuestStatus::Name, questName).Completed;
}

void RDataMainQuest::SetQuest(const std::string& questName, bool isCompleted) {
    Store(Model().QuestStatuses, &QuestStatus::Name, {questName, isCompleted});
}

void RDataMainQuest::CopyDataToStorage() {
    // The loop variable is a std::string because two plain character pointers cannot be joined
    // with a plus.
    for (const std::string name : kLegacyQuests) {
        // A quest without an old key is skipped, so its stored state is not overwritten with
        // false.
        if (repository.Exists(name + kSuffix)) {
            SetQuest(name, repository.Get(name + kSuffix, false));
        }
    }
}

bool RDataMainQuest::HasKey() {
    return std::ranges::any_of(kLegacyQuests,
                               [this](const std::string& name) { return repository.Exists(name + kSuffix); });
}

}  // namespace zarv::inline GAME::inline DAL
