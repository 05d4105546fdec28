#include <nlohmann/json.hpp>
#include <regex>

#include "driver/autoplayer/autoplayer.h"
#include "engine/navigation/navigation.h"
#include "game/buildings/farm/farm_collection.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/market/b_market_upgrade_core.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/vocabulary/remotes.h"
#include "journeys/sturdiness/json_mutator.h"
#include "journeys/sturdiness/random_player.h"
#include "journeys/sturdiness/sturdiness_test.h"

namespace zarv {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kStorage = "storage.json";
constexpr const char* kPreferences = "PlayerData.xg";
constexpr const char* kEncryptedPreferences = "PlayerData䕡.xg";
constexpr const char* kEnginePrefs = "engine-prefs.json";
constexpr const char* kKeys = "keys.json";
constexpr float kLargestBuilding = 6;

/// What the game reads from remote configuration, with a sound value for each key.
constexpr std::string_view kSoundRemoteValues = R"({
  "abyss_alternative_position_enabled": true, "environment_enabled": true, "home_line_indicator": false,
  "level2_divozi_cinematic_sequence_activation": true,
  "cam_max_distance": 27.0, "cam_max_fov": 93.0, "cam_min_distance": 15.0, "cam_min_fov": 65.0,
  "currency_button_open_level": 3, "healthbar_open_level": 3, "shellblue_bar_open_level": 2, "shop_open_level": 3,
  "enemy_escape_speed": 3.0, "movement_factor": 10.0, "player_market_cost_multiplier": 1.0,
  "start_with_pearl_amount": 0.0, "splash_min_seconds": 1.0, "storage_save_interval_seconds": 30,
  "main_progression_by_time": 600.0, "live_event_progression_by_time": 600.0, "main_progression_by_exp": "10,20",
  "tutorialv2": {"version": "2", "isActive": true}, "crabclaws": {"isActive": false},
  "required_experience_data": [80, 200, 400, 700, 1100, 1600, 2200, 2900, 3700, 4600, 5600, 6700, 7900, 9200, 10600, 12100],
  "cam_play": {
    "AimData": {"TrackedObjectOffset": {"x": 0.0, "y": 0.0, "z": 1.0}, "LookAheadTime": 0.1, "HorizontalDamping": 0.5},
    "FollowData": {"BindingMode": 0, "FollowOffset": {"x": 0.0, "y": 15.0, "z": -9.0}, "XDamping": 0.5},
    "LensData": {"FocalLength": 60.0, "NearClipPlane": 1.0, "FarClipPlane": 100.0, "Dutch": 0.0}},
  "farm_level_up_data": {"AmountsForLevelUps": [
    {"currencyType": 1, "currencyValue": 100.0}, {"currencyType": 1, "currencyValue": 200.0},
    {"currencyType": 1, "currencyValue": 300.0}, {"currencyType": 1, "currencyValue": 400.0}]},
  "quest_settings_data_v1_12_0": [
    {"questName": "Abyss", "needType": 9, "needAmount": 8.0, "rewardType": 1, "rewardAmount": 50.0},
    {"questName": "GillHunt", "questConditionName": "Abyss", "needType": 14, "needAmount": 5.0, "rewardType": 1,
     "rewardAmount": 50.0, "extraRewardType": 2, "extraRewardAmount": 1.0, "adRewardMultiply": 2.0}]
})";

class DamagedData : public SturdinessTest {
protected:
    /// Long enough to open the panels within reach, eat, be put away and save whatever the damage has led to.
    void StartAndPlayAMoment() {
        Start();
        ExpectSoundState();
        Wait(1);
        RandomPlayer player(*game, dice);
        for (int taps = 0; taps < 12; ++taps) player.TapAButton();
        game->Away(3600);
        Autoplayer(*game).Play(6);
        ExpectSoundState();
        game->Quit();
    }

    void ShutDown() {
        game.reset();
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }

    std::string RandomBytes() {
        std::string bytes(1024, 0);
        std::ranges::generate(bytes, [this] { return static_cast<char>(dice.Next()); });
        return bytes;
    }
};

