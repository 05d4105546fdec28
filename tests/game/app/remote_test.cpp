/*
 * Checks how RemoteManager's getters turn remote JSON into typed values. A test merges a document
 * under a source name, reads through the getters, and compares both the values and the warnings.
 * What cannot be used falls back to a default or to an empty result with a warning, and the
 * warnings are counted because a default alone does not show that a value was refused. Online and
 * offline reading differ: offline, the last online answer is used, even after a restart.
 */
#include "game/app/shell_test.h"
#include "game/buildings/energy/energy_cargo_capacity_remote.h"
#include "game/buildings/farmfactory/farm_factory_remote.h"

namespace zarv {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using RemoteValues = ShellTest;

struct Deal {
    int price = 0;

    void Describe(Fields& fields) { fields("price", price); }
};

TEST_F(RemoteValues, TheLastOnlineAnswerServesOfflineAcrossARestart) {
    // The number for the field of view comes as text and is still read as 80.5. The key farm_enegy
    // is spelled as the getter looks it up.
    remote->Merge(R"({"shop_open_level": 7, "cam_max_fov": "80.5", "farm_enegy": {"price": 3}})", "test");
    EXPECT_EQ(RemoteManager::GetShopOpenLevel(), 7);
    EXPECT_EQ(RemoteManager::GetCamMaxFOV(), 80.5f);
    EXPECT_EQ(RemoteManager::GetEnergyFarmRemote<Deal>()->price, 3);

    RestartServices();
    remote->SetOnline(false);
    EXPECT_EQ(RemoteManager::GetShopOpenLevel(), 7);
    EXPECT_EQ(RemoteManager::GetEnergyFarmRemote<Deal>()->price, 3);
    // This value was not in the merged document, so there is no earlier answer to remember and the
    // default 3 is given.
    EXPECT_EQ(RemoteManager::GetHealthBarOpenLevel(), 3);

    remote->SetOnline(true);
    // Nothing has been merged since the restart, so the online answer is the default 2. It also
    // replaces the remembered 7, as the offline read below shows.
    EXPECT_EQ(RemoteManager::GetShopOpenLevel(), 2);
    remote->SetOnline(false);
    EXPECT_EQ(RemoteManager::GetShopOpenLevel(), 2);
}

TEST_F(RemoteValues, ABrokenValueGivesAWarningAndTheDefault) {
    remote->Merge(R"({"shop_open_level": 2.5, "rewarded_active": "perhaps", "movement_factor": [1],
                      "tutorialv2": "{\"isActive\": ", "cam_play": "{{", "offer_deals": {"price": 1}})",
                  "test");
    // Cutting 2.5 down to a whole number would give 2 as well, so this line alone does not prove a
    // refusal. The count of six warnings, one for each key merged above, does.
    EXPECT_EQ(RemoteManager::GetShopOpenLevel(), 2);
    EXPECT_TRUE(RemoteManager::GetRewardedActive());
    EXPECT_EQ(RemoteManager::GetPlayerMovementFactor(), 10);
    EXPECT_TRUE(RemoteManager::GetTutorialv2Remote().isActive);
    EXPECT_EQ(RemoteManager::GetPlayCamera(), "");
    EXPECT_FALSE(RemoteManager::GetOfferRemote<Deal>());
    EXPECT_EQ(log.TakeWarnings().size(), 6);

    // The document itself has to be an object. For a list the single warning quotes the source
    // name given as the second argument.
    remote->Merge("[1, 2]", "a list");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("a list")));
}

TEST_F(RemoteValues, AValueOutOfItsRangeGivesTheDefaultWithOneWarningThatNamesIt) {
    // The defaults are read before the merge, so the test holds no copy of their numbers.
    const float fov = RemoteManager::GetCamMaxFOV();
    const float distance = RemoteManager::GetCamMaxDistance();
    const float escape = RemoteManager::GetEnemyEscapeSpeed();
    remote->Merge(R"({"cam_max_fov": 0, "cam_max_distance": 1e30, "enemy_escape_speed": "nan",
                      "player_upgrade_tentacle_count": "value,c_fishbone 1,8 0,9",
                      "player_upgrade_hp": "value,c_fishbone 100,8 120,nan",
                      "player_upgrade_swim_speed": "value,c_fishbone 4,8 4.5,30"})",
                  "test");
    // Reading three times shows that a refused value warns once and not at every read. Five of the
    // six keys are refused: 0, 1e30 and nan as plain numbers, a table with a second row of 0,9,
    // and a table with a nan cost. The swim speed table is sound and comes back unchanged.
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(RemoteManager::GetCamMaxFOV(), fov);
        EXPECT_EQ(RemoteManager::GetCamMaxDistance(), distance);
        EXPECT_EQ(RemoteManager::GetEnemyEscapeSpeed(), escape);
        EXPECT_EQ(RemoteManager::GetPlayerUpgradeTentacleCount(), "");
        EXPECT_EQ(RemoteManager::GetPlayerUpgradeHp(), "");
        EXPECT_EQ(RemoteManager::GetPlayerUpgradeSwimSpeed(), "value,c_fishbone 4,8 4.5,30");
    }
    const std::vector<std::string> warnings = log.TakeWarnings();
    ASSERT_EQ(warnings.size(), 5) << fmt::format("{}", fmt::join(warnings, "\n"));
    for (const char* key : {"cam_max_fov", "cam_max_distance", "enemy_escape_speed", "player_upgrade_tentacle_count",
                            "player_upgrade_hp"})
        EXPECT_THAT(warnings, testing::Contains(HasSubstr(key)));

    // A refusal does not stick to the key: a later value within the range is taken.
    remote->Merge(R"({"cam_max_fov": 100})", "test");
    EXPECT_EQ(RemoteManager::GetCamMaxFOV(), 100);
}

