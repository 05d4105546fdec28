/*
 * Tests the preferences from the stored bytes up to the repository that games use. Values sit in
 * one table per type, are loaded at the first access and go to disk on saving, encrypted under
 * keys from the environment or from a keys file. Because loading is lazy, a test damages or
 * replaces files after Restart and before its first read, and adds its listeners in that same gap.
 * The later tests cover how the repository turns numbers, lists, enumerations and records into
 * preferences, and what becomes of them when one cannot be read or written.
 */
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "game/persistence/persistence_test.h"
#include "game/vocabulary/game_state.h"
#include "game/vocabulary/level_data.h"

namespace zarv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using LocalPrefsTest = PersistenceTest;

TEST_F(LocalPrefsTest, AFirstStartWritesAPlainFileAndTheNextSaveEncryptsIt) {
    // This count is the first access, and the plain file is there to be read right after it.
    EXPECT_EQ(LocalPrefs::KeysCount<int>(), 0);
    EXPECT_EQ(
        dataFolder.Read(kPlainPrefs),
        R"({"enableEncryption":true,"autoSaveOnQuit":true,"bools":{"keys":[],"values":[]},)"
        R"("ints":{"keys":[],"values":[]},"floats":{"keys":[],"values":[]},"vector2":{"keys":[],"values":[]},)"
        R"("vector3":{"keys":[],"values":[]},"vector4":{"keys":[],"values":[]},"strings":{"keys":[],"values":[]}})");

    // Asking with a default also stores it. That is why the later read with 9 still gives 5.
    EXPECT_EQ(LocalPrefs::GetInt("depth", 5), 5);
    LocalPrefs::SetVector3("place", {1, 2.5f, -3});
    // JSON has no number for NaN, so the value needs a form of its own to survive the round trip.
    LocalPrefs::SetFloat("broken", std::numeric_limits<float>::quiet_NaN());
    Restart();

    EXPECT_FALSE(Exists(kPlainPrefs));
    EXPECT_THAT(dataFolder.Read(kEncryptedPrefs), testing::Not(HasSubstr("depth")));
    EXPECT_EQ(LocalPrefs::GetInt("depth", 9), 5);
    EXPECT_EQ(LocalPrefs::GetVector3("place"), Vec3(1, 2.5f, -3));
    EXPECT_TRUE(std::isnan(LocalPrefs::GetFloat("broken")));
}

TEST_F(LocalPrefsTest, TheEncryptedFileOpensWithOpenSslAndThePrivateKeysFile) {
    namespace fs = std::filesystem;
    LocalPrefs::SetVector2("place", {1, 2});
    LocalPrefs::Save(LocalPrefs::defaultFileName);
    // The file holds the cipher settings in readable form, so nobody but its owner may read or
    // write it.
    EXPECT_EQ(fs::status(dataFolder.Path() / "keys.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    const Json keys = ParseJson(dataFolder.Read("keys.json"));
    // The command line wants hexadecimal digits where the keys file holds characters: "k", for
    // example, becomes 6b. The 32 characters of a 256-bit key thus turn into 64 digits.
    const auto hex = [&](const char* name) {
        return fmt::format("{:02x}", fmt::join(keys[name].get<std::string>(), ""));
    };
    // Given the raw key and vector, the tool derives nothing from a password and expects no salt
    // header, so the file must be bare AES-256-CBC output.
    const std::string command = fmt::format("cd '{}' && openssl enc -d -aes-256-cbc -K {} -iv {} -in {} -out opened",
                                            dataFolder.Path().string(), hex("key"), hex("iv"), kEncryptedPrefs);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_THAT(dataFolder.Read("opened"), HasSubstr(R"("vector2":{"keys":["place"],"values":[{"x":1.0,"y":2.0}]})"));
}

TEST_F(LocalPrefsTest, TheEnvironmentOverridesTheKeysAndAWrongKeyLosesNoFile) {
    // The lengths are those the cipher demands: 32 bytes of key and 16 of initialisation vector.
    setenv("ZARVELUNE_ENCRYPTION_KEY", std::string(32, 'k').c_str(), 1);
    setenv("ZARVELUNE_ENCRYPTION_IV", std::string(16, '7').c_str(), 1);
    LocalPrefs::SetInt("depth", 5);
    Restart();
    EXPECT_EQ(LocalPrefs::GetInt("depth"), 5);
    // This restart comes before the variables are removed, so the file on disk is still encrypted
    // under the environment's keys. The next load then meets it with different ones.
    Restart();
    unsetenv("ZARVELUNE_ENCRYPTION_KEY");
    unsetenv("ZARVELUNE_ENCRYPTION_IV");
    EXPECT_FALSE(Exists("keys.json"));

    // The bytes are copied before HasKey, because that call triggers the load which sets the file
    // aside.
    const std::string bytes = dataFolder.Read(kEncryptedPrefs);
    EXPECT_FALSE(LocalPrefs::HasKey("depth"));
    EXPECT_EQ(dataFolder.Read(std::string(kEncryptedPrefs) + ".unreadable"), bytes);
}

TEST_F(LocalPrefsTest, HalfAPairInTheEnvironmentLeavesBothToTheKeysFile) {
    setenv("ZARVELUNE_ENCRYPTION_KEY", std::string(32, 'k').c_str(), 1);
    LocalPrefs::SetInt("depth", 5);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("only half of the cipher settings")));
    Restart();
    unsetenv("ZARVELUNE_ENCRYPTION_KEY");
    // The variable is gone by now, so the value can be read only if the earlier save had ignored
    // the lone key and used the file's pair.
    EXPECT_EQ(LocalPrefs::GetInt("depth"), 5);
}

