/*
 * Turns the remote text, or the shipped list when that text is empty, into quest objects below the
 * controller. Construct() starts the run: the shipped config is copied, its list is written to
 * jsonStr as the fallback, and the remote text is read over it. One template per entry is then
 * instantiated, set up and injected, and the flag that the quests are built is raised last.
 */
#include "game/progression/linearquests/lquest_remote.h"

#include <algorithm>
#include <optional>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/injection/resolver.h"
#include "game/app/remote/remote_manager.h"
#include "game/progression/linearquests/quest_item.h"

namespace zarv {
namespace {

// Text that fails to parse comes back as nullopt instead of an exception, so callers can keep the
// list they have.
template <class T>
std::optional<std::vector<T>> ParseList(const std::string& text) {
    try {
        return FromJson<std::optional<std::vector<T>>>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

void LQuestRemoteConfig::SerializeJson() {
    jsonStr = ToJson(questSettings);
    Log::Info("{}", jsonStr);
}

void LQuestRemoteConfig::DeserializeJson(const std::string& text) {
    const std::string& source = text.empty() ? jsonStr : text;
    std::optional<std::vector<LQuestSettings>> parsed;
    if (!source.empty()) parsed = ParseList<LQuestSettings>(source);
    if (!parsed) {
        Log::Warning("Failed to deserialize quest settings.");
        return;
    }
    questSettings = std::move(*parsed);
    Log::Info("Quest settings updated successfully.");
}

void LQuestCompletedRewardSO::DeserializeJson(const std::string& text) {
    const std::string& source = text.empty() ? jsonStr.text : text;
    if (source.empty()) {
        Log::Warning("Deserialize işlemi için geçerli bir JSON string'i bulunamadı!");
        return;
    }
    // An empty list parses like any other, so [] clears the rewards.
    if (std::optional<std::vector<CurrencyAmount>> parsed = ParseList<CurrencyAmount>(source)) {
        currencyAmounts = std::move(*parsed);
    }
    Log::Info("Deserialize işlemi tamamlandı. Liste güncellendi.");
}

void LQuestCompletedRewardSO::SerializeJson() {
    // An empty list is not written, so it can't replace the text authored before.
    if (currencyAmounts.empty()) {
        Log::Warning("Currency Amounts listesi boş veya null!");
        return;
    }
    jsonStr.text = ToJson(currencyAmounts);
    Log::Info("Serialized JSON:\n{}", jsonStr.text);
}

void LQuestRemoteController::Construct(RemoteManager& /*remote*/, Resolver& injector) {
    resolver = injector;
    Init();
}

void LQuestRemoteController::Init() {
    // The shipped asset stays as it is for the next game.
    chain = config ? DeepCopy(*config) : LQuestRemoteConfig{};
    // Has to run before the read, which falls back to jsonStr.
    chain.SerializeJson();
    chain.DeserializeJson(RemoteManager::GetLinearQuestData());
    InstantiatePrefabs();
}

void LQuestRemoteController::InstantiatePrefabs() {
    for (const LQuestSettings& settings : chain.questSettings) {
        const auto reference = std::ranges::find(chain.questCollection, settings.lQuestType, &LQuestReference::type);
        // An entry without a template is skipped and the rest still build: of A, B and C with B
        // missing, A and C are made.
        if (reference == chain.questCollection.end() || !reference->prefab) {
            Log::Warning("Prefab for LQuestType {} not found.", EnumName(settings.lQuestType));
            continue;
        }
        Object& copy = reference->prefab.Instantiate(&GetTransform());
        copy.SetName(std::string(EnumName(settings.lQuestType)));
        // Settings go in before injection, so Setup() can't rely on injected objects.
        if (auto* quest = copy.Find<LinearQuests::QuestItem>()) quest->Setup(settings);
        if (resolver) resolver->Inject(copy);
    }
    *IsInitialized = true;
}

}  // namespace zarv
