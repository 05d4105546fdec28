/*
 * Holds the content that ships with the game to the rules its code depends on, by loading it
 * through the engine and walking what it finds. The first two tests need no more than the content
 * files, the pen test starts a journey, and the ShippedCreatures tests run in a lagoon game that
 * their fixture has already started. Several walks end with a floor on the number of things seen,
 * because a search that finds nothing would otherwise pass unnoticed. Upgrades and zones changed
 * by a test stay changed for its later lines, so starting values are read first.
 */
#include <nlohmann/json.hpp>
#include "game/app/streaming/addressable_loader.h"

#include "engine/animation/tail_animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/json.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/content.h"
#include "engine/scene/content_survey.h"
#include "game/app/levels/level_system.h"
#include "game/app/zones/zone_manager.h"
#include "game/buildings/gates/gate_controller.h"
#include "game/economy/market/b_market_upgrade_core.h"
#include "game/economy/stats/stat_manager.h"
#include "game/economy/upgrades/upgrade_manager.h"
#include "game/enemies/behaviours/enemy_attack_base.h"
#include "game/enemies/behaviours/enemy_escapes.h"
#include "game/enemies/behaviours/enemy_patrols.h"
#include "game/enemies/bosses/boss_unit_spawn_attack.h"
#include "game/enemies/core/base_enemy_controller.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/enemies/core/enemy_graphic.h"
#include "game/enemies/pooling/pools_scriptable.h"
#include "game/enemies/spawning/spawner_activity.h"
#include "game/hud/feedback/audio_source_manager.h"
#include "support/engine_test.h"
#include "support/player_test.h"

namespace zarv {
namespace {

using ShippedContent = EngineTest;

TEST_F(ShippedContent, EveryFileLoads) {
    // ADD_FAILURE does not stop the test, so one run lists all the broken files.
    for (const std::string& error : SurveyContent().errors) ADD_FAILURE() << error;
}

TEST_F(ShippedContent, EveryJsonFileParsesAsTheLibraryParsesIt) {
    int parsed = 0;
    for (const std::string& path : Content::List("")) {
        if (!path.ends_with(".json")) continue;
        const std::string text = Content::ReadText(path);
        const Json ours = ParseJson(text);
        // The library throws on malformed text, which fails the test too. Comments are skipped, so
        // a commented file is compared and not rejected.
        EXPECT_EQ(ours, Json::parse(text, nullptr, true, /*ignore_comments=*/true)) << path;
        ++parsed;
    }
    EXPECT_GT(parsed, 100);
}

/// A described field of a component, as content would give it.
Json FieldsOf(const Component& component) {
    Json fields;
    // The cast is there because FieldOf is given a mutable component. Going through JSON lets a
    // test look a field up by the name that content uses for it.
    WriteField(fields, FieldOf(const_cast<Component&>(component)));
    return fields;
}

using ThePen = Journey;

TEST_F(ThePen, HasOneWayOutAndNothingInItFights) {
    Start();
    std::vector<const GateController*> ways;
    // Inactive gates are searched too, so a second way out that is switched off still counts.
    for (const GateController* gate : FindAllInScenes<GateController>(Search::IncludeInactive)) {
        if (gate->gateType == GateType::TutorialGate) ways.push_back(gate);
    }
    ASSERT_EQ(ways.size(), 1u);
    EXPECT_EQ(ways[0]->gateOpenLevel, 1) << "any other level shuts it again after a restart";

    // With the gate shut, whatever can be swum to from the start is in the pen.
    const Vec3 start = LevelSystem::GetLevelDirectly(1)->level->playerTutorialStartPosition->Position();
    int inThePen = 0;
    for (const BaseEnemyController* enemy : FindAllInScenes<BaseEnemyController>()) {
        const NavigationPath path = Navigation::CalculatePath(start, enemy->Position());
        // Short-circuiting matters here: the last corner is read only from a complete path. A path
        // that ends more than 1 from the creature has not reached it, so the creature counts as
        // outside the pen.
        if (path.status != PathStatus::Complete || FlatDistance(path.corners.back(), enemy->Position()) > 1) continue;
        ++inThePen;
        EXPECT_TRUE(enemy->FindAllInChildren<EnemyAttackBase>().empty()) << EnumName(enemy->Type());
        EXPECT_LE(enemy->GetCapacity(), CapacityManager::MaxCapacity()) << EnumName(enemy->Type());
    }
    // Four is the count that opens the gate, so the pen needs four creatures within reach and, by
    // the next check, a stomach that holds at least four.
    EXPECT_GE(inThePen, 4);
    EXPECT_GE(CapacityManager::MaxCapacity(), 4) << "the gate opens at four";
}

/// The shipped creatures, past the tutorial and with the stats that they start with.
class ShippedCreatures : public PlayerTest {
protected:
    ShippedCreatures() { StartInLagoon(); }