TEST_F(LocalPrefsTest, AnUnreadablePlainFileIsKeptAndTheEncryptedOneServes) {
    // The samples are an empty file, a text cut short, a root and a table of the wrong kind, bytes
    // that are no text, more keys than values, and a key listed twice.
    for (const std::string damage :
         {"", R"({"ints":{"keys":["a")", "[1]", R"({"ints":7})", "\x9f\x01\xfe noise",
          R"({"ints":{"keys":["a","b"],"values":[1]}})", R"({"ints":{"keys":["a","a"],"values":[1,2]}})"}) {
        SCOPED_TRACE(damage);
        ClearDataFolder();
        LocalPrefs::SetInt("depth", 5);
        Restart();
        dataFolder.Write(kPlainPrefs, damage);
        int loadErrors = 0;
        // The listener is added before GetInt, whose load is the one that meets the damaged file.
        LocalPrefs::onLoadError.Add(nullptr, [&] { ++loadErrors; });

        EXPECT_EQ(LocalPrefs::GetInt("depth"), 5);
        // Some samples contain a readable key "a". It must not get in from a file that is rejected
        // as a whole.
        EXPECT_FALSE(LocalPrefs::HasKey("a"));
        EXPECT_EQ(loadErrors, 1);
        EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("unreadable")));
        EXPECT_TRUE(Exists("PlayerData.xg.unreadable"));
        EXPECT_EQ(dataFolder.Read("PlayerData.xg.unreadable"), damage);
        Restart();
    }
}

/// One flipped byte, with the checksum kept as damage on the device leaves it, or without one as an older version
/// left the files: the preferences come back from their backup, and the keys from their copy.
TEST_F(LocalPrefsTest, DamagedPreferencesAndKeysGiveWayToTheirBackups) {
    namespace fs = std::filesystem;
    for (const std::string file : {kEncryptedPrefs, "keys.json"}) {
        for (const bool withChecksum : {true, false}) {
            SCOPED_TRACE(fmt::format("{}{}", file, withChecksum ? "" : " without a checksum"));
            Restart();
            ClearDataFolder();
            LocalPrefs::SetInt("LevelNo", 4);
            LocalPrefs::Save(LocalPrefs::defaultFileName);
            // The explicit save wrote 4 and the restart writes 5, so the backup is one save behind
            // the main file. The two numbers tell later which of them was used.
            LocalPrefs::SetInt("LevelNo", 5);
            Restart();
            const Json keys = ParseJson(dataFolder.Read("keys.json"));
            std::string bytes = dataFolder.Read(file);
            // Flips the lowest bit of the middle byte, which leaves the length unchanged.
            bytes[bytes.size() / 2] ^= 0x01;
            withChecksum ? dataFolder.Spoil(file, bytes) : dataFolder.Write(file, bytes);
            // The backup loses its checksum as well, so it has to be accepted without one.
            if (!withChecksum) fs::remove(dataFolder.Path() / (file + ".bak.sum"));

            // With damaged keys their copy still opens the intact preferences, giving 5. Damaged
            // preferences fall back to the save before, giving 4.
            EXPECT_EQ(LocalPrefs::GetInt("LevelNo"), file == "keys.json" ? 5 : 4);
            EXPECT_EQ(dataFolder.Read(file + ".unreadable"), bytes);
            EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr(file + " is unreadable")));
            for (const std::string copy : {"keys.json", "keys.json.bak"})
                EXPECT_EQ(fs::status(dataFolder.Path() / copy).permissions(),
                          fs::perms::owner_read | fs::perms::owner_write)
                    << copy;
            // The pair must be the same as before: new keys would make the existing files
            // impossible to decrypt.
            EXPECT_EQ(ParseJson(dataFolder.Read("keys.json")), keys);
        }
    }
}

