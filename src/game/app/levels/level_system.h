#pragma once

#include <deque>

#include "game/app/levels/level.h"
#include "game/persistence/repositories/r_data_experience.h"
#include "game/persistence/repositories/r_data_level.h"

namespace zarv {

/// One loaded level scene.
struct LevelProp {
    int levelNo = 1;
    Ref<Object> levelGo;
    Ref<Level> level;
};

class ILevelSystem {
public:
    /// 1 for the Coral Sea, 2 for the Deep Sea.
    virtual int CurrentLevelNo() const = 0;
    /// Null for a level that is not loaded.
    virtual const LevelProp* GetLevel(int levelNo) const = 0;
    virtual const LevelProp* GetCurrentLevel() const = 0;
    virtual void SetLevelNo(int levelNo) = 0;
    /// Makes the current level's scene the one where new objects go.
    virtual void SetActiveScene() = 0;
    virtual Vec3 GetCurrentLevelSpawnPosition() const = 0;
    /// Always in level 1.
    virtual Vec3 GetTutorialSpawnPosition() const = 0;
    virtual bool IsPositionOnNavMesh(Vec3 position) const = 0;

protected:
    virtual ~ILevelSystem() = default;
};

/// Loads both seas into the game scene, injects them and then declares the system up and running. The Deep Sea stays
/// switched off until the player nears the level at which it opens.
class LevelSystem : public RBehaviour, public ILevelSystem {
public:
    void Construct(RDataLevel& dataLevel, RDataExperience& dataExperience, Resolver& resolver);

    static bool IsAllLevelLoaded() { return shared->isAllLevelLoaded; }
    static int CurrentLevelNoStatic() { return shared->currentLevelNo; }
    static const std::deque<LevelProp>& Levels() { return shared->levels; }
    static const LevelProp* GetLevelDirectly(int levelNo);
    static const LevelProp* GetCurrentLevelDirectly() { return GetLevelDirectly(CurrentLevelNoStatic()); }

    int CurrentLevelNo() const override { return CurrentLevelNoStatic(); }
    const LevelProp* GetLevel(int levelNo) const override { return GetLevelDirectly(levelNo); }
    const LevelProp* GetCurrentLevel() const override { return GetCurrentLevelDirectly(); }
    void SetLevelNo(int levelNo) override;
    void SetActiveScene() override;
    Vec3 GetCurrentLevelSpawnPosition() const override;
    Vec3 GetTutorialSpawnPosition() const override;
    bool IsPositionOnNavMesh(Vec3 position) const override;

private:
    struct Shared {
        std::deque<LevelProp> levels;
        int currentLevelNo;
        bool isAllLevelLoaded;
    };

    Task<> CreateLevel();
    Task<> LoadLevel(int levelNo);
    bool HasReachedDeepSea() const;
    void OnPlayerLevelIncreased();

    static inline Static<Shared> shared;

    Ref<RDataLevel> savedLevel;
    Ref<RDataExperience> experience;
    Ref<Resolver> container;
};

}  // namespace zarv
