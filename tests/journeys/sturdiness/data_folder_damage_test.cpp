#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "driver/autoplayer/autoplayer.h"
#include "engine/core/cipher.h"
#include "engine/core/engine_prefs.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "game/economy/experience/experience_manager.h"
#include "game/persistence/prefs/local_prefs.h"
#include "game/shop/purchase/r_purchase.h"
#include "journeys/sturdiness/sturdiness_test.h"
#include "platform/ads/ad_privacy.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

constexpr const char* kEncryptedPreferences = "PlayerData䕡.xg";
/// On the game's clock, from launch to the first frame that a player can touch.
constexpr double kLongestStartSeconds = 20;

struct DataFile {
    std::string name;
    /// The member whose loss a player would miss most; the first one when empty.
    std::string member;
    /// Damage to it is an error that names this: the store's book may have held a sale that was not paid out yet.
    std::string error;
};

/// Every file that a played game keeps in its data folder.
const DataFile kFiles[] = {
    {"storage.json", "Tutorial"},
    {kEncryptedPreferences, "ints"},
    {"keys.json", "iv"},
    {"engine-prefs.json", "PublisherUserId"},
    {"store-receipts.json", "", "The store's receipts"},
    {"notifications.json"},
    {"crash_keys"},
    {"recent_shown_ecpms"},
    {"analytics.jsonl"},
    {"privacy_choices"},
};

/// What a played game must never lose: whatever it held at both of its last two saves.
struct Progress {
    std::pair<int, int> levelAndExperience;
    std::set<std::string> preferenceKeys;
    std::map<std::string, std::string> engineTexts;
    std::set<std::string> transactions;
};

std::string ReadFile(const fs::path& path) {
    return files::Read(path).value_or("");
}

/// The text inside the encrypted preferences.
std::string Opened(const fs::path& folder, const std::string& bytes) {
    const Json keys = ParseJson(ReadFile(folder / "keys.json"));
    return cipher::Decrypt(bytes, keys.at("key").get<std::string>(), keys.at("iv").get<std::string>());
}

std::string Sealed(const fs::path& folder, const std::string& text) {
    const Json keys = ParseJson(ReadFile(folder / "keys.json"));
    return cipher::Encrypt(text, keys.at("key").get<std::string>(), keys.at("iv").get<std::string>());
}

std::set<std::string> PreferenceKeysIn(const fs::path& folder) {
    const Json tables = ParseJson(Opened(folder, ReadFile(folder / kEncryptedPreferences)));
    std::set<std::string> keys;
    for (const auto& [table, image] : tables.items()) {
        if (image.is_object()) {
            for (const Json& key : image.at("keys")) keys.insert(table + "/" + key.get<std::string>());
        }
    }
    return keys;
}

/// The ids of every sale that the store's book has numbered, as `SERIES/N`; the last is the latest sale's.
std::vector<std::string> TransactionsIn(const fs::path& folder) {
    const std::string text = ReadFile(folder / "store-receipts.json");
    const Json book = text.empty() ? Json::object() : ParseJson(text);
    const std::string series = book.value("series", "");
    std::vector<std::string> transactions;
    for (int number = 1; number < book.value("nextTransaction", 1); ++number)
        transactions.push_back(fmt::format("{}/{}", series, number));
    return transactions;
}

std::map<std::string, std::string> EngineTextsIn(const fs::path& folder) {
    std::map<std::string, std::string> texts;
    const Json prefs = ParseJson(ReadFile(folder / "engine-prefs.json"));
    for (const auto& [key, value] : prefs.items()) {
        if (value.is_string()) texts[key] = value.get<std::string>();
    }
    return texts;
}

/// A member of the file's object renamed, or left out; for a log of lines, of its first line.
std::string ChangeMember(const std::string& text, const std::string& member, bool remove, bool isALog) {
    const std::size_t end = isALog ? text.find('\n') : text.size();
    Json json = ParseJson(text.substr(0, end));
    const std::string name = member.empty() || !json.contains(member) ? json.begin().key() : member;
    if (!remove) json[name + "_"] = json[name];
    json.erase(name);
    return json.dump() + text.substr(end);
}

class DataFolderDamage : public SturdinessTest {
protected:
    /// Plays a little and saves, twice, and keeps the folder as the two saves left it.
    void PlayAndSaveTwice() {
        Seed(1);
        PlaceSave("middle");
        dataFolder.Write("store.json", R"({"answer": "Buy"})");
        options.store = dataFolder.Path() / "store.json";
        Start();
        AdPrivacy::Get().SetDataConsent(true);
        BuyAPearlBag();
        Autoplayer(*game).Play(20);
        game->Restart();
        Progress first = Read();
        Autoplayer(*game).Play(20);
        game->Quit();
        game.reset();
        const Progress second = Read();
        least = first;
        std::erase_if(least.preferenceKeys,
                      [&](const std::string& key) { return !second.preferenceKeys.contains(key); });
        std::erase_if(least.engineTexts, [&](const auto& entry) {
            const auto found = second.engineTexts.find(entry.first);
            return found == second.engineTexts.end() || found->second != entry.second;
        });
        least.transactions = second.transactions;
        fs::copy(dataFolder.Path(), played.Path(), fs::copy_options::recursive);
    }

    Progress Read() const {
        const std::vector<std::string> transactions = TransactionsIn(dataFolder.Path());
        return {{ExperienceManager::GetCurrentLevel(), ExperienceManager::GetCurrentAndMaxExp().first},
                PreferenceKeysIn(dataFolder.Path()),
                EngineTextsIn(dataFolder.Path()),
                {transactions.begin(), transactions.end()}};
    }

