/*
 * Imitates a killed game: the data folder is copied aside before the game is destroyed and put
 * back afterwards, so nothing written during shutdown survives. The clock is then set ahead before
 * the new start.
 */
#include "game/buildings/economy_buildings_test.h"

#include "engine/core/date_time.h"
#include "game/app/events/game_events.h"

namespace zarv {

void EconomyBuildingsTest::KillAndStart(double secondsClosed) {
    namespace fs = std::filesystem;
    const TemporaryFolder onDisk;
    fs::copy(dataFolder.Path(), onDisk.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    game.reset();
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path())) fs::remove_all(entry.path());
    fs::copy(onDisk.Path(), dataFolder.Path(), fs::copy_options::recursive);
    options.now = DateTime::Now().AddSeconds(secondsClosed);
    Start();
}

void EconomyBuildingsTest::Save() {
    EventManager::Game::OnSaveGameForAndroid.Invoke();
}

}  // namespace zarv
