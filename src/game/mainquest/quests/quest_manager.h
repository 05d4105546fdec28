#pragma once

#include <optional>

#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"
#include "game/mainquest/quests/quest_remote_settings.h"
#include "game/persistence/repositories/r_data_quest.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// Keeps the list of active quests, follows the wallet, and tells each quest when the player holds enough for it.
class QuestManager : public RBehaviour {
public:
    using Quests = std::vector<std::shared_ptr<QuestDetails>>;

    void Describe(Fields& fields) override { fields("questRemoteSettings", questRemoteSettings); }
    void Construct(RDataQuest& questData);
    void OnEnable() override;
    void OnDisable() override;

    static bool HasDataWithThatName(const std::string& questName);
    /// The saved record, or an empty one in the state `Null`. Neither it nor its detail is null.
    static std::shared_ptr<QuestData> GetQuestDetails(const std::string& questName);
    static void SetQuestDetails(std::shared_ptr<QuestData> questData);
    static std::shared_ptr<SerialQuestData> GetSerialQuestData(const std::string& questName);
    static void SetSerialQuestData(const std::string& questName, const SerialQuestData& questData);
    /// Whether another quest, begun and not completed, still gathers that currency.
    static bool IsGatheredBesides(CurrencyType type, const std::string& questName);
    /// True when the condition is `Null` or saved as completed.
    static bool IsConditionMet(QuestNameLibrary conditionQuestName);

    /// Makes the quest `Ongoing`, but only after `OnQuestAdded`. A quest that is active already is left alone.
    static void AddQuest(std::shared_ptr<QuestDetails> quest);
    static void RemoveQuest(std::shared_ptr<QuestDetails> quest);
    /// In the order in which they were added.
    static const Quests& GetQuests() { return shared->quests; }
    static Quests GetQuestByType(CurrencyType type);

    static std::optional<QuestRemoteData> GetQuestRemoteData(QuestNameLibrary questName);

private:
    struct Shared {
        Ref<RDataQuest> questData;
        Quests quests;
        Asset<QuestRemoteSettings> remoteSettings;
    };

    void OnCurrencyIncreased(CurrencyType type);
    void OnInGameViewOpened();

    static inline Static<Shared> shared;

    Asset<QuestRemoteSettings> questRemoteSettings;
};

}  // namespace zarv
