/*
 * Tests how the whole game state is written to storage.json and read back, from the exact text of
 * a new game to files that are damaged, incomplete or full of impossible values. The tests write a
 * file, call Start and compare the models, the log and the files left in the data folder. Next to
 * the save there may be a backup, a checksum and a kept copy of an unreadable file, and their
 * contents depend on the order of earlier saves and starts. The save tests also inject write
 * faults and let time pass to trigger the periodic save.
 */
#include <cerrno>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "game/persistence/persistence_test.h"
#include "game/persistence/repositories/r_data_currency.h"
#include "game/persistence/repositories/r_data_experience.h"
#include "game/persistence/repositories/r_data_iap.h"
#include "game/persistence/repositories/r_data_player.h"
#include "game/persistence/repositories/r_data_quest.h"
#include "game/persistence/repositories/r_data_upgrade.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StorageTest : public PersistenceTest {
protected:
    double Pearls() { return Data<RDataCurrency>().GetCurrencyAmount(CurrencyType::c_pearl); }
    void SetPearls(double amount) { Data<RDataCurrency>().SetCurrencyAmount(CurrencyType::c_pearl, amount); }

    /// Starts on a folder that holds no other save.
    void StartFrom(const std::string& text) {
        // A leftover backup could stand in for the text under test, and an old unreadable copy
        // could pass for a new one. Removing a file that does not exist is no error.
        for (const char* file : {"storage.json.bak", "storage.json.unreadable"})
            std::filesystem::remove(dataFolder.Path() / file);
        // Written this way the file has no checksum, so hand-made text is judged by its content
        // alone.
        dataFolder.Write("storage.json", text);
        Start();
    }

    // Wraps the members in a save whose tutorial is finished, since Start would otherwise discard
    // them. The argument must not be empty, as a comma already precedes it.
    static std::string Finished(const std::string& members) {
        return R"({"Tutorial":{"IsFinished":true},)" + members + "}";
    }
};

TEST_F(StorageTest, ANewGameIsWrittenInTheExactFormat) {
    Start();
    // Compares every character, so the order of members, 0.0 against 0, and null against an empty
    // list are all part of the format. Renaming or moving a model's member changes this text and
    // with it what existing saves mean.
    EXPECT_EQ(
        dataFolder.Read("storage.json"),
        R"({"Market":{"Details":[]},"Boss":{"Upgrades":[]},"Bot":{"Container":[]},"CP":{"Details":[]},)"
        R"("Converter":{"Upgrades":[]},"Cooler":{"Coolers":[]},)"
        R"("Currency":{"Quest":[],"Carriage":[],"Collected":{"currencyDrops":[],"capacity":0},"Main":{}},)"
        R"("Player":{"Level":{"level":0,"minExp":0.0,"currentExp":0.0},"Upgrades":[],"IsImplemented":false,)"
        R"("CurrLvl":1,"Pos":{"x":0.0,"y":0.0,"z":0.0},"Gates":[],"Bases":[],"IAP":{"Upgrades":[],)"
        R"("InfKeys":{"infBottle":false,"infFishbone":false,"infShellBlue":false,"infDeepbone":false,)"
        R"("infBomb":false,"infEsnc":false},"OpenedTabs":[],"SpecOffers":[],"Delivered":[]},"Ate":0},"Farm":{"Farms":[]},)"
        R"("Quest":{"Quests":[],"SerialQuests":[]},"Mail":{"MailBox":{"MailBoxDatas":[]}},)"
        R"("MQuest":{"IsDivoziVisited":false,"SeisState":0,"QuestStatuses":[]},)"
        R"("Reward":{"Milestones":[],"StatEvents":null},"Offer":{"Deals":null,"ActiveDeals":null,"LoopData":null},)"
        R"("Task":{},"Tutorial":{"IsFinished":false,"IsTempOk":false,"IsEventSent":false,"IsFirstOk":false},)"
        R"("Cthulhu":{"State":0,"IsRised":false},"Rizid":{"UseCount":0,"Data":{"state":0,"actionState":0,)"
        R"("cooldown":0.0,"actionDur":0.0,"lastPos":{"x":0.0,"y":0.0,"z":0.0},"exitTime":0},"Upgrades":[]},)"
        R"("LinearQuest":{"questIndex":0,"progress":0.0,"rewardCollected":false},)"
        R"("EnergyCargoCapacity":{"DidSaved":false,"ContainerCurrentEnergyAmount":0,"CellCurrentAmount":0,)"
        R"("GeneratorTimeRemaining":0.0,"OfflineTime":null,"AdsWatchedToday":0,"AdsStartedTime":null},)"
        R"("BottlePuzzle":{"State":0,"DroppedPieceCount":0},)"
        R"("BreakablePuzzle":{"State":0,"DroppedPieceCount":0,"LastPuzzleStartFTime":0,"IsQuestRestarted":false},)"
        R"("EnergyPuzzle":{"State":0,"DroppedPieceCount":0},"PhysicalPuzzle":{"State":0,"DroppedPieceCount":0},)"
        R"("ShellPuzzle":{"State":0,"DroppedPieceCount":0},"TravelPuzzle":{"State":0,"DroppedPieceCount":0},)"
        R"("FarmFactory":{"Factories":[]},"LTVMilestoneData":{"CurrentLTVIndex":0},)"
        R"("SubscriptionData":{"Transferred":false,"SubscriptionActive":false,"FirstLoginTime":null,)"
        R"("DailyRewardTime":null,"DailyRewardClaimed":false,"SubscriptionType":0},)"
        R"("RWGeneralRData":{"RWCount":0,"COrder":[]},"RWWeeklyRData":{"PLevel":0,"RWCount":0,"COrder":[],"EDate":0},)"
        R"("RWOfferData":{"isActive":false,"isExpired":false,"claimedIndex":-1,"startDate":0},)"
        R"("DailyReward":{"LastClaimedIndex":0,"WeekIndex":0,"FakeWeekIndex":0,"LastClaimedTime":0}})");
    // Counts the top-level models, one member for each.
    EXPECT_EQ(ParseJson(dataFolder.Read("storage.json")).size(), 33u);
}

