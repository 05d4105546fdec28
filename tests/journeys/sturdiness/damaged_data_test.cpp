/*
 * Damages what the game reads from disk, its saves, preferences, keys and remote configuration,
 * and checks that it starts, plays on and logs no errors. DamagedFiles ruins whole files and
 * expects the backup to take over; Mutations spoils single values inside files that still parse.
 * Both go through the same short round of play, StartAndPlayAMoment, then ShutDown, which destroys
 * the game and looks for errors. Randomness comes from the shared dice, so a fixed seed repeats a
 * failing round.
 */
#include <sys/stat.h>
#include <nlohmann/json.hpp>
#include <regex>

#include "driver/autoplayer/autoplayer.h"
#include "engine/camera/camera.h"
#include "engine/core/cipher.h"
#include "engine/navigation/navigation.h"
#include "game/buildings/farm/farm_collection.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/market/b_market_upgrade_core.h"
#include "game/player/controller/player_controller.h"
#include "game/player/health/health.h"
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
// The mutation tests edit this plain form directly in a placed save.
constexpr const char* kPreferences = "PlayerData.xg";
// The encrypted form, present once the game has run and quit. Decrypting it takes the key and iv
// held in keys.json.
constexpr const char* kEncryptedPreferences = "PlayerData䕡.xg";
constexpr const char* kEnginePrefs = "engine-prefs.json";
constexpr const char* kKeys = "keys.json";
// Search radius for navigable ground next to a building that the random player wants to visit.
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
        // Draws its taps from the fixture's dice, so they follow from the seed and from everything
        // drawn before.
        RandomPlayer player(*game, dice);
        for (int taps = 0; taps < 12; ++taps) player.TapAButton();
        // An hour away makes the game work out its offline progress from the damaged values as
        // well.
        game->Away(3600);
        Autoplayer(*game).Play(6);
        ExpectSoundState();
        // Quits but keeps the game object, so callers can still read levels and positions until
        // ShutDown.
        game->Quit();
    }

    // The game is destroyed before the log is read, so errors from its destruction count too.
    // Warnings are left for the caller to take.
    void ShutDown() {
        game.reset();
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }

    // 1024 bytes from the dice, of each draw the low eight bits. Zero bytes can occur, and the
    // string's length covers them.
    std::string RandomBytes() {
        std::string bytes(1024, 0);
        std::ranges::generate(bytes, [this] { return static_cast<char>(dice.Next()); });
        return bytes;
    }
};

// The parameter is the name of a damage in the test's table.
class DamagedFiles : public DamagedData, public testing::WithParamInterface<const char*> {};

/// Damage to the bytes of a file, or, for the encrypted preferences, to the text inside them.
using Damage = std::function<std::string(const std::string& sound, const std::string& name)>;

/// The member whose loss a player would feel most: the tutorial's restarts the game, the integers' empty a table.
std::string MemberToRename(const std::string& name) {
    if (name == kStorage) return "\"Tutorial\"";
    if (name == kEncryptedPreferences) return "\"ints\"";
    if (name == kKeys) return "\"iv\"";
    // For other files the first quote will do, which damages the first member's name.
    return "\"";
}

/// One bit of a name flipped: the file still parses, and lacks that member.
std::string WithAFlippedBitInAName(std::string text, const std::string& name) {
    // The position is that of the opening quote, so + 2 is the second letter of the name. Flipping
    // bit 0x04 turns "Tutorial" into "Tqtorial", "ints" into "ijts" and "iv" into "ir": still
    // letters, so the JSON stays valid.
    const std::size_t member = text.find(MemberToRename(name));
    // Throws instead of returning the text unharmed, since the test would then pass without any
    // damage.
    if (member == std::string::npos) throw Error(fmt::format("{} has no member to rename", name));
    text[member + 2] ^= 0x04;
    return text;
}