TEST_F(LocalPrefsTest, TheKeysAreNeverLogged) {
    LocalPrefs::SetInt("LevelNo", 4);
    LocalPrefs::Save(LocalPrefs::defaultFileName);
    std::vector<std::string> secrets;
    // Both copies are cut, first to nothing and then to a fragment of 30 characters, so there is
    // no good copy to turn to. The keys are noted before the cut in each round, since the second
    // round finds a new pair.
    for (const int length : {0, 30}) {
        const Json keys = ParseJson(dataFolder.Read("keys.json"));
        secrets.insert(secrets.end(), {keys["key"], keys["iv"]});
        for (const std::string file : {"keys.json", "keys.json.bak"})
            dataFolder.Spoil(file, dataFolder.Read(file).substr(0, length));
        Restart();
        LocalPrefs::GetInt("LevelNo");
    }
    std::vector<std::string> lines = log.TakeWarnings();
    for (const auto& more : {log.TakeInfos(), log.TakeErrors()}) lines.insert(lines.end(), more.begin(), more.end());
    for (const std::string& line : lines) {
        // Eight characters are enough to catch a message that quotes only the beginning of a key.
        for (const std::string& secret : secrets) EXPECT_THAT(line, testing::Not(HasSubstr(secret.substr(0, 8))));
    }
}

TEST_F(LocalPrefsTest, ThePlainNameWinsWhicheverFormItHolds) {
    LocalPrefs::SetInt("depth", 1);
    Restart();
    const std::string cipherText = dataFolder.Read(kEncryptedPrefs);
    // Both files now exist and disagree. The plain name wins with 2, and the encrypted file is
    // removed so that it cannot return as an older state.
    dataFolder.Write(kPlainPrefs, R"({"ints":{"keys":["depth"],"values":[2]}})");
    EXPECT_EQ(LocalPrefs::GetInt("depth"), 2);
    EXPECT_FALSE(Exists(kEncryptedPrefs));

    Restart();
    // Encrypted content under the plain name is recognised by what it holds and is decrypted all
    // the same, which brings back the 1.
    dataFolder.Write(kPlainPrefs, cipherText);
    bool wasDecrypted = false;
    LocalPrefs::onLoadFinish.Add(nullptr, [&] { wasDecrypted = true; });
    EXPECT_EQ(LocalPrefs::GetInt("depth"), 1);
    EXPECT_TRUE(wasDecrypted);
}

/// The files of played games, each with a few hundred records kept as texts, come out byte for byte as they went in.
TEST_F(LocalPrefsTest, ThePreferencesOfPlayedGamesAreWrittenAgainByteForByte) {
    const auto saves = std::filesystem::canonical(Application::ShippedContentFolder()).parent_path() /
                       "tests/journeys/sturdiness/saves";
    int read = 0;
    for (const auto& save : std::filesystem::directory_iterator(saves)) {
        const std::string text = files::Read(save.path() / kPlainPrefs).value();
        PrefsTables tables;
        tables.Overwrite(text);
        // Guards against a table that came out empty or nearly so.
        EXPECT_GT(tables.Table<std::string>().Count(), 100) << save.path().filename();
        EXPECT_EQ(tables.ToText(), text) << save.path().filename();
        ++read;
    }
    // An empty folder would skip the loop and let the test pass without having compared anything.
    EXPECT_GT(read, 0);
}

TEST_F(LocalPrefsTest, KeysMoveAndGoAcrossTables) {
    LocalPrefs::SetInt("old", 1);
    LocalPrefs::SetInt("taken", 2);
    LocalPrefs::SetString("old", "text");
    // The move covers the tables of all types: the integer 1 replaces the 2 under "taken", and the
    // text named "old" moves too, so no table still has that key.
    LocalPrefs::ChangeKey("old", "taken");
    EXPECT_FALSE(LocalPrefs::HasKey("old"));
    EXPECT_EQ(LocalPrefs::GetInt("taken"), 1);
    // A key that is not there cannot be renamed, and the call reports this by returning the old
    // name.
    EXPECT_EQ(LocalPrefs::Table<int>().ChangeKey("absent", "other"), "absent");

    // The 2 was overwritten by the move, so no entry matches and nothing is removed.
    EXPECT_FALSE(LocalPrefs::RemoveKeysByValue(2));
    EXPECT_TRUE(LocalPrefs::RemoveKey("taken"));
    EXPECT_FALSE(LocalPrefs::HasKey("taken"));
}