/// One entry of every kind of list, in the written form.
constexpr const char* kPlayedModels[] = {
    R"("Market":{"Details":[{"type":1,"lvl":2,"maxLvl":3,"currLvl":4}]})",
    R"("Boss":{"Upgrades":[{"type":2,"data":{"huntCount":1,"upgrades":[{"type":1,"level":2,"value":0.5}]}}]})",
    R"("Bot":{"Container":[{"id":{"type":1,"map":2},"count":3,"catchSpd":4,"capacity":5}]})",
    R"("CP":{"Details":[{"panel":3,"details":{"didRepairStart":true,"didRepairFinish":false,"didSkipped":false,)"
    R"("didCompleted":false},"time":133000000000000001,"started":true,"finished":false}]})",
    R"("Currency":{"Quest":[{"currencyType":13,"currencyValue":4.0}],"Carriage":[{"currencyDrops":[)"
    R"({"currencyType":1,"currencyValue":2.0}],"capacity":1}],"Collected":{"currencyDrops":[],"capacity":1},)"
    R"("Main":{"Fishbone":1e+30,"Pearl":2.5}})",
    R"("Farm":{"Farms":[{"type":1,"lvl":1,"collected":0.1,"maxCap":50.0,"maxUpg":2,"incomeLvl":3,"capLvl":4,)"
    R"("exitTime":0}]})",
    R"("Quest":{"Quests":[{"name":"Abyss","detail":{"isComplete":true,"isHint":false,"need":{"type":9,)"
    R"("amount":5.0,"depositAmount":1.0,"collectAmount":2.0},"state":2}}],"SerialQuests":[{"name":"Jets",)"
    R"("detail":null,"indx":-1}]})",
    R"("MQuest":{"IsDivoziVisited":true,"PortalActive":true,"SeisState":2,"QuestStatuses":[{"Name":"A",)"
    R"("Completed":true}]})",
    R"("ShellPuzzle":{"State":3,"DroppedPieceCount":2})",
};