// Each round makes sound files by playing, ruins two of them, and expects the progress back, a
// warning for each file, and the ruined bytes kept beside it under .unreadable.
TEST_P(DamagedFiles, AreKeptAsideWithAWarningAndTheLastGoodSaveIsFound) {
    Seed(1);
    // These three damage the encrypted bytes as they are. The others need readable text: it is
    // decrypted, damaged and encrypted again, so that decryption works and the parser meets the
    // fault.
    const bool insideTheCipher = !std::set<std::string>{"Empty", "Truncated", "Random"}.contains(GetParam());
    const std::map<std::string, Damage> damages{
        {"Empty", [](const std::string&, const std::string&) { return ""; }},
        {"Truncated", [](const std::string& sound, const std::string&) { return sound.substr(0, sound.size() / 2); }},
        {"WrongTyped", [](const std::string&, const std::string&) { return R"([{"Player": 7}, "ints"])"; }},
        {"Random", [this](const std::string&, const std::string&) { return RandomBytes(); }},
        {"DeeplyNested", [](const std::string&, const std::string&) { return std::string(100000, '['); }},
        {"MemberRenamed", &WithAFlippedBitInAName}};

    // The files are ruined in two pairs. The keys are not in the first, because they must stay
    // sound to encrypt the damaged preferences again.
    for (const auto& names : {std::vector{kStorage, kEncryptedPreferences}, std::vector{kKeys, kEnginePrefs}}) {
        PlaceSave("early");
        // The game has to run and quit once, so that the files to be ruined and their backups are
        // its own work.
        Start();
        game->Away(1);
        game->Quit();
        // Level and experience as a pair compare level first: (3, 10) is ahead of (2, 90). Read
        // now, because ShutDown destroys the game.
        const std::pair<int, int> progress{ExperienceManager::GetCurrentLevel(),
                                           ExperienceManager::GetCurrentAndMaxExp().first};
        ShutDown();
        std::map<std::string, std::string> damaged;
        for (const std::string name : names) {
            std::string bytes = dataFolder.Read(name);
            // An empty file would make several of the damages do nothing.
            ASSERT_NE(bytes, "") << name;
            if (name == kEncryptedPreferences && insideTheCipher) {
                const Json keys = ParseJson(dataFolder.Read(kKeys));
                const std::string key = keys.at("key"), iv = keys.at("iv");
                const std::string text = damages.at(GetParam())(cipher::Decrypt(bytes, key, iv), name);
                bytes = cipher::Encrypt(text, key, iv);
            } else {
                bytes = damages.at(GetParam())(bytes, name);
            }
            // The ruined bytes are remembered, to be compared later with the copy that the game
            // sets aside.
            dataFolder.Spoil(name, damaged[name] = bytes);
        }

        StartAndPlayAMoment();
        // At least, not exactly: the moment of play may have earned more.
        EXPECT_GE(std::pair(ExperienceManager::GetCurrentLevel(), ExperienceManager::GetCurrentAndMaxExp().first),
                  progress)
            << "the backup holds the progress";
        const std::vector<std::string> warnings = log.TakeWarnings();
        for (const auto& [name, bytes] : damaged) {
            EXPECT_THAT(warnings, Contains(HasSubstr(name)));
            EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / (name + ".unreadable"))) << name;
            EXPECT_EQ(dataFolder.Read(name + ".unreadable"), bytes) << name;
        }
        // A second start, without new damage, shows that what was saved after the recovery can be
        // read.
        ShutDown();
        Start();
        EXPECT_GE(std::pair(ExperienceManager::GetCurrentLevel(), ExperienceManager::GetCurrentAndMaxExp().first),
                  progress)
            << "the saves made since hold the progress too";
    }
}

INSTANTIATE_TEST_SUITE_P(All, DamagedFiles,
                         testing::Values("Empty", "Truncated", "WrongTyped", "Random", "DeeplyNested", "MemberRenamed"),
                         [](const auto& test) { return test.param; });

