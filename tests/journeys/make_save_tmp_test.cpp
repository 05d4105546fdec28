/*
 * Prepares a Deep Sea save and then photographs places from it, in two tests that hand over
 * through a folder under /tmp. The first must have run before the second, which starts from the
 * folder it leaves. Both carry the DISABLED_ prefix, so GoogleTest skips them unless disabled
 * tests are asked for.
 */
#include <filesystem>

#include "engine/injection/lifetime_scope.h"
#include "engine/scene/application.h"
#include "game/mainquest/elevator/submarine_elevator_system.h"
#include "support/quest_test.h"

namespace zarv {
namespace fs = std::filesystem;
class MakeSave : public QuestTest {};
TEST_F(MakeSave, DISABLED_DeepSea) {
    const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
    fs::copy(project / "tests/journeys/sturdiness/saves/last", dataFolder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    options.now = DateTime::Parse("2027-03-02 10:00:00");
    Start();
    Resolver& resolver = FindInScenes<LifetimeScope>()->GetResolver();
    resolver.Resolve<RDataMainQuest>().SetQuest("MainQuest_Rocket", true);
    resolver.Resolve<RDataMainQuest>().SetQuest("MainQuest_Kustov", true);
    Restart();
    Wait(2);
    WarpTo(FindInScenes<SubmarineElevatorSystem>()->UpDockPosition());
    Wait(6);
    // The game is ended before its data folder is copied out.
    game->Quit();
    // The copy below has no overwrite option and would throw on files left from an earlier run.
    fs::remove_all("/tmp/dw/deepsave");
    fs::copy(dataFolder.Path(), "/tmp/dw/deepsave", fs::copy_options::recursive);
}
}  // namespace zarv
namespace zarv {
class Shots : public QuestTest {};
TEST_F(Shots, DISABLED_DeepSea) {
    namespace fs = std::filesystem;
    fs::copy("/tmp/dw/deepsave", dataFolder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The same clock as the run that made the save, so no time away is counted.
    options.now = DateTime::Parse("2027-03-02 10:00:00");
    if (const char* size = std::getenv("SHOT_W")) options.size = {std::atoi(size), std::atoi(std::getenv("SHOT_H"))};
    Start();
    Wait(2);
    const std::vector<std::pair<std::string, Vec3>> places{
        {"arrival", PlayerController::GetAgentPosition()}, {"hearth", {1000, -20, 4}},  {"works", {1000, -20, 68}},
        {"ashfall", {930, -20, 10}}, {"cinders", {952, -20, -58}}, {"glowworm", {1000, -20, -74}},
        {"mold", {1050, -20, -58}},  {"vents", {1066, -20, 42}},   {"rift", {862, -20, 18}},
        {"pillars", {900, -20, -118}}, {"trench", {1000, -20, -150}}, {"crown", {1102, -20, -116}},
        {"throne", {1130, -20, 78}}, {"dock", {1024, -20, 0}}};
    // With SHOT_W at 1280, the hearth's picture becomes /tmp/dw/shot_hearth_1280.png, so widths
    // don't overwrite each other.
    const std::string suffix = std::getenv("SHOT_W") ? std::string("_") + std::getenv("SHOT_W") : "";
    for (const auto& [name, place] : places) {
        // The arrival is wherever the save put the creature, so it is shot without a warp.
        if (name != "arrival") WarpTo(place);
        Wait(1.5);
        const FrameStats stats = game->Screenshot("/tmp/dw/shot_" + name + suffix + ".png");
        std::printf("SHOT %s draws %d triangles %d\n", name.c_str(), stats.drawCalls, stats.triangles);
    }
}
}  // namespace zarv