TEST_F(StorageTest, PlayedModelsAreReadAndWrittenBackUnchanged) {
    // All models go into one save. Each must come back as the same text, so the entries have to be
    // spelled just as the writer does it, such as 4.0 and 1e+30.
    StartFrom(Finished(fmt::format("{}", fmt::join(kPlayedModels, ","))));
    RStorageManager::SaveStorage();
    for (const char* model : kPlayedModels) EXPECT_THAT(dataFolder.Read("storage.json"), HasSubstr(model));
    // Enumerations are stored as numbers: the State of 3 in the file is InProgress.
    EXPECT_EQ(Storage().ShellPuzzleDataModel->State, PuzzleState::InProgress);
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

TEST_F(StorageTest, NullsUnknownKeysAndMissingMembersAreNoDamage) {
    // Every oddity here must load without a warning: models, lists and members that are null, a
    // member nobody knows, an empty list entry and names in the wrong case.
    StartFrom(Finished(R"("Market":null,"Later":1,"CP":{"Details":[{}]},"currency":{"main":{"PEARL":7,"Bomb":null}},)"
                       R"("Boss":{"Upgrades":[{"type":1,"data":{"upgrades":null}}]},)"
                       R"("Player":{"Level":null,"Pos":null,"Upgrades":null,"IAP":{"SpecOffers":null}},)"
                       R"("Quest":{"Quests":[{"name":"Abyss"}]})"));
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    // The file says currency, main and PEARL, so names are matched without regard to case.
    EXPECT_EQ(Pearls(), 7);
    // A null model is replaced by a default one, whereas a null list within a model, as in the
    // next check, stays null. Code that reads such lists has to allow for that.
    EXPECT_NE(Storage().MarketDataModel, nullptr);
    EXPECT_EQ(Storage().PlayerDataModel->Upgrades, nullptr);
    // CurrLvl is missing from the file and keeps its default of 1, not 0.
    EXPECT_EQ(Storage().PlayerDataModel->CurrentLevel, 1);
    EXPECT_EQ(Storage().ControlPanelDataModel->Details->at(0).panelName, Enums::ControlPanel::Engine);
    EXPECT_EQ(Data<RDataExperience>().GetLevel()->level, 0);
    EXPECT_EQ(Data<RDataPlayer>().GetPlayerLastPosition(), Vec3(0));
    EXPECT_FALSE(Data<RDataIAP>().GetSpecialOfferPurchased(ShopSpecialOfferType::Subscription));
    // The entry has no detail at all, yet the repository returns one, in the state Null.
    EXPECT_EQ(Data<RDataQuest>().GetQuest("Abyss")->questDetailData->state, QuestState::Null);
}

TEST_F(StorageTest, OnlyAFinishedTutorialKeepsTheSave) {
    // Each pair holds the tutorial's JSON and the pearls expected after loading: either flag alone
    // keeps the 7, and with neither the game starts over at 0.
    for (const auto& [tutorial, pearls] :
         {std::pair{R"({"IsFinished":true})", 7}, {R"({"IsFirstOk":true})", 7}, {"{}", 0}}) {
        // Doubled braces are how fmt writes a literal brace; the last pair of single braces is the
        // placeholder.
        StartFrom(fmt::format(R"({{"Currency":{{"Main":{{"Pearl":7}}}},"Tutorial":{}}})", tutorial));
        EXPECT_EQ(Pearls(), pearls) << tutorial;
        // With IsFirstOk alone the finished flag is false in the file but true after loading, so
        // the load sets it.
        EXPECT_EQ(Storage().TutorialDataModel->IsTutorialFinished, pearls > 0);
    }
}

TEST_F(StorageTest, TheServiceSavesByItselfButOnlyChanges) {
    // Nothing is loaded before Start, so saving is refused with an error. The LoadStorage call
    // after Start is refused as well, which accounts for the second message.
    EXPECT_FALSE(RStorageManager::SaveStorage());
    Start();
    RStorageManager::LoadStorage();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("Storage not loaded yet!"), HasSubstr("Storage is already loaded!")));

    SetPearls(12);
    // The interval is 30 seconds: after 29 the file is unchanged, and after 29 + 2 = 31 the pearls
    // are in it.
    Seconds(29);
    EXPECT_THAT(dataFolder.Read("storage.json"), testing::Not(HasSubstr("Pearl")));
    Seconds(2);
    EXPECT_THAT(dataFolder.Read("storage.json"), HasSubstr(R"("Pearl":12.0)"));

    // From here on no file can be opened for writing, so the next interval can pass quietly only
    // if it finds nothing new and does not try to write.
    const files::WriteFault noWrites(files::WriteStep::Open, EACCES);
    Seconds(30);
    EXPECT_THAT(log.TakeInfos(), Contains(HasSubstr("No changes to save!")));
}

