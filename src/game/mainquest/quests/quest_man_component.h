#pragma once

#include "game/framework/r_behaviour.h"
#include "game/mainquest/quests/quest_man_local_data.h"

namespace zarv {

/// A part of a quest giver. It lives below the giver, which hands it the local data as it starts.
class QuestManComponent : public RBehaviour {
public:
    virtual void Initialise(QuestManLocalData& data) { _localData = &data; }

protected:
    QuestManComponent() = default;

    const QuestDetails& Quest() const { return *_localData->details; }
    const QuestSettings& Settings() const { return *_localData->settings; }
    /// What is handed in, over what is needed.
    std::string ProgressText() const;

    QuestManLocalData* _localData = nullptr;
};

}  // namespace zarv