// Puts things in the way that are no regular files: a pipe, a link to an endless device, and
// folders under the names of temporary files.
TEST_F(DamagedData, WhatIsNoFileUnderASavesNameIsMovedAsideAndTheGameSavesOn) {
    namespace fs = std::filesystem;
    Seed(1);
    PlaceSave("middle");
    Start();
    game->Away(1);
    game->Quit();
    const int level = ExperienceManager::GetCurrentLevel();
    ShutDown();

    const fs::path folder = dataFolder.Path();
    fs::remove(folder / kStorage);
    // Opening a pipe for reading blocks until somebody writes to it, so a game that opens it
    // blindly would hang here.
    ASSERT_EQ(::mkfifo((folder / kStorage).c_str(), 0600), 0);
    fs::remove(folder / kEnginePrefs);
    // Reading this to its end never finishes, so the game has to look at what it opens.
    fs::create_symlink("/dev/zero", folder / kEnginePrefs);
    // The inner folder makes each one non-empty, so a plain remove or a rename over it fails.
    for (const std::string name : {"storage.json.tmp", "PlayerData䕡.xg.tmp"})
        fs::create_directories(folder / name / "inside");
    StartAndPlayAMoment();
    EXPECT_GE(ExperienceManager::GetCurrentLevel(), level) << "the backup holds the progress";
    const std::vector<std::string> warnings = log.TakeWarnings();
    ShutDown();

    for (const std::string name : {kStorage, kEnginePrefs, "storage.json.tmp", "PlayerData䕡.xg.tmp"}) {
        // symlink_status looks at the link itself; the plain form would follow it to the device.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / (name + ".unreadable")))) << name;
        EXPECT_THAT(warnings, Contains(HasSubstr(name)));
    }
    Start();
    EXPECT_GE(ExperienceManager::GetCurrentLevel(), level) << "the saves went on";
    // Everything in the way has gone by now, so the next start has nothing to warn about.
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

// Random bytes in the save and an empty backup leave nothing to recover, so the "late" progress is
// gone and the level shown is 1.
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
    // Turns "lvl":3 into "lvl":999999999. The number fits a 32-bit int, so it parses without
    // trouble and has to be stopped by the game's own limits.
    const std::regex level(R"re("(lvl|currLvl|incomeLvl|capLvl|indx|capacity)":\d+)re");
    dataFolder.Write(kStorage, std::regex_replace(dataFolder.Read(kStorage), level, R"("$1":999999999)"));
    Start();

    // Makes sure that there are carriages to check before their load is compared with the maximum.
    EXPECT_THAT(CapacityManager::Carriages(), testing::SizeIs(testing::Gt(2)));
    EXPECT_THAT(CapacityManager::CurrentCapacity(),
                testing::AllOf(testing::Ge(0), testing::Le(CapacityManager::MaxCapacity())));
    // Inactive markets are checked as well, since their levels come from the same save.
    for (const BMarketUpgradeCore* market : FindAllInScenes<BMarketUpgradeCore>(Search::IncludeInactive))
        EXPECT_EQ(market->Level(), market->Configuration().MaxPanelLevel());
    const FarmLocalData& farm = FindInScenes<FarmCollection>()->GetFarmController(FarmType::A)->GetFarmData();
    EXPECT_EQ(farm.details.level, farm.configs->MaxLevel());
    RandomPlayer(*game, dice).Play(30);
    ExpectSoundState();
}

// Runs rounds of play on randomly spoiled input. Places seen in one round serve as starting points
// for later ones, so rounds depend on their order as well as on the seed.
class Mutations : public DamagedData {
protected:
    void PlayMutatedSaves(std::uint64_t seed, int count) {
        Seed(seed);
        for (int round = 0; round < count; ++round) {
            PlaceAnySave();
            // Each round draws one of three strengths, so that lightly and heavily spoiled saves
            // both occur.
            JsonMutator mutator(dice, OneOf(std::array{0.03f, 0.1f, 0.3f}, dice));
            MutateStorage(mutator);
            MutatePreferences(mutator);
            Json enginePrefs = ParseJson(dataFolder.Read(kEnginePrefs));
            mutator.SpoilParts(enginePrefs);
            dataFolder.Write(kEnginePrefs, enginePrefs.dump());
            // Stops at the first failing round, whose list of changes is then in the trace.
            if (!Survives(mutator)) return;
        }
    }