    static const EnemyConfigs& Kind(EnemyType type) { return *EnemyExtensions::GetEnemyCollection()->GetEnemy(type); }

    /// Attacks come first, then escapes, then patrols.
    static int Rank(const BehaviourAI& behaviour) {
        // BossUnitSpawnAttack is tested by its own type beside the attack base, and both give rank
        // 0.
        if (dynamic_cast<const EnemyAttackBase*>(&behaviour) || dynamic_cast<const BossUnitSpawnAttack*>(&behaviour))
            return 0;
        if (dynamic_cast<const EnemyEscapeBase*>(&behaviour)) return 1;
        if (dynamic_cast<const EnemyPatrol*>(&behaviour)) return 2;
        ADD_FAILURE() << "a behaviour of no known kind";
        // Rank 3 sorts behind the known kinds, so an unknown behaviour in last place fails once,
        // while a known one after it fails the order check as well.
        return 3;
    }
};

TEST_F(ShippedCreatures, EachKindFitsItsStomachShowsTheArmOfEveryMarketLevelAndPutsItsAttacksFirst) {
    // Must be read before the upgrades below, which raise MaxCapacity for the rest of the test.
    const int firstStomach = CapacityManager::MaxCapacity();
    while (!UpgradeManager::HasMaxLevel(UpgradeType::CargoCapacity))
        FindInScenes<UpgradeManager>()->IncreaseUpgradeLevel(UpgradeType::CargoCapacity);
    const int largestStomach = CapacityManager::MaxCapacity();
    // Panel levels count from 0, so a highest level of 4 means five levels to show.
    const int marketLevels = FindInScenes<BMarketUpgradeCore>()->MaxPanelLevel() + 1;
    for (const EnemyType type : EnumValues<EnemyType>()) {
        if (type > EnemyType::Boss) break;
        SCOPED_TRACE(EnumName(type));
        const EnemyConfigs& kind = Kind(type);
        EXPECT_GE(kind.specialConfigs.capacityValue, 1);
        // Kinds of level 0 must fit the stomach the player starts with; higher kinds may wait for
        // the fully upgraded one.
        EXPECT_LE(kind.specialConfigs.capacityValue, kind.enemyLevel == 0 ? firstStomach : largestStomach);

        Object& enemy = Kind(type).enemyTemplate.Instantiate(kLagoon + Vec3(0, 0, 60), kNoRotation);
        EXPECT_GE(FieldsOf(enemy.Require<EnemyGraphic>())["tentarchArmMats"].size(), marketLevels);
        int lastRank = 0;
        for (const BehaviourAI* behaviour : enemy.FindAllInChildren<BehaviourAI>()) {
            const int rank = Rank(*behaviour);
            // Ranks may repeat but not fall: 0, 0, 1, 2 passes, while 0, 2, 1 fails at the 1.
            EXPECT_GE(rank, lastRank) << behaviour->Type().name;
            lastRank = rank;
        }
        Destroy(enemy);
    }
}

TEST_F(ShippedCreatures, ATentacleStretchedOutJustReachesTheEdgeOfItsRadius) {
    const IStatItem& reach = StatManager::GetStatByName(StatName::CatchingRadius);
    for (const double radius : {reach.MinValue(), reach.MaxValue()}) {
        SetStat(StatName::CatchingRadius, radius);
        // The bones are read after the stat is set, so that they are measured at the new reach.
        const std::vector<Ref<Transform>>& bones = Tentacle(0).Require<TailAnimator>().Bones();
        float length = 0;
        for (std::size_t i = 1; i < bones.size(); ++i)
            length += glm::length(bones[i]->Position() - bones[i - 1]->Position());
        // The sum of the gaps between neighbouring bones may miss the radius by a tenth: a radius
        // of 10 accepts lengths from 9 to 11.
        EXPECT_NEAR(length, radius, radius * 0.1) << "reach " << radius;
    }
}

TEST_F(ShippedCreatures, EveryTentacleCanShowACatchBarAtOnce) {
    const Asset<PoolsScriptable> pools = Asset<PoolsScriptable>::Load("pools");
    const auto bars = std::ranges::find(pools->poolItems, std::string("EnemyUI"), &PoolItem::enumName);
    ASSERT_NE(bars, pools->poolItems.end());
    EXPECT_GE(bars->totalCapacity, std::ssize(Parts().tentacles->Tentacles()));
}

TEST_F(ShippedCreatures, EveryAreaCarriesItsOwnLoaderWideEnoughForIt) {
    int areas = 0;
    for (const SpawnerSystem* area : FindAllInScenes<SpawnerSystem>(Search::IncludeInactive)) {
        SCOPED_TRACE(area->GetObject().Path());
        ++areas;
        const SpawnerActivity* activity = area->GetObject().Find<SpawnerActivity>();
        ASSERT_TRUE(activity);
        // An area that waits, switched off, for its arena to open meets its loader only when it is switched on.
        if (!area->GetObject().ActiveInHierarchy() && area->GetObject().Find<AddressableLoader>()) continue;
        ASSERT_TRUE(activity->AddrLoader());
        // Addresses are compared because the loader must sit on the area's own object, not on
        // another area's.
        EXPECT_EQ(&activity->AddrLoader().As<Component>()->GetObject(), &area->GetObject());
        // The 0.01 absorbs float rounding: a radius of 12 accepts an offset of 11.99.
        EXPECT_GE(activity->AddrLoader()->Offset(), area->otherContainer.GetRadius() - 0.01f);
    }
    EXPECT_GT(areas, 50);
}

TEST_F(ShippedCreatures, TheMusicChangesInTheBossesZoneAndInTheCinematicOnly) {
    // Looping sources stand for the music, which leaves one-shot sounds out. The addresses come in
    // search order, so comparing two lists compares that order as well.
    const auto music = [] {
        std::vector<std::string> playing;
        for (const AudioSource* source : AudioSourceManager::Instance()->FindAll<AudioSource>()) {
            if (source->IsPlaying() && source->Loop()) playing.push_back(source->Clip().Address());
        }
        return playing;
    };
    ZoneManager& zones = *FindInScenes<ZoneManager>();
    const std::vector<std::string> sea = music();
    ASSERT_FALSE(sea.empty());
    for (const ZoneTypes zone : {ZoneTypes::Boss, ZoneTypes::Tutorial}) {
        zones.ChangeZone(zone);
        Wait(0.1);
        EXPECT_NE(music(), sea) << EnumName(zone);
        // Going back to Default shows that the change is undone, and gives the next zone the same
        // starting point.
        zones.ChangeZone(ZoneTypes::Default);
        Wait(0.1);
        EXPECT_EQ(music(), sea) << EnumName(zone);
    }
}

}  // namespace
}  // namespace zarv
