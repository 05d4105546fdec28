/*
 * Holds the saved progress of the ordinary, serial, main and linear quests and of the Cthulhu
 * event. Each model stands alone and describes its own members. The quest lists exist from
 * construction, so code can add to them directly.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/fields.h"
#include "game/vocabulary/main_quest_sites.h"
#include "game/vocabulary/quest_data.h"
#include "game/vocabulary/shared_list.h"

namespace zarv::inline GAME::inline DAL {

struct QuestDataModel {
    // The list holds pointers, so quest code that keeps one works on the same object that is
    // saved, and its changes need no copying back.
    SharedList<std::shared_ptr<QuestData>> Quests = NewList<std::shared_ptr<QuestData>>();
    SharedList<std::shared_ptr<SerialQuestData>> SerialQuests = NewList<std::shared_ptr<SerialQuestData>>();

    void Describe(Fields& fields) { fields("Quests", Quests)("SerialQuests", SerialQuests); }
};

struct MainQuestDataModel {
    struct QuestStatus {
        std::string Name{};
        bool Completed = false;

        void Describe(Fields& fields) { fields("Name", Name)("Completed", Completed); }
    };

    bool IsDivoziVisited = false;
    bool IsPortalActivated = false;
    SeismographState SeisState{};
    SharedList<QuestStatus> QuestStatuses = NewList<QuestStatus>();

    void Describe(Fields& fields) {
        fields("IsDivoziVisited", IsDivoziVisited);
        // Left out of the save while false, unlike the fields around it, so a save without
        // "PortalActive" means that the portal is not activated.
        fields("PortalActive", IsPortalActivated, {.omitDefault = true});
        fields("SeisState", SeisState);
        fields("QuestStatuses", QuestStatuses);
    }
};

struct CthulhuDataModel {
    CthulhuState State{};
    bool IsRised = false;

    void Describe(Fields& fields) { fields("State", State)("IsRised", IsRised); }
};

struct LinearQuestDataModel {
    int questIndex = 0;
    float progress = 0;
    bool rewardCollected = false;

    void Describe(Fields& fields) {
        fields("questIndex", questIndex)("progress", progress)("rewardCollected", rewardCollected);
    }
};

/// Tasks live in the key-value repository; their model stays in the save, empty.
struct TaskDataModel {
    // Does nothing, but gives this type the same interface as the other models, so it can be
    // described like them.
    void Describe(Fields&) {}
};

}  // namespace zarv::inline GAME::inline DAL