TEST_F(StorageTest, RemoteConfigurationSetsTheSaveInterval) {
    const auto config = std::make_shared<LocalRemoteConfig>();
    config->Merge(R"({"storage_save_interval_seconds": 2})", "the test");
    // Has to come before Start for the interval to apply. With 2 seconds configured, 2.5 are
    // enough, long before the default of 30.
    PublisherServices::Install(config);
    Start();
    SetPearls(12);
    Seconds(2.5);
    EXPECT_THAT(dataFolder.Read("storage.json"), HasSubstr("Pearl"));
}

TEST_F(StorageTest, NamedFilesStayInsideTheDataFolder) {
    // The service needs no started data layer. A missing file gives the fallback passed to
    // ReadLong, here -1.
    StorageService& service = StorageService::Get();
    EXPECT_EQ(service.ReadLong("first-open", -1), -1);
    // This number does not fit into 32 bits, so it also checks that the whole value is read.
    service.WriteText("first-open", "1700000000000");
    EXPECT_EQ(service.ReadLong("first-open", -1), 1700000000000);
    service.DeleteFile("first-open");
    EXPECT_FALSE(service.FileExists("first-open"));
    // A name that leads out of the data folder is refused with an exception.
    EXPECT_THROW(service.WriteText("../outside", "text"), ArgumentError);
}

TEST_F(StorageTest, ASaveThatFailsAtAnyStepLeavesTheOldStateOrTheNew) {
    using enum files::WriteStep;
    // Each case names the step that fails, the error it reports and the value expected after the
    // restart. In every row that is 1, the older value, even for SyncFolder.
    const struct {
        files::WriteStep step;
        int error;
        int survivor;
    } cases[] = {
        {Open, EACCES, 1}, {Write, EIO, 1},    {Write, ENOSPC, 1},   {Sync, EIO, 1},
        {Close, EIO, 1},   {Rename, EXDEV, 1}, {SyncFolder, EIO, 1},
    };
    Start();
    for (const auto& [step, error, survivor] : cases) {
        SCOPED_TRACE(fmt::format("step {}, errno {}", static_cast<int>(step), error));
        // Both stores are first saved with 1 and then changed to 2 in memory, so the number found
        // later tells which save was loaded.
        SetPearls(1);
        LocalPrefs::SetInt("depth", 1);
        SaveAndStart();
        SetPearls(2);
        LocalPrefs::SetInt("depth", 2);
        {
            // The fault lasts until the end of this block. The container is destroyed and the run
            // restarted inside it, so that whatever is written on the way out fails too and cannot
            // store the 2.
            const files::WriteFault fault(step, error);
            // The two stores report failure differently: SaveStorage returns false, while the
            // key-value store throws.
            EXPECT_FALSE(RStorageManager::SaveStorage());
            EXPECT_THROW(Data<IRepository>().Save(), FileError);
            container.reset();
            Restart();
        }
        EXPECT_THAT(log.TakeErrors(), testing::Not(IsEmpty()));
        // The container is already gone, so this call does not restart a second time.
        Start();
        EXPECT_EQ(Pearls(), survivor);
        EXPECT_EQ(LocalPrefs::GetInt("depth"), survivor);
        // The older save must load as an intact one, without falling back on anything.
        EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    }
}