class DamagedFiles : public DamagedData, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedFiles, AreKeptAsideWithAWarningAndTheGameStarts) {
    Seed(1);
    const std::map<std::string, std::function<std::string(const std::string&)>> damages{
        {"Empty", [](const std::string&) { return ""; }},
        {"Truncated", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }},
        {"WrongTyped", [](const std::string&) { return R"([{"Player": 7}, "ints"])"; }},
        {"Random", [this](const std::string&) { return RandomBytes(); }}};

    for (const auto& names : {std::vector{kStorage, kEncryptedPreferences}, std::vector{kKeys, kEnginePrefs}}) {
        PlaceSave("early");
        Start();
        game->Away(1);
        game->Quit();
        const int level = ExperienceManager::GetCurrentLevel();
        ShutDown();
        std::map<std::string, std::string> damaged;
        for (const std::string name : names) {
            ASSERT_NE(dataFolder.Read(name), "") << name;
            dataFolder.Write(name, damaged[name] = damages.at(GetParam())(dataFolder.Read(name)));
        }

        StartAndPlayAMoment();
        EXPECT_GE(ExperienceManager::GetCurrentLevel(), level) << "the backup holds the progress";
        const std::vector<std::string> warnings = log.TakeWarnings();
        for (const auto& [name, bytes] : damaged) {
            EXPECT_THAT(warnings, Contains(HasSubstr(name)));
            EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / (name + ".unreadable"))) << name;
            EXPECT_EQ(dataFolder.Read(name + ".unreadable"), bytes) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, DamagedFiles, testing::Values("Empty", "Truncated", "WrongTyped", "Random"),
                         [](const auto& test) { return test.param; });

TEST_F(DamagedData, WithTheSaveAndItsBackupBothLostANewGameCanBePlayed) {
    Seed(1);
    PlaceSave("late");
    dataFolder.Write(kStorage, RandomBytes());
    dataFolder.Write("storage.json.bak", "");
    Start();
    EXPECT_EQ(ExperienceManager::GetShowingLevel(), 1);
    ExpectPlayGoesOn();
}

TEST_F(DamagedData, HugeSavedLevelsAndLoadsAreHeldToTheirLimits) {
    Seed(1);
    PlaceSave("late");
    const std::regex level(R"re("(lvl|currLvl|incomeLvl|capLvl|indx|capacity)":\d+)re");
    dataFolder.Write(kStorage, std::regex_replace(dataFolder.Read(kStorage), level, R"("$1":999999999)"));
    Start();

    EXPECT_THAT(CapacityManager::Carriages(), testing::SizeIs(testing::Gt(2)));
    EXPECT_THAT(CapacityManager::CurrentCapacity(),
                testing::AllOf(testing::Ge(0), testing::Le(CapacityManager::MaxCapacity())));
    for (const BMarketUpgradeCore* market : FindAllInScenes<BMarketUpgradeCore>(Search::IncludeInactive))
        EXPECT_EQ(market->Level(), market->Configuration().MaxPanelLevel());
    const FarmLocalData& farm = FindInScenes<FarmCollection>()->GetFarmController(FarmType::A)->GetFarmData();
    EXPECT_EQ(farm.details.level, farm.configs->MaxLevel());
    RandomPlayer(*game, dice).Play(30);
    ExpectSoundState();
}

class Mutations : public DamagedData {
protected:
    void PlayMutatedSaves(std::uint64_t seed, int count) {
        Seed(seed);
        for (int round = 0; round < count; ++round) {
            PlaceAnySave();
            JsonMutator mutator(dice, OneOf(std::array{0.03f, 0.1f, 0.3f}, dice));
            MutateStorage(mutator);
            MutatePreferences(mutator);
            Json enginePrefs = ParseJson(dataFolder.Read(kEnginePrefs));
            mutator.SpoilParts(enginePrefs);
            dataFolder.Write(kEnginePrefs, enginePrefs.dump());
            if (!Survives(mutator)) return;
        }
    }

    void PlayMutatedRemoteValues(std::uint64_t seed, int count) {
        Seed(seed);
        for (int round = 0; round < count; ++round) {
            PlaceAnySave();
            if (round % 4 == 3) dataFolder.Write(kStorage, "{}");
            JsonMutator mutator(dice, OneOf(std::array{0.1f, 0.5f}, dice));
            Json values = ParseJson(kSoundRemoteValues);
            for (const Remotes key : EnumValues<Remotes>()) {
                const std::string name = EnumName(key);
                if (name.starts_with("player_upgrade_")) values[name] = AnyUpgradeTable(mutator);
                if (!values.contains(name)) values[name] = "eel";
            }
            mutator.SpoilParts(values);
            UseRemoteValues(values.dump());
            SCOPED_TRACE(values.dump());
            if (!Survives(mutator)) return;
        }
    }

