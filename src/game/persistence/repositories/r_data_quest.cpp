/*
 * Stores quests in two lists of the QuestDataModel: plain quests found by quest name, and serial
 * quests found by panel name, which they keep in the same questName member. Getters hand out
 * shared records, so a change to a stored one shows in the model at once, whereas a record made
 * for an unknown name has to be passed to the setter. CopyDataToStorage turns each saved
 * LegacyQuest into a detail record and stores it through SetQuest or SetSerialQuest.
 */
#include "game/persistence/repositories/r_data_quest.h"

#include <algorithm>
#include <array>

#include "engine/core/fields.h"
#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* KEY_SUFFIX = "_QUEST";
// Lower than any index from 0 up, so a new panel can be told from one saved at quest 0.
constexpr int kNeverSaved = -1;
constexpr int kLegacySeriesLength = 11;
constexpr std::array kLegacyPanels = {"Cabin", "Jets", "Rudder", "Engine", "Engine2"};

/// Older versions saved the whole live quest; these are the members that matter.
struct LegacyQuest {
    bool fullComplete = false;
    bool didShowFirstTimeHint = false;
    std::shared_ptr<QuestNeed> need{};
    QuestState state{};

    std::shared_ptr<QuestDetailData> ToDetail() const {
        return std::make_shared<QuestDetailData>(fullComplete, didShowFirstTimeHint, need, state);
    }

    void Describe(Fields& fields) {
        fields("fullComplete", fullComplete)("didShowFirstTimeHint", didShowFirstTimeHint)("need", need);
        fields("state", state);
    }
};

QuestDataModel& Model() {
    return *RStorage::Instance().QuestDataModel;
}

}  // namespace

std::shared_ptr<QuestData> RDataQuest::GetQuest(const std::string& questName) {
    auto* stored = FindBy(Model().Quests, &QuestData::questName, questName);
    auto quest = stored ? *stored : std::make_shared<QuestData>(questName);
    // Runs for a found record as well as a new one, since either may come without a detail.
    Ensure(quest->questDetailData);
    return quest;
}

void RDataQuest::SetQuest(std::shared_ptr<QuestData> quest) {
    Store(Model().Quests, &QuestData::questName, std::move(quest));
}

std::shared_ptr<SerialQuestData> RDataQuest::GetSerialQuest(const std::string& panelName) {
    auto* stored = FindBy(Model().SerialQuests, &QuestData::questName, panelName);
    auto quest = stored ? *stored : std::make_shared<SerialQuestData>(QuestData{panelName}, kNeverSaved);
    Ensure(quest->questDetailData);
    return quest;
}

void RDataQuest::SetSerialQuest(const std::string& panelName, const SerialQuestData& quest) {
    const auto* stored = FindBy(Model().SerialQuests, &QuestData::questName, panelName);
    // With index 4 stored, a quest with index 3 is dropped, but another 4 goes through and
    // replaces the detail, so the state within one quest can still change.
    if (stored && quest.currentQuestIndex < (*stored)->currentQuestIndex) {
        return;
    }
    Store(Model().SerialQuests, &QuestData::questName,
          std::make_shared<SerialQuestData>(QuestData{panelName, quest.questDetailData}, quest.currentQuestIndex));
}

bool RDataQuest::IsGatheredBesides(CurrencyType type, const std::string& questName) {
    const auto gathers = [&](const QuestData& quest) {
        const QuestDetailData* detail = quest.questDetailData.get();
        // For a serial quest questName holds the panel name, so leaving one out takes the panel's
        // name. The detail and the need may be null and are tested before they are read.
        return quest.questName != questName && detail && detail->questNeed && detail->questNeed->type == type &&
               (detail->state == QuestState::Ongoing || detail->state == QuestState::NeedCollected);
    };
    return std::ranges::any_of(Ensure(Model().Quests), [&](const auto& quest) { return quest && gathers(*quest); }) ||
           std::ranges::any_of(Ensure(Model().SerialQuests),
                               [&](const auto& quest) { return quest && gathers(*quest); });
}

void RDataQuest::CopyDataToStorage() {
    for (const auto& [name, key] : LegacyKeys<QuestNameLibrary>("", KEY_SUFFIX)) {
        SetQuest(std::make_shared<QuestData>(EnumName(name), repository.GetLegacy<LegacyQuest>(key)->ToDetail()));
    }
    CheckSerialQuest(QuestNameLibrary::CatchTheSubMarine);
    CheckSerialQuest(QuestNameLibrary::CatchTheOrca);
}

bool RDataQuest::HasKey() {
    return !LegacyKeys<QuestNameLibrary>("", KEY_SUFFIX).empty();
}

// Both series are stored under the same panel names, so the second call can keep or raise an index
// left by the first, but not lower it.
void RDataQuest::CheckSerialQuest(QuestNameLibrary name) {
    for (const std::string panel : kLegacyPanels) {
        for (const auto& [index, key] :
             NumberedLegacyKeys(KeyOf(panel + "_", name, "_"), kLegacySeriesLength, KEY_SUFFIX)) {
            const auto quest = repository.GetLegacy<LegacyQuest>(key);
            const bool isCompleted = quest->state == QuestState::Completed;
            if (isCompleted || quest->state == QuestState::Ongoing) {
                // A Completed quest at index 3 is stored as 4 with the detail of quest 3. If quest
                // 4 is Ongoing and comes after it, it is stored as 4 too and replaces that detail,
                // as SetSerialQuest accepts an equal index.
                SetSerialQuest(panel, {{panel, quest->ToDetail()}, isCompleted ? index + 1 : index});
            }
        }
    }
}

}  // namespace zarv::inline GAME::inline DAL