TEST_F(StorageTest, DamageThatStillParsesIsFoundAndNeverReachesTheBackup) {
    StartFrom(Finished(R"("Currency":{"Main":{"Pearl":7}})"));
    // Afterwards the file holds 8 and the backup 7, so the amount alone shows which of them was
    // loaded. Every round of the loop below begins in this state.
    SetPearls(8);
    SaveAndStart();
    // Each damage changes one letter of a name. The text still parses, and by itself the name
    // would pass for an unknown member with the real one missing, which is no error.
    const std::tuple<const char*, const char*, bool> damages[] = {
        {"\"Tutorial\"", "\"Tutorjal\"", true},
        {"\"Currency\"", "\"Currencz\"", true},
        // As an older version left them, with no checksums: the backup still holds what the file lost.
        {"\"Tutorial\"", "\"Tutorjal\"", false},
        {"\"IsFinished\"", "\"IsFinishet\"", false},
        {"\"Currency\"", "\"Currencz\"", false}};
    for (const auto& [from, to, withChecksum] : damages) {
        SCOPED_TRACE(fmt::format("{}{}", to, withChecksum ? "" : " without a checksum"));
        const std::string damaged = std::regex_replace(dataFolder.Read("storage.json"), std::regex(from), to);
        if (withChecksum) {
            // Spoil leaves the old checksum in place, so the file no longer matches it.
            dataFolder.Spoil("storage.json", damaged);
        } else {
            dataFolder.Write("storage.json", damaged);
            // Writing the backup's own text back changes nothing in it but leaves it without a
            // checksum, like the main file. The damage can then be noticed only by comparing the
            // two.
            dataFolder.Write("storage.json.bak", dataFolder.Read("storage.json.bak"));
        }
        Start();
        EXPECT_EQ(Pearls(), 7) << "the backup";
        EXPECT_THAT(log.TakeWarnings(),
                    Contains(HasSubstr(withChecksum ? "does not match its checksum" : "which its backup holds")));
        EXPECT_EQ(dataFolder.Read("storage.json.unreadable"), damaged);
        // Removed so that the next round cannot mistake this copy for its own.
        std::filesystem::remove(dataFolder.Path() / "storage.json.unreadable");

        // Two saves rotate the backup: it then holds a save made from the backup, and never what the damage left.
        SetPearls(8);
        ASSERT_TRUE(RStorageManager::SaveStorage());
        SetPearls(9);
        ASSERT_TRUE(RStorageManager::SaveStorage());
        EXPECT_THAT(dataFolder.Read("storage.json.bak"), HasSubstr(R"("Pearl":8)"));
        // Saving 7 and then 8 brings back the starting state of the loop, with 8 in the file and 7
        // in the backup.
        SetPearls(7);
        ASSERT_TRUE(RStorageManager::SaveStorage());
        SetPearls(8);
        ASSERT_TRUE(RStorageManager::SaveStorage());
        Start();
        EXPECT_EQ(Pearls(), 8);
        EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    }
}

TEST_F(StorageTest, AFileWithoutAChecksumIsReadAsOlderVersionsAndPeopleWriteIt) {
    StartFrom(Finished(R"("Currency":{"Main":{"Pearl":7}})"));
    EXPECT_EQ(Pearls(), 7);
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    ASSERT_TRUE(RStorageManager::SaveStorage());
    // A missing checksum is accepted on reading, and the next save adds one.
    EXPECT_TRUE(Exists("storage.json.sum"));
}

TEST_F(StorageTest, ADamagedFileIsKeptAndTheBackupOrANewGameTakesItsPlace) {
    const std::string good = Finished(R"("Currency":{"Main":{"Pearl":7}})");
    // The damages are an empty file, one cut off in the middle, valid JSON that is not an object,
    // members of the wrong type, raw bytes and very deep nesting, which would exhaust the stack of
    // a parser that recurses without a limit. The raw bytes need their length of 5 given, because
    // a zero byte would otherwise end the string.
    for (const std::string& damage : {std::string(), good.substr(0, 40), std::string("[]"), std::string("null"),
                                      std::string(R"({"Player":[1],"Tutorial":"yes"})"),
                                      std::string("\x80\xff\0\x13{", 5), std::string(100000, '[')}) {
        SCOPED_TRACE(damage.substr(0, 40));
        StartFrom(damage);
        // StartFrom removed the backup, so a new game is all that is left.
        EXPECT_EQ(Pearls(), 0);
        EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("Storage json can't be parsed!")));
        ASSERT_TRUE(Exists("storage.json.unreadable"));
        // The kept copy has to match the damaged file byte for byte.
        EXPECT_EQ(dataFolder.Read("storage.json.unreadable"), damage);

        dataFolder.Write("storage.json", damage);
        // The same damage again, now with a readable backup, which must be loaded in place of a
        // new game.
        dataFolder.Write("storage.json.bak", good);
        Start();
        EXPECT_EQ(Pearls(), 7);
        EXPECT_TRUE(RStorageManager::SaveStorage());
        // The save replaces the damaged file but does not rotate it into the backup, which would
        // destroy the good copy.
        EXPECT_EQ(dataFolder.Read("storage.json.bak"), good);
    }

    // A file that is missing altogether is handled like a damaged one: the backup takes over.
    std::filesystem::remove(dataFolder.Path() / "storage.json");
    Start();
    EXPECT_EQ(Pearls(), 7);
}

