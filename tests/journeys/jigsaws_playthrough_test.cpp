#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "driver/autoplayer/autoplayer.h"
#include "engine/core/json.h"
#include "engine/scene/application.h"
#include "game/app/bridges/puzzle_bus.h"
#include "game/economy/experience/experience_manager.h"
#include "game/player/controller/player_controller.h"
#include "game/puzzles/core/puzzle.h"
#include "support/journey.h"

namespace zarv {
namespace {

constexpr double kMinute = 60;
const std::vector<Puzzles> kCoralSeas = {Puzzles::ShellPuzzle, Puzzles::BottlePuzzle, Puzzles::EnergyPuzzle,
                                         Puzzles::TravelPuzzle};

/// The autoplayer at the Coral Sea's four jigsaws, by touch alone, from the game that it saved at the sea's end with
/// all four open and none of their pieces out yet.
class PlaythroughOfTheJigsaws : public Journey {
protected:
    void StartFrom(const char* save) {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
        fs::copy(project / "tests/journeys/sturdiness/saves" / save, dataFolder.Path(), fs::copy_options::recursive);
        Start();
        PuzzleBusSystem::OnPuzzleStateChanged.Add(FindInScenes<PlayerController>(),
                                                  [this](Puzzles kind, PuzzleState state) {
                                                      if (state == PuzzleState::InProgress)
                                                          openedAt.try_emplace(kind, game->SecondsPlayed());
                                                      if (state == PuzzleState::Completed)
                                                          finishedAt.try_emplace(kind, game->SecondsPlayed());
                                                      if (state == PuzzleState::Claimed) claimed.insert(kind);
                                                  });
        PuzzleBusSystem::OnPuzzlePieceDropped.Add(FindInScenes<PlayerController>(),
                                                  [this](Puzzles kind, PuzzleState, int) { ++seated[kind]; });
    }

    bool AllClaimed() const {
        return std::ranges::all_of(kCoralSeas, [this](Puzzles kind) { return claimed.contains(kind); });
    }

    /// What the boards' prizes paid into the wallet, by currency, as analytics is told of it.
    std::map<std::string, int> PrizePayments() const {
        std::map<std::string, int> payments;
        std::istringstream file(dataFolder.Read("analytics.jsonl"));
        for (std::string line; std::getline(file, line);) {
            const Json entry = ParseJson(line);
            if (entry.contains("transaction") && entry["source"] == "puzzle_reward")
                ++payments[entry["transaction"].get<std::string>()];
        }
        return payments;
    }

    std::map<Puzzles, double> openedAt;
    std::map<Puzzles, double> finishedAt;
    std::set<Puzzles> claimed;
    std::map<Puzzles, int> seated;
};

/// Each board's pieces come out one at a time; it takes each that it sees, goes for the rest between hunts, and
/// claims every picture once, with no logged error on the way.
TEST_F(PlaythroughOfTheJigsaws, EveryBoardOfTheCoralSeaIsFinishedAndClaimedByTouch) {
    StartFrom("late");
    Autoplayer player(*game);
    const auto reached = player.Play(90 * kMinute, [this] { return AllClaimed(); });
    for (const Puzzles kind : kCoralSeas) {
        const auto finished = finishedAt.find(kind);
        std::cout << fmt::format(
            "{:14} {} pieces seated, finished at {}\n", EnumName(kind), seated[kind],
            finished == finishedAt.end() ? std::string("-") : fmt::format("{:.1f} min", finished->second / kMinute));
    }
    ASSERT_TRUE(reached.reached) << player.LastDeed();
    Wait(5);
    for (const Puzzles kind : kCoralSeas) {
        SCOPED_TRACE(EnumName(kind));
        EXPECT_EQ(seated[kind], 9) << "each piece is seated once";
        for (const PuzzleCore* puzzle : FindAllInScenes<PuzzleCore>()) {
            if (puzzle->PuzzleType() == kind) EXPECT_EQ(puzzle->State(), PuzzleState::Claimed);
        }
    }
    // Each board pays its bones and its pearls, once.
    EXPECT_EQ(PrizePayments(), (std::map<std::string, int>{{"fishbone", 4}, {"pearl", 4}}));
    std::cout << fmt::format("all four claimed at {:.1f} min played, at level {}\n", game->SecondsPlayed() / kMinute,
                             ExperienceManager::GetShowingLevel());
}

}  // namespace
}  // namespace zarv
