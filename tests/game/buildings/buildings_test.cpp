/*
 * Adds one lagoon to a copy of the first level, starts the game on that copy, and gives tests the
 * means to move the hero and raise his level. Movement goes through the position event, so
 * StartWith can end with Leave and a test has to call GoTo before it uses a building.
 */
#include "game/buildings/buildings_test.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "game/economy/experience/experience_manager.h"
#include "game/player/controller/player_event_bus.h"

namespace zarv {

void BuildingsTest::StartWith(const std::string& buildings) {
    const std::filesystem::path shipped = Application::ShippedContentFolder();
    Json level = ParseJson(*files::Read(shipped / "scenes/Level1.json"));
    level["objects"][0]["children"].push_back(ParseJson(fmt::format(
        R"({{"name": "TestLagoon", "position": [{}, 0, {}], "children": [{}],
             "components": {{"NavigationGround": {{"areas": [{{"disc": [0, 0], "radius": 40}}]}}}}}})",
        kLagoon.x, kLagoon.z, buildings)));
    overlay.Write("scenes/Level1.json", level.dump());
    options.contentFolders = {overlay.Path(), shipped};
    Start();
    Leave();
}

void BuildingsTest::GoTo(Vec3 position) {
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(position);
    Wait(1);
}

void BuildingsTest::ReachLevel(int shownLevel) {
    while (ExperienceManager::GetShowingLevel() < shownLevel) {
        // Gains the level's whole maximum plus one, which is enough whatever experience is already
        // there.
        ExperienceManager::Gain(static_cast<float>(ExperienceManager::GetCurrentAndMaxExp().second + 1), false);
    }
}

}  // namespace zarv