    void PlayMutatedRemoteValues(std::uint64_t seed, int count) {
        Seed(seed);
        for (int round = 0; round < count; ++round) {
            PlaceAnySave();
            // Rounds 3, 7 and so on begin with an empty save, so a new game meets the spoiled
            // values too.
            if (round % 4 == 3) dataFolder.Write(kStorage, "{}");
            JsonMutator mutator(dice, OneOf(std::array{0.1f, 0.5f}, dice));
            Json values = ParseJson(kSoundRemoteValues);
            // Goes through every key the game knows, so one that was added later is covered
            // without a change here. Upgrade keys get a generated table, and keys with no sound
            // value above get a word that is no number.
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

    // Has to be called before the game starts, since it sets the options for the next start.
    void UseRemoteValues(const std::string& json) {
        dataFolder.Write("remote.json", json);
        options.remoteConfig = dataFolder.Path() / "remote.json";
    }

private:
    /// The creature starts beside a building that an earlier round saw, so that its panel gets opened. The Deep Sea's
    /// saves bring its converters, coolers, factories, energy store, hunts and companion, under way, to be spoiled.
    void PlaceAnySave() {
        PlaceSave(OneOf(saves, dice));
        Json storage = ParseJson(dataFolder.Read(kStorage));
        // The first round knows just the origin; Survives adds more places after each one.
        const Vec3 place = OneOf(places, dice);
        storage["Player"]["Pos"] = {{"x", place.x}, {"y", place.y}, {"z", place.z}};
        dataFolder.Write(kStorage, storage.dump());
    }

    void MutateStorage(JsonMutator& mutator) {
        Json storage = ParseJson(dataFolder.Read(kStorage));
        // Copied before the spoiling and put back after it, whatever has become of the member by
        // then.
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
            // Keys and values are parallel arrays: row n of one belongs to row n of the other, so
            // rows are replaced but never added or removed.
            Json& values = preferences.at(table).at("values");
            for (std::size_t row = 0; row < values.size(); ++row) {
                // The single value is wrapped in an object under its own name, so that the mutator
                // can treat it like any other member. It may also remove it, and then the old
                // value stays.
                Json entry{{preferences[table]["keys"][row].get<std::string>(), values[row]}};
                mutator.SpoilParts(entry);
                if (!entry.empty() && FitsTable(entry.front(), table)) values[row] = entry.front();
            }
        }
        dataFolder.Write(kPreferences, preferences.dump());
    }

    static bool FitsTable(const Json& value, const std::string& table) {
        // The round trip through int rejects what does not fit: 3000000000 comes back as
        // -1294967296 and differs.
        if (table == "ints") return value.is_number_integer() && value == value.get<int>();
        // Rejects what a float cannot hold, such as 1e39.
        if (table == "floats") return value.is_number() && std::abs(value.get<double>()) <= FLT_MAX;
        return table == "bools" ? value.is_boolean() : value.is_string();
    }

    std::string AnyUpgradeTable(JsonMutator& mutator) {
        // Gives the sound number, or a replacement for it whenever the dice show 0.
        const auto cell = [&](double sound) {
            return dice.Range(0, 6) == 0 ? mutator.Replacement(sound) : Json(sound);
        };
        // Without any replacement, two rows give "value,c_fishbone 4.0,0.0 5.0,1.0". With no rows
        // the header stands alone, which the game has to bear as well.
        std::string table = "value,c_fishbone";
        for (int row = 0, rows = dice.Range(0, 6); row < rows; ++row) {
            // Drawn in a statement of its own: as two arguments of one call, the draws could
            // happen in either order, and a seed would no longer repeat the same table.
            const Json value = cell(row + 4);
            table += fmt::format(" {},{}", value.dump(), cell(row).dump());
        }
        return table;
    }

    // Returns false once anything in the test has failed, not just in this round.
    bool Survives(const JsonMutator& mutator) {
        SCOPED_TRACE(mutator.Changes());
        EXPECT_NO_THROW(StartAndPlayAMoment());
        // Has to happen before ShutDown, while the scene and its navigation exist. A building's
        // own position may not be navigable, so the nearest ground within 6 is taken, or the
        // position itself if there is none.
        for (const Vec3& place : RandomPlayer::PlacesToVisit())
            places.push_back(Navigation::SamplePosition(place, kLargestBuilding).value_or(place));
        ShutDown();
        return !HasFailure();
    }

    // Never empty, so that the first round has something to draw from.
    std::vector<Vec3> places{Vec3(0)};

protected:
    // Open to the tests, so that one can narrow the choice.
    std::vector<std::string> saves{"early", "middle", "late", "last", "story", "throne", "rizid"};
};

TEST_F(Mutations, OfTheSavesAreSurvived) {
    PlayMutatedSaves(1, 10);
}

TEST_F(Mutations, OfRemoteValuesAreSurvived) {
    PlayMutatedRemoteValues(1, 10);
}

// The sound values come first and must cause no warning; that way the warnings of the second run
// are due to the four wrong types.
TEST_F(Mutations, ARemoteValueOfTheWrongTypeIsNamedInAWarning) {
    PlaceSave("middle");
    UseRemoteValues(std::string(kSoundRemoteValues));
    StartAndPlayAMoment();
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());