    /// As the shop buys: the store answers at once, and its callback pays the grants.
    void BuyAPearlBag() {
        RProductData& product = *RPurchase::Controller()->ProductContainer()->GetProductData(IAPNames::pearlbag);
        RPurchase::BuyProduct(&product, [] {}).Forget();
        Wait(1.5);
    }

    void PutBackThePlayedFolder() {
        for (const fs::path& file : fs::directory_iterator(dataFolder.Path())) fs::remove_all(file);
        fs::copy(played.Path(), dataFolder.Path());
    }

    void ExpectTheLastGoodProgress() {
        EXPECT_GE(std::pair(ExperienceManager::GetCurrentLevel(), ExperienceManager::GetCurrentAndMaxExp().first),
                  least.levelAndExperience);
        for (const std::string& key : least.preferenceKeys) {
            EXPECT_TRUE(LocalPrefs::HasKey(key.substr(key.find('/') + 1))) << key;
        }
        for (const auto& [key, text] : least.engineTexts) EXPECT_EQ(EnginePrefs::GetString(key), text) << key;
    }

    /// A sale made after the damage is never numbered as one made before it, which the game would take for one that
    /// it has paid out already.
    void ExpectANewSaleToBeNumberedAfresh() {
        BuyAPearlBag();
        game->Quit();
        const std::vector<std::string> transactions = TransactionsIn(dataFolder.Path());
        ASSERT_FALSE(transactions.empty());
        EXPECT_FALSE(least.transactions.contains(transactions.back())) << transactions.back();
    }

    Progress least;
    TemporaryFolder played;
};

using Damage = std::function<void(const fs::path& path, const std::string& member)>;

TEST_F(DataFolderDamage, OfAnyKindToAnyFileCostsNoMoreThanTheLastSave) {
    PlayAndSaveTwice();
    for (const DataFile& file : kFiles) EXPECT_TRUE(fs::exists(played.Path() / file.name)) << file.name;

    const fs::path folder = dataFolder.Path();
    // The text of a file, or for the encrypted preferences the text inside them, and a way to put it back.
    const auto textOf = [&](const fs::path& path) {
        const std::string bytes = ReadFile(path);
        return path.filename() == kEncryptedPreferences ? Opened(folder, bytes) : bytes;
    };
    const auto put = [&](const fs::path& path, const std::string& text, bool keepChecksum) {
        const std::string bytes = path.filename() == kEncryptedPreferences ? Sealed(folder, text) : text;
        const std::string name = path.filename().string();
        keepChecksum ? dataFolder.Spoil(name, bytes) : dataFolder.Write(name, bytes);
    };
    const auto replaceWith = [&](const std::string& bytes) {
        return [&, bytes](const fs::path& path, const std::string&) { dataFolder.Spoil(path.filename(), bytes); };
    };
    const auto memberChange = [&](bool remove, bool keepChecksum) {
        return [&, remove, keepChecksum](const fs::path& path, const std::string& member) {
            put(path, ChangeMember(textOf(path), member, remove, path.extension() == ".jsonl"), keepChecksum);
        };
    };
    std::string randomBytes(1024, 0);
    std::ranges::generate(randomBytes, [this] { return static_cast<char>(dice.Next()); });

    const std::vector<std::pair<std::string, Damage>> damages{
        {"empty", replaceWith("")},
        {"truncated",
         [&](const fs::path& path, const std::string&) {
             const std::string bytes = ReadFile(path);
             dataFolder.Spoil(path.filename(), bytes.substr(0, bytes.size() / 2));
         }},
        {"of the wrong type", replaceWith(R"([{"Player": 7}, "ints"])")},
        {"random bytes", replaceWith(randomBytes)},
        {"nested deeply", replaceWith(std::string(100000, '['))},
        {"a member renamed", memberChange(false, true)},
        {"a member renamed, without a checksum", memberChange(false, false)},
        {"a member missing", memberChange(true, true)},
        {"a member missing, without a checksum", memberChange(true, false)},
        {"a folder",
         [](const fs::path& path, const std::string&) {
             fs::remove(path);
             fs::create_directories(path / "inside");
         }},
        {"a pipe",
         [](const fs::path& path, const std::string&) {
             fs::remove(path);
             ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
         }},
        {"a link to /dev/zero",
         [](const fs::path& path, const std::string&) {
             fs::remove(path);
             fs::create_symlink("/dev/zero", path);
         }},
        {"over the size bound",
         [](const fs::path& path, const std::string&) { fs::resize_file(path, files::kLargestReadable + 1); }},
    };

    for (const auto& [name, member, error] : kFiles) {
        for (const auto& [kind, damage] : damages) {
            SCOPED_TRACE(fmt::format("{}: {}", name, kind));
            PutBackThePlayedFolder();
            damage(folder / name, member);
            Start();
            EXPECT_LT(game->SecondsPlayed(), kLongestStartSeconds);
            ExpectTheLastGoodProgress();
            // The saves made since hold it too.
            Wait(2);
            game->Restart();
            ExpectTheLastGoodProgress();
            ExpectANewSaleToBeNumberedAfresh();
            game.reset();
            if (error.empty()) {
                EXPECT_THAT(log.TakeErrors(), IsEmpty());
            } else {
                EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr(error)));
            }
            log.TakeWarnings();
        }
    }
}

}  // namespace
}  // namespace zarv
