#pragma once

#include <memory>
#include <string>

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/quest_data.h"
#include "game/vocabulary/quest_name_library.h"

namespace zarv::inline GAME::inline DAL {

/// The progress of every quest, and of each control panel's series of quests.
class RDataQuest : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    /// The stored record, or a new one that is not stored. Neither it nor its detail is null.
    std::shared_ptr<QuestData> GetQuest(const std::string& questName);
    void SetQuest(std::shared_ptr<QuestData> quest);
    /// As GetQuest; a panel that was never saved has the index -1.
    std::shared_ptr<SerialQuestData> GetSerialQuest(const std::string& panelName);
    /// A panel's saved index never goes down: an earlier quest is ignored. The detail record is shared.
    void SetSerialQuest(const std::string& panelName, const SerialQuestData& quest);
    /// Whether a saved quest or panel's quest other than the named one is begun, not completed, and needs that
    /// currency. Several quests of the two seas gather the same item, one after the other.
    bool IsGatheredBesides(CurrencyType type, const std::string& questName);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;

private:
    void CheckSerialQuest(QuestNameLibrary name);
};

}  // namespace zarv::inline GAME::inline DAL