    // A word for a number, a list for a number, a string of broken JSON, and a number for an
    // object.
    UseRemoteValues(R"({"cam_max_fov": "wide", "healthbar_open_level": [], "cam_play": "{", "farm_level_up_data": 7})");
    StartAndPlayAMoment();
    const std::vector<std::string> warnings = log.TakeWarnings();
    for (const char* key : {"cam_max_fov", "healthbar_open_level", "cam_play", "farm_level_up_data"})
        EXPECT_THAT(warnings, Contains(HasSubstr(key)));
}

TEST_F(Mutations, ARemoteValueOutOfItsRangeKeepsItsDefaultWithOneWarningThatNamesIt) {
    Seed(1);
    PlaceSave("middle");
    // Each value has the right shape or nearly so, but cannot be used: not a number, infinite,
    // hugely negative, no tentacles, no table at all, a zero field of view, a camera absurdly far
    // away.
    const Json wild = {{"player_upgrade_hp", "value,c_fishbone nan,nan inf,inf"},
                       {"player_upgrade_cathing_speed", "value,c_fishbone nan,8 nan,9"},
                       {"player_upgrade_stomach_capacity", "value,c_fishbone -1e30,8 -1e30,9"},
                       {"player_upgrade_tentacle_count", "value,c_fishbone 0,8 0,9"},
                       {"player_upgrade_swim_speed", "eel"},
                       {"cam_max_fov", 0},
                       {"cam_min_fov", 0},
                       {"cam_max_distance", 1e30},
                       {"enemy_escape_speed", "nan"}};
    UseRemoteValues(wild.dump());
    Start();
    // Five minutes give the game time to read the values many times over; a warning at each
    // reading would break the count of one below.
    Autoplayer(*game).Play(300);

    const std::vector<std::string> warnings = log.TakeWarnings();
    for (const auto& [key, value] : wild.items()) {
        // Exactly one: none would hide the mistake, and more would flood the log.
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [&](const std::string& line) { return line.find(key) != std::string::npos; }),
                  1)
            << key << " in " << fmt::format("{}", fmt::join(warnings, "\n"));
    }
    // The spoiled health table must not reach the creature: neither infinite nor nan passes, nor
    // zero.
    const float health = FindInScenes<Health>(Search::IncludeInactive)->CurrentHealth();
    EXPECT_TRUE(std::isfinite(health) && health > 0) << health;
    // Within the far plane, so that the sea is drawn around the creature.
    const Camera& camera = *Camera::Main();
    EXPECT_LT(glm::distance(camera.GetTransform().Position(), PlayerController::GetPlayerPosition()), 100);
    // Both limits of the field of view were given as 0, so a value in this range shows that the
    // defaults held.
    EXPECT_THAT(camera.FieldOfView(), testing::AllOf(testing::Ge(20), testing::Le(120)));
    ExpectPlayGoesOn();
}

// The brackets never close, so the file is both too deep and unfinished. The whole file is
// dropped, and the game runs without it.
TEST_F(Mutations, ARemoteConfigurationNestedTooDeepIsIgnoredWithAWarning) {
    PlaceSave("middle");
    UseRemoteValues(std::string(100000, '['));
    Start();
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("remote.json is ignored")));
    ExpectSoundState();
}

using PlaythroughMutations = Mutations;

// The Coral Sea's saves only: a creature placed in the other sea from its bots has a gatherer plan a way to it, that
// does not exist, in every frame, so that a round there takes minutes of the machine's clock.
TEST_F(PlaythroughMutations, OfManyMoreSavesAreSurvived) {
    saves = {"early", "middle", "late", "last"};
    // A different seed from the short test's, so that these rounds are not a repeat of its ten.
    PlayMutatedSaves(2, 80);
}

TEST_F(PlaythroughMutations, OfManyMoreRemoteValuesAreSurvived) {
    // Twelve of the fifty rounds start a new game, as every fourth one does.
    PlayMutatedRemoteValues(2, 50);
}

}  // namespace
}  // namespace zarv