TEST_F(RemoteValues, ListsSkipWhatDoesNotParse) {
    EXPECT_THAT(RemoteManager::GetDeepBoneRewardedOfferMultipliers(), ElementsAre(1, 1));
    EXPECT_FALSE(RemoteManager::GetSaleRemote<Deal>());

    remote->Merge(R"({"bomb_offer_multipliers": "1.5, 2,,x,3", "offer_sales": [{"price": 4}, {"price": 9}]})", "test");
    // The empty entry between the two commas is passed over silently and x with a warning, while
    // the entries around them keep their order: 1.5, 2, 3.
    EXPECT_THAT(RemoteManager::GetBombOfferRemote(), ElementsAre(1.5, 2, 3));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Failed to parse 'x' of bomb_offer_multipliers as float."));
    EXPECT_EQ(RemoteManager::GetSaleRemote<Deal>()->at(1).price, 9);
}

TEST_F(RemoteValues, ABuildingsTableReadsMemberByMemberAndABadMemberAloneKeepsItsDefault) {
    // The energy store and the farm factories share the reader; the video's energy may come in fractions.
    remote->Merge(R"({"energy_cargocapacity": {"isActive": true, "maxEnergy": 7.9, "requirementLevel": 8,
                          "energyGenerationInterval": 90, "adReward": {"isActive": true, "rewardAmount": 7.9}},
                      "farm_bottle": {"isActive": true, "products": [
                          {"type": "c_fishbone", "productionMinute": "soon", "maximumProduction": 60},
                          {"type": "c_pearl", "productionMinute": 5, "maximumProduction": 2}]}})",
                  "test");
    for (int read = 0; read < 2; ++read) {
        const std::optional<EnergyCargoCapacityRemote> energy =
            RemoteManager::GetEnergyCargoCapacity<EnergyCargoCapacityRemote>();
        ASSERT_TRUE(energy);
        EXPECT_TRUE(energy->isActive);
        EXPECT_EQ(energy->requirementLevel, 8);
        EXPECT_EQ(energy->energyGenerationInterval, 90);
        // maxEnergy is a whole number, so 7.9 is refused and the member keeps 0 instead of
        // becoming 7. The same 7.9 is accepted for rewardAmount below, which may hold a fraction.
        EXPECT_EQ(energy->maxEnergy, 0);
        EXPECT_TRUE(energy->adReward.isActive);
        EXPECT_EQ(energy->adReward.rewardAmount, 7.9);

        const std::optional<FarmFactoryDefaultRemote> farm =
            RemoteManager::GetBottleFarmRemote<FarmFactoryDefaultRemote>();
        ASSERT_TRUE(farm);
        ASSERT_EQ(farm->products.size(), 2u);
        // The text "soon" costs this one member its value; the other members of the same product,
        // and the product after it, are read as usual.
        EXPECT_EQ(farm->products[0].productionMinute, 0);
        EXPECT_EQ(farm->products[0].maximumProduction, 60);
        EXPECT_EQ(farm->products[1].type, CurrencyType::c_pearl);
        EXPECT_EQ(farm->products[1].productionMinute, 5);
    }
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("maxEnergy"), HasSubstr("products[0].productionMinute")))
        << "one warning for each bad member, however often it is read";
}

TEST_F(RemoteValues, IrregularKeysAndDefaultsAreTakenAsTheyStand) {
    Make<RemoteManager>(R"({"default_lquest_rewarded_enabled": true})");
    // The getter speaks of disabled while the property speaks of enabled, and true comes through
    // as true: the value is not inverted on the way.
    EXPECT_TRUE(RemoteManager::GetLQuestRewardedDisabled());
    remote->Merge(R"({"player_upgrade_cathing_speed": "value 1", "subscription_active": false})", "test");
    // Key and getter are misspelled in different ways, so correcting either spelling on one side
    // would cut off the value. Below, the merged false for subscription_active leaves its getter
    // at true.
    EXPECT_EQ(RemoteManager::GetPlayerUpgradeCatcingSpeed(), "value 1");
    EXPECT_TRUE(RemoteManager::GetSubscriptionActive());
}

}  // namespace

}  // namespace zarv
