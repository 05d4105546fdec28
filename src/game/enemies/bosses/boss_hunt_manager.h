#pragma once

#include <optional>

#include "engine/core/static.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "game/app/services/r_converter_asset.h"
#include "game/enemies/spawning/kamikaze/enemy_kamikaze_spawner.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_boss_hunt.h"
#include "game/vocabulary/enemy_type.h"

namespace zarv {

/// One upgrade that weakens a hunt's boss. Row i of its table holds the reduction in per cent at level i, and the
/// price of going on to level i + 1; the last row's price is never paid.
struct BossHuntUpgradeConfigs {
    Sprite icon;
    std::string title;
    std::string description;
    RConverterAsset upgrades;

    void Describe(Fields& fields) {
        fields("icon", icon)("title", title)("description", description)("upgrades", upgrades);
    }
};

struct BossHuntUpgrade {
    BossHuntUpgradeTypes type{};
    Asset<BossHuntUpgradeConfigs> config;

    void Describe(Fields& fields) { fields("type", type)("config", config); }
};

/// What a hunt shows and sells.
struct BossHuntConfigs {
    BossHuntTypes bossHuntType{};
    Sprite huntIcon;
    std::string huntTitle;
    std::string huntInfoTitle;
    std::string huntInfoGoal;
    std::vector<BossHuntUpgrade> upgrades;

    void Describe(Fields& fields) {
        fields("bossHuntType", bossHuntType)("huntIcon", huntIcon)("huntTitle", huntTitle);
        fields("huntInfoTitle", huntInfoTitle)("huntInfoGoal", huntInfoGoal)("upgrades", upgrades);
    }
};

struct BossHuntConfigsCollection {
    std::vector<Asset<BossHuntConfigs>> bossHuntConfigsList;

    void Describe(Fields& fields) { fields("bossHuntConfigsList", bossHuntConfigsList); }

    /// The first of that type; null when there is none.
    const BossHuntConfigs* GetConfigByType(BossHuntTypes type) const;
};

namespace BossHuntExtensions {

/// Null when the list has no upgrade of that type.
const BossHuntUpgradeConfigs* GetUpgradeConfigByType(const std::vector<BossHuntUpgrade>& upgrades,
                                                     BossHuntUpgradeTypes type);
/// The last level of its table, counted from 0; -1 when there is no such upgrade or its table is empty.
int MaxLevel(const std::vector<BossHuntUpgrade>& upgrades, BossHuntUpgradeTypes type);
bool DidMaxLevelled(const std::vector<BossHuntUpgrade>& upgrades, BossHuntUpgradeTypes type, int level);
/// Row `level` of the table.
const UpdateSettings& GetCurrentSettings(const BossHuntUpgradeConfigs& configs, int level);
/// Row `level` + 1.
const UpdateSettings& GetNextSettings(const BossHuntUpgradeConfigs& configs, int level);
std::optional<double> GetValue(const std::vector<BossHuntUpgradeData>& upgrades, BossHuntUpgradeTypes type);
/// The series of the hunt: the first boss, the second, and the third for ever after.
EnemyType GetEnemyTypeByCount(int count);

}  // namespace BossHuntExtensions

/// Answers anyone who asks how weak the hunt has made its boss, and sends out the swarms of the boss's spawn attack.
/// It must be constructed before any hunt building starts.
class BossHuntManager : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataBossHunt& repository);

    /// The base value less the bought reduction of that upgrade, or the base value when nothing is bought.
    static float GetBossStats(BossHuntTypes type, BossHuntUpgradeTypes upgrade, float baseValue);
    /// Lets loose one swarm at the boss.
    static void StartKamikazeSpawner(const Transform& body);
    /// The saved record itself, made when it is missing.
    static std::shared_ptr<BossHuntData> GetData(BossHuntTypes type);
    static void SetData(BossHuntTypes type, std::shared_ptr<BossHuntData> data);
    /// Empty until the manager is constructed.
    static const BossHuntConfigsCollection* Collection();

private:
    Asset<BossHuntConfigsCollection> collection;
    Ref<EnemyKamikazeSpawner> brumalothKamikazeSpawner;

    static inline Static<Ref<RDataBossHunt>> dataBossHunt;
    static inline Static<Ref<EnemyKamikazeSpawner>> kamikazeSpawner;
    static inline Static<Asset<BossHuntConfigsCollection>> configsCollection;
};

}  // namespace zarv