TEST_F(LocalPrefsTest, TheRepositoryStoresEachKindOfValueInItsOwnWay) {
    Start();
    IRepository& repository = Data<IRepository>();
    // Numbers are kept as floats, so 0.1 comes back as the float nearest to it, widened to a
    // double, which is not equal to the double 0.1.
    repository.Set("wide", 0.1);
    // This is 2 to the power of 24, plus 1, the first whole number a float cannot hold. It comes
    // back as 16777216.
    repository.Set("long", std::int64_t{16777217});
    repository.Set("state", " running ");
    // Lists are joined with commas and split again on reading, so the empty text vanishes and
    // "b,c" returns as two entries.
    repository.Set("texts", std::vector<std::string>{"a", "", "b,c"});
    repository.Insert("states", GameState::Fail);
    repository.Insert("states", GameState::Final);
    repository.Set("none", static_cast<const char*>(nullptr));
    repository.Set("none", "real");
    // The record is changed after Get has handed it out and is never set again. The repository
    // keeps hold of it and writes its current state when saving.
    repository.Get("level", std::make_shared<LevelData>())->level = 4;
    repository.Set("fresh", std::make_shared<LevelData>());
    // A record set as an object waits for the next save, so its key does not exist yet.
    EXPECT_FALSE(repository.Exists("fresh"));
    SaveAndStart();

    IRepository& loaded = Data<IRepository>();
    EXPECT_EQ(loaded.Get("wide", 0.0), double{0.1f});
    EXPECT_EQ(loaded.Get("long", std::int64_t{0}), 16777216);
    EXPECT_EQ(loaded.Get("state", GameState::Fail), GameState::Running);
    // A missing enumeration comes back as WaitingToStart, not as the default passed in; callers
    // cannot rely on that argument here.
    EXPECT_EQ(loaded.Get("missing", GameState::Fail), GameState::WaitingToStart);
    EXPECT_THAT(loaded.Get("texts", std::vector<std::string>()), ElementsAre("a", "b", "c"));
    EXPECT_EQ(LocalPrefs::GetString("states"), "Fail,Final");
    EXPECT_EQ(LocalPrefs::GetString("none"), "real");
    EXPECT_EQ(LocalPrefs::GetString("level"), R"({"level":4,"minExp":0.0,"currentExp":0.0})");
    EXPECT_EQ(loaded.Get("level", std::make_shared<LevelData>())->level, 4);
    EXPECT_TRUE(loaded.Exists("fresh"));
}

// Reads without complaint but throws when written, so that one record fails in the middle of a
// save.
struct Unwritable {
    void ReadJson(const Json&) {}
    void WriteJson(Json&) const { throw JsonError("refused"); }
};

TEST_F(LocalPrefsTest, ABadRecordCostsOnlyItself) {
    Start();
    IRepository& repository = Data<IRepository>();
    LocalPrefs::SetString("level", "{not json");
    // A text that does not parse gives the caller's default and a warning. The record handed out
    // here also replaces the bad text at the next save.
    EXPECT_EQ(repository.Get("level", std::make_shared<LevelData>(3))->level, 3);
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("level")));

    repository.Set("awkward", std::make_shared<Unwritable>());
    SaveAndStart();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("awkward")));
    // The level is back as 3, so the refused record did not stop the others from being written.
    EXPECT_EQ(Data<IRepository>().Get("level", std::make_shared<LevelData>())->level, 3);
}

TEST_F(LocalPrefsTest, OnlyTheImmediateMethodWritesAtEverySet) {
    Start();
    int writes = 0;
    LocalPrefs::onSaveFinish.Add(nullptr, [&] { ++writes; });
    Data<IRepository>().Set("depth", 1);
    // With the method in force at the start, a change stays in memory until a save is asked for.
    EXPECT_EQ(writes, 0);
    GlobalProjectProperties::SetSaveMethod(SaveMethod::Immediate);
    Data<IRepository>().Set("depth", 2);
    EXPECT_EQ(writes, 1);
    // The listener refers to a local counter while the event outlives the test, so it has to go
    // before a later save could call it.
    LocalPrefs::onSaveFinish.Clear();
}

}  // namespace

}  // namespace zarv
