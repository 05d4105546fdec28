#pragma once

#include <filesystem>

#include "engine/injection/lifetime_scope.h"
#include "engine/scene/application.h"
#include "game/mainquest/elevator/submarine_elevator_system.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/persistence/repositories/r_data_experience.h"
#include "support/quest_test.h"

namespace zarv {

/// The last save of the Coral Sea with both strands of its story done, so that the creature is as strong as a
/// player who gets here, brought down by the elevator.
class DeepSeaTest : public QuestTest {
protected:
    /// `level` counts from 0.
    void StartInTheDeepSea(int level = 7) {
        LaySave("last");
        options.now = DateTime::Parse("2027-03-02 10:00:00");
        Start();
        Resolver& resolver = FindInScenes<LifetimeScope>()->GetResolver();
        resolver.Resolve<RDataMainQuest>().SetQuest("MainQuest_Rocket", true);
        resolver.Resolve<RDataMainQuest>().SetQuest("MainQuest_Kustov", true);
        auto saved = std::make_shared<LevelData>(*resolver.Resolve<RDataExperience>().GetLevel());
        saved->level = level;
        resolver.Resolve<RDataExperience>().SetLevel(saved);
        // Every player down here has finished the Coral Sea's last quest, which the Deep Sea's first follows.
        const auto coralSeasLast = QuestManager::GetQuestDetails("KingOfTheSeas")->questDetailData;
        coralSeasLast->state = QuestState::Completed;
        coralSeasLast->isQuestCompleted = true;
        Restart();
        CloseDealPanels();
        WarpTo(FindInScenes<SubmarineElevatorSystem>()->UpDockPosition());
        Wait(5);
        ASSERT_EQ(LevelSystem::CurrentLevelNoStatic(), 2);
    }

    /// Puts one of the sturdiness suite's saves in the data folder, for the next start.
    void LaySave(std::string_view name) {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
        fs::copy(project / "tests/journeys/sturdiness/saves" / name, dataFolder.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    /// Leaves only what is on disk, as a kill does, and starts again after that long with the game closed.
    void KillAndStart(double secondsClosed) {
        namespace fs = std::filesystem;
        const TemporaryFolder onDisk;
        fs::copy(dataFolder.Path(), onDisk.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        game.reset();
        for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path())) fs::remove_all(entry.path());
        fs::copy(onDisk.Path(), dataFolder.Path(), fs::copy_options::recursive);
        options.now = DateTime::Now().AddSeconds(secondsClosed);
        Start();
        Wait(1);
    }
};

}  // namespace zarv
