/*
 * Two plain ways into a scene: one waits and then loads by name, the other loads at once and
 * switches on an object to cover the wait. `LevelLoader` also offers its loads as named
 * operations.
 */
#include "game/app/startup/simple_loaders.h"

#include "engine/async/wait.h"
#include "engine/core/engine_prefs.h"
#include "engine/input/screen.h"
#include "engine/scene/bound_call.h"
#include "engine/scene/scene.h"
#include "game/app/startup/scene_index.h"

namespace zarv {

namespace {

constexpr int kResolutionDivisor = 3;

}  // namespace

Task<> SceneLoaderObject::WaitAndLoad() {
    co_await Delay(secondsToWait, Clock::Scaled);
    co_await Scenes::Load(sceneName);
}

void LevelLoader::DescribeOperations(Operations& operations) {
    operations("Baslat", this, &LevelLoader::Baslat)("LoadLevel", this, &LevelLoader::LoadLevel);
    operations("LoadLevelString", this, &LevelLoader::LoadLevelString);
}

void LevelLoader::OnStart() {
    if (baslangic) {
        // The size is noted before it is changed, or the stored values would be the reduced ones.
        // A screen of 1080 by 1920 is noted as such and then drawn at 360 by 640.
        EnginePrefs::SetInt("ekranGenislik", Screen::Width());
        EnginePrefs::SetInt("ekranYukseklik", Screen::Height());
        Screen::SetSize(Screen::Size() / kResolutionDivisor);
    }
    Baslat();
}

void LevelLoader::Baslat() {
    LoadLevel(SceneIndex::kStartUp);
}

void LevelLoader::LoadLevel(int sceneIndex) {
    // The load is not awaited here, so the loading object is switched on within the same call.
    Scenes::Load(sceneIndex);
    ShowLoadingScene();
}

void LevelLoader::LoadLevelString(const std::string& sceneName) {
    Scenes::Load(sceneName);
    ShowLoadingScene();
}

void LevelLoader::ShowLoadingScene() {
    if (levelLoadingScene) levelLoadingScene->SetActive(true);
}

}  // namespace zarv
