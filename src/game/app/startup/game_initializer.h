#pragma once

#include "game/app/analytics/analytics_context.h"
#include "game/app/startup/project_controller.h"
#include "game/persistence/storage/r_data_initializer.h"

namespace zarv {

/// The container's entry point. Asking for the data initializer loads the saved game, so that is done before any scene
/// component is injected.
class GameInitializer {
public:
    GameInitializer(ProjectController& projectController, IRepository& repository, RDataInitializer&,
                    RDataUpgrade& upgrades, RDataBlackMarket& market, RDataMainQuest& mainQuests,
                    RDataExperience& experience) {
        RAnalytics::Initialize(upgrades, market, mainQuests, experience);
        projectController.Init(repository);
    }

    void Start() {}
};

}  // namespace zarv