    void UseRemoteValues(const std::string& json) {
        dataFolder.Write("remote.json", json);
        options.remoteConfig = dataFolder.Path() / "remote.json";
    }

private:
    /// The creature starts beside a building that an earlier round saw, so that its panel gets opened.
    void PlaceAnySave() {
        PlaceSave(OneOf(std::array{"early", "middle", "late", "last"}, dice));
        Json storage = ParseJson(dataFolder.Read(kStorage));
        const Vec3 place = OneOf(places, dice);
        storage["Player"]["Pos"] = {{"x", place.x}, {"y", place.y}, {"z", place.z}};
        dataFolder.Write(kStorage, storage.dump());
    }

    void MutateStorage(JsonMutator& mutator) {
        Json storage = ParseJson(dataFolder.Read(kStorage));
        const Json tutorial = storage.at("Tutorial");
        mutator.SpoilParts(storage);
        // An unfinished tutorial would discard all the rest.
        storage["Tutorial"] = tutorial;
        dataFolder.Write(kStorage, storage.dump());
    }

    /// One flaw in a table makes the whole file unreadable, so each value keeps its type.
    void MutatePreferences(JsonMutator& mutator) {
        Json preferences = ParseJson(dataFolder.Read(kPreferences));
        for (const std::string table : {"bools", "ints", "floats", "strings"}) {
            Json& values = preferences.at(table).at("values");
            for (std::size_t row = 0; row < values.size(); ++row) {
                Json entry{{preferences[table]["keys"][row].get<std::string>(), values[row]}};
                mutator.SpoilParts(entry);
                if (!entry.empty() && FitsTable(entry.front(), table)) values[row] = entry.front();
            }
        }
        dataFolder.Write(kPreferences, preferences.dump());
    }

    static bool FitsTable(const Json& value, const std::string& table) {
        if (table == "ints") return value.is_number_integer() && value == value.get<int>();
        if (table == "floats") return value.is_number() && std::abs(value.get<double>()) <= FLT_MAX;
        return table == "bools" ? value.is_boolean() : value.is_string();
    }

    std::string AnyUpgradeTable(JsonMutator& mutator) {
        const auto cell = [&](double sound) {
            return dice.Range(0, 6) == 0 ? mutator.Replacement(sound) : Json(sound);
        };
        std::string table = "value,c_fishbone";
        for (int row = 0, rows = dice.Range(0, 6); row < rows; ++row) {
            const Json value = cell(row + 4);
            table += fmt::format(" {},{}", value.dump(), cell(row).dump());
        }
        return table;
    }

    bool Survives(const JsonMutator& mutator) {
        SCOPED_TRACE(mutator.Changes());
        EXPECT_NO_THROW(StartAndPlayAMoment());
        for (const Vec3& place : RandomPlayer::PlacesToVisit())
            places.push_back(Navigation::SamplePosition(place, kLargestBuilding).value_or(place));
        ShutDown();
        return !HasFailure();
    }

    std::vector<Vec3> places{Vec3(0)};
};

TEST_F(Mutations, OfTheSavesAreSurvived) {
    PlayMutatedSaves(1, 10);
}

TEST_F(Mutations, OfRemoteValuesAreSurvived) {
    PlayMutatedRemoteValues(1, 10);
}

TEST_F(Mutations, ARemoteValueOfTheWrongTypeIsNamedInAWarning) {
    PlaceSave("middle");
    UseRemoteValues(std::string(kSoundRemoteValues));
    StartAndPlayAMoment();
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());

    UseRemoteValues(R"({"cam_max_fov": "wide", "healthbar_open_level": [], "cam_play": "{", "farm_level_up_data": 7})");
    StartAndPlayAMoment();
    const std::vector<std::string> warnings = log.TakeWarnings();
    for (const char* key : {"cam_max_fov", "healthbar_open_level", "cam_play", "farm_level_up_data"})
        EXPECT_THAT(warnings, Contains(HasSubstr(key)));
}

using PlaythroughMutations = Mutations;

TEST_F(PlaythroughMutations, OfManyMoreSavesAreSurvived) {
    PlayMutatedSaves(2, 80);
}

TEST_F(PlaythroughMutations, OfManyMoreRemoteValuesAreSurvived) {
    PlayMutatedRemoteValues(2, 50);
}

}  // namespace
}  // namespace zarv