TEST_F(StorageTest, ImpossibleValuesAreDroppedAndTheRestIsKept) {
    // Values are judged one at a time, so a bad one costs only itself and not the model around it.
    // The mix has negative amounts, text for a number, a null list entry, an impossible level, a
    // far-off position and an unknown upgrade type.
    StartFrom(Finished(R"("Currency":{"Main":{"Pearl":7,"Fishbone":-5,"Bomb":"lots"},)"
                       R"("Quest":[{"currencyType":13,"currencyValue":-1}]},"Quest":{"Quests":[null]},)"
                       R"("Player":{"Level":{"level":99,"currentExp":3},"Pos":{"x":-4,"z":1e30},)"
                       R"("Upgrades":[{"type":77,"lvl":9},{"type":4,"lvl":2},{"type":5,"lvl":-3}]})"));
    // The warning gives the full path of the dropped value.
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("Currency.Main.Fishbone")));
    EXPECT_EQ(Pearls(), 7);
    EXPECT_EQ(Data<RDataCurrency>().GetCurrencyAmount(CurrencyType::c_fishbone), 0);
    EXPECT_EQ(Data<RDataCurrency>().GetCurrencyAmount(CurrencyType::q_skull), 0);
    // Level 99 is dropped and falls back to 0, but the experience in the same object is kept.
    EXPECT_EQ(Data<RDataExperience>().GetLevel()->level, 0);
    EXPECT_EQ(Data<RDataExperience>().GetLevel()->currentExp, 3);
    // Negative coordinates are valid, so x stays -4, while 1e30 is refused and z becomes 0. As a
    // currency amount 1e30 is accepted, so the limits differ by member.
    EXPECT_EQ(Data<RDataPlayer>().GetPlayerLastPosition(), Vec3(-4, 0, 0));
    // Type 77 names no upgrade, and its level of 9 must not turn up under an existing one.
    EXPECT_EQ(Data<RDataUpgrade>().GetUpgradeLevel(UpgradeType::CargoCapacity), 0);
    // Type 4 is HP and keeps its 2; the -3 of the entry after it is dropped.
    EXPECT_EQ(Data<RDataUpgrade>().GetUpgradeLevel(UpgradeType::HP), 2);
    EXPECT_EQ(Data<RDataUpgrade>().GetUpgradeLevel(UpgradeType::MoveSpeed), 0);
    EXPECT_THAT(*Storage().QuestDataModel->Quests, IsEmpty());
}

// Lists the path of every value below the root, containers as well as single values, parents
// before their children. List entries have their index as key.
void CollectPaths(const Json& json, const Json::json_pointer& path, std::vector<Json::json_pointer>& paths) {
    // Ends the recursion. Iterating over a single value yields that same value again, so without
    // this check the function would call itself forever.
    if (!json.is_structured()) return;
    for (const auto& child : json.items()) {
        paths.push_back(path / child.key());
        CollectPaths(child.value(), path / child.key(), paths);
    }
}

TEST_F(StorageTest, NoMutationOfASaveStopsTheStartOrSpoilsTheWallet) {
    const Json played = ParseJson(Finished(fmt::format("{}", fmt::join(kPlayedModels, ","))));
    std::vector<Json::json_pointer> paths;
    CollectPaths(played, Json::json_pointer(), paths);

    // Stand for a missing value, a negative one, a huge one, an enumeration or level out of range,
    // text where a number belongs, and containers of the wrong shape.
    const Json mutations = ParseJson(R"([null, -7, 1e308, 9999, "NaN", [null], {}, "-Infinity"])");
    for (const auto& path : paths) {
        for (const Json& mutation : mutations) {
            SCOPED_TRACE(path.to_string() + " = " + mutation.dump());
            // Starts from a fresh copy, so a save contains exactly one mutation and the trace
            // names the cause of a failure.
            Json save = played;
            save[path] = mutation;
            StartFrom(save.dump());

            for (const CurrencyType type : EnumValues<CurrencyType>()) {
                const double amount = Data<RDataCurrency>().GetCurrencyAmount(type);
                // A finite amount is not enough: 1e308 is finite, but doubled it overflows to
                // infinity. The check therefore leaves room for adding to an amount.
                ASSERT_TRUE(amount >= 0 && std::isfinite(amount * 2)) << EnumName(type);
            }
            // The played save has null as the detail of Jets, so this holds only if the repository
            // supplies one. Callers use the pointer without testing it.
            ASSERT_NE(Data<RDataQuest>().GetSerialQuest("Jets")->questDetailData, nullptr);
            ASSERT_NE(Data<RDataQuest>().GetQuest("Abyss")->questDetailData, nullptr);
        }
    }
}

}  // namespace

}  // namespace zarv
