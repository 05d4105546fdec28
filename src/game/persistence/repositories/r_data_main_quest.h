#pragma once

#include <string>

#include "game/persistence/repositories/migrating_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// Which main quests are completed, by name.
class RDataMainQuest : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    bool GetQuestCompleted(const std::string& questName);
    void SetQuest(const std::string& questName, bool isCompleted);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
