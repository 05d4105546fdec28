#pragma once

#include <string>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/template.h"
#include "game/app/remote/remote_defaults.h"
#include "game/framework/r_behaviour.h"
#include "game/progression/linearquests/lquest_settings.h"

namespace zarv {

class RemoteManager;
class Resolver;

/// The template of one type of quest.
struct LQuestReference {
    LQuestType type{};
    Template prefab;

    void Describe(Fields& fields) { fields("type", type)("prefab", prefab); }
};

/// The chain as shipped, and a template for each type of quest.
struct LQuestRemoteConfig {
    std::vector<LQuestSettings> questSettings;
    std::vector<LQuestReference> questCollection;
    /// The chain in use, as JSON.
    std::string jsonStr;

    void Describe(Fields& fields) {
        fields("questSettings", questSettings)("questCollection", questCollection)("jsonStr", jsonStr);
    }

    /// Writes the list into `jsonStr`, so that it stands in for an empty remote text.
    void SerializeJson();
    /// Takes the chain of the text, or of `jsonStr` when the text is empty. Anything but a list of quests leaves the
    /// chain as it is.
    void DeserializeJson(const std::string& text);
};

/// What finishing the whole chain pays.
struct LQuestCompletedRewardSO {
    std::vector<CurrencyAmount> currencyAmounts;
    JsonText jsonStr;

    void Describe(Fields& fields) { fields("currencyAmounts", currencyAmounts)("jsonStr", jsonStr); }

    /// Takes the rewards of the text, or of `jsonStr` when the text is empty; a text that is no list changes nothing.
    void DeserializeJson(const std::string& text);
    /// Writes the list into `jsonStr`, to author the shipped text.
    void SerializeJson();
};

/// Builds one quest under its own object for each entry of the chain, in order, from the type's template.
class LQuestRemoteController : public RBehaviour {
public:
    /// True once the quests are built.
    static inline Static<bool> IsInitialized;

    void Describe(Fields& fields) override { fields("config", config); }
    void Construct(RemoteManager& remote, Resolver& resolver);
    void OnDestroy() override { *IsInitialized = false; }

private:
    void Init();
    void InstantiatePrefabs();

    Asset<LQuestRemoteConfig> config;
    LQuestRemoteConfig chain;
    Ref<Resolver> resolver;
};

}  // namespace zarv
