/*
 * Loads the two sea scenes together, injects the Level found in each and lists them in static
 * shared state, which the static getters read. Construct settles the saved level number and
 * subscribes to level-ups before it starts CreateLevel. That task waits for both loads, sets
 * isAllLevelLoaded, hides the Deep Sea if the player is not far enough, and last reports the
 * system as running.
 */
#include "game/app/levels/level_system.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/async/when.h"
#include "engine/core/log.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene.h"
#include "game/app/events/player_events.h"
#include "game/framework/project_properties.h"

namespace zarv {

namespace {

constexpr int kCoralSea = 1;
constexpr int kDeepSea = 2;
/// Counted from 0.
constexpr int kLastLevelWithoutDeepSea = 5;
// A position counts as on the mesh when sampling finds the mesh within this distance, so a point
// slightly off it still passes.
constexpr float kOnMeshTolerance = 0.1f;

std::string SceneName(int levelNo) {
    return fmt::format("Level{}", levelNo);
}

// Turns a missing level into an exception, because the callers read a position from it and have no
// other value to return.
const Level& LoadedLevel(int levelNo) {
    const LevelProp* loaded = LevelSystem::GetLevelDirectly(levelNo);
    if (!loaded) throw InvalidOperationError(SceneName(levelNo) + " is not loaded");
    return *loaded->level;
}

// Does nothing while the Deep Sea is not listed, as when a level-up comes before its scene has
// loaded. CreateLevel checks the player's level itself once the loads are done.
void ShowDeepSea(bool shown) {
    if (const LevelProp* deepSea = LevelSystem::GetLevelDirectly(kDeepSea)) deepSea->levelGo->SetActive(shown);
}

}  // namespace

void LevelSystem::Construct(RDataLevel& dataLevel, RDataExperience& dataExperience, Resolver& resolver) {
    savedLevel = dataLevel;
    experience = dataExperience;
    container = resolver;
    if (const int saved = dataLevel.GetLevelNo(); saved != kCoralSea && saved != kDeepSea) {
        Log::Warning("The save is in sea {}, which does not exist; the game goes on in the Coral Sea", saved);
        // This must come before the shared state is filled, which reads the number again. A saved
        // 3 thus becomes 1 in both places.
        dataLevel.SetLevelNo(kCoralSea);
    }
    *shared = {.currentLevelNo = dataLevel.GetLevelNo(), .isAllLevelLoaded = false};
    EventManager::Player::OnLevelIncreased.Add(this, &LevelSystem::OnPlayerLevelIncreased);
    // Construct does not wait for the loads, so lookups can return null until IsAllLevelLoaded is
    // true.
    Run(CreateLevel());
}

Task<> LevelSystem::CreateLevel() {
    const std::vector<Task<>> loads{LoadLevel(kCoralSea), LoadLevel(kDeepSea)};
    // Either scene may finish first, so the order of the list is not fixed; find a level by its
    // number, not by its index.
    co_await WhenAll(loads);
    co_await Yield(FramePoint::EndOfFrame);
    shared->isAllLevelLoaded = true;

    // Another frame passes with both seas active and the loaded flag set before the Deep Sea can
    // be switched off.
    co_await NextFrame();
    co_await Yield(FramePoint::EndOfFrame);
    if (!HasReachedDeepSea()) ShowDeepSea(false);
    GlobalProjectProperties::SetSystemUpAndRunning(true);
}

Task<> LevelSystem::LoadLevel(int levelNo) {
    const Ref<Scene> scene = co_await Scenes::Load(SceneName(levelNo), LoadMode::Additive);
    const auto roots = scene->Roots();
    const auto root = std::ranges::find_if(roots, [](const Transform* each) { return each->Find<Level>() != nullptr; });
    // A scene without a Level on one of its roots is left out silently, and GetLevel then returns
    // null for it.
    if (root == roots.end()) co_return;
    Level& level = (*root)->Require<Level>();
    // Injection comes before listing, so a level found through Levels has already been injected.
    container->Inject(level.GetObject());
    shared->levels.push_back({levelNo, level.GetObject(), level});
}

bool LevelSystem::HasReachedDeepSea() const {
    // At level 5 this is still false; 6 is the first level that passes.
    return experience->GetLevel()->level > kLastLevelWithoutDeepSea;
}

void LevelSystem::OnPlayerLevelIncreased() {
    if (HasReachedDeepSea()) ShowDeepSea(true);
}

// Adding to the end of a deque does not move its elements, so a returned pointer stays valid when
// the other level is listed later.
const LevelProp* LevelSystem::GetLevelDirectly(int levelNo) {
    const auto found = std::ranges::find(Levels(), levelNo, &LevelProp::levelNo);
    return found == Levels().end() ? nullptr : &*found;
}

void LevelSystem::SetLevelNo(int levelNo) {
    savedLevel->SetLevelNo(levelNo);
    shared->currentLevelNo = levelNo;
    SetActiveScene();
}

// If the scene is not found, the main scene stays as it was, although SetLevelNo has already
// stored the new number.
void LevelSystem::SetActiveScene() {
    if (Scene* scene = Scenes::Find(SceneName(CurrentLevelNo()))) Scenes::SetMain(*scene);
}

Vec3 LevelSystem::GetCurrentLevelSpawnPosition() const {
    return LoadedLevel(CurrentLevelNo()).playerStartPosition->Position();
}

Vec3 LevelSystem::GetTutorialSpawnPosition() const {
    return LoadedLevel(kCoralSea).playerTutorialStartPosition->Position();
}

bool LevelSystem::IsPositionOnNavMesh(Vec3 position) const {
    return Navigation::SamplePosition(position, kOnMeshTolerance).has_value();
}

}  // namespace zarv
