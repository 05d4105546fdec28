#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_event_by_time.h"
#include "game/persistence/repositories/r_data_milestone.h"
#include "game/persistence/repositories/r_data_runtime_event.h"
#include "game/progression/milestones/milestone_track_hud.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

class RuntimeEventSystem;

/// One band of the ladder: so much event currency, such positions, and what ending the event in it pays. The best
/// position is the smaller number.
struct RankObjectData {
    int RankIndex = 0;
    /// How much the band's lower edge grows each event day after the first, as a share of it.
    float EventDayMultiplier = 0;
    double MinimumRank = 0;
    double MaximumRank = 0;
    double MinimumCurrencyAmount = 0;
    double MaximumCurrencyAmount = 0;
    std::vector<CurrencyAmount> Rewards;

    void Describe(Fields& fields);
};

/// The ladder, top band first.
struct RankObjectConfig {
    std::vector<RankObjectData> Ranks;

    /// Null when no band has it.
    const RankObjectData* GetDataByIndex(int rankIndex) const;
    double GetMinimumAmountByIndex(int rankIndex) const;

    void Describe(Fields& fields) { fields("Ranks", Ranks); }
};

/// The medals of the top bands.
struct RankObjectImageConfig {
    struct SpriteInfo {
        int RankIndex = 0;
        Sprite RankSprite;

        void Describe(Fields& fields) { fields("RankIndex", RankIndex)("RankSprite", RankSprite); }
    };
    std::vector<SpriteInfo> RankSprites;

    /// Empty when no medal has it.
    Sprite GetSpriteByIndex(int rankIndex) const;

    void Describe(Fields& fields) { fields("RankSprites", RankSprites); }
};

/// One reward of a band's row.
class RewardItem : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("amountText", amountText)("rewardIcon", rewardIcon); }
    /// Without a currency the icon hides: a blank keeps a lone reward in its place.
    void InitializeReward(std::optional<CurrencyType> currency, const std::string& text);

private:
    Ref<Text> amountText;
    Ref<Image> rewardIcon;
};

/// One band's row: its label or medal, its rewards, and on the player's band where they stand and how far it is to
/// the top of it.
class RankObject : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Initialize(const RankObjectData& band, Sprite picture, CurrencyType currency);
    /// The ranges of a later event day: the lower edge grows, and the upper edge is the band above's lower one.
    void SetEventDay(int day, double aboveMinCurrency);
    void SetCurrentRankBG(bool isCurrent, double amount);

    double MinCurrency() const { return minCurrency; }
    double MaxCurrency() const { return maxCurrency; }
    int RankIndex() const { return data.RankIndex; }
    int EventPosition() const { return static_cast<int>(eventPosition); }
    const RankObjectData& Data() const { return data; }

private:
    Ref<Text> betweenTextObject;
    Ref<Text> currentRankText;
    Ref<Text> collectMoreText;
    Ref<Image> iconObject;
    Ref<Text> bottomCurrency;
    Ref<Image> bottomCurrencyIcon;
    Ref<Text> topCurrency;
    Ref<Image> topCurrencyIcon;
    Template rewardPrefab;
    Ref<Transform> body;
    Ref<Object> currentRankLayout;
    Ref<Object> TopCurrencyLayer;
    Ref<Object> BotCurrencyLayer;
    Vec2 defautSize{900, 190};
    Vec2 selectedSize{900, 300};

    RankObjectData data;
    int eventDay = 1;
    double minCurrency = 0;
    double maxCurrency = 0;
    double eventPosition = 0;
};

/// The ranking tab of the event screen. No one else plays: the ladder is fixed, and the player's position is read
/// off it from the event currency they own. It keeps the band they last stood in, whose rewards are mailed when the
/// event is over.
class RankTabManager : public RBehaviour {
public:
    static constexpr int kBandCount = 13;

    void Describe(Fields& fields) override;
    void Init(RuntimeEventSystem& system, RDataRuntimeEvent& dataRuntimeEvent, RDataMilestone& dataMilestone);
    void OnEnable() override;
    void OnDisable() override;

    /// None when no band has that index.
    std::vector<CurrencyAmount> GetEventRewards(int rankIndex) const;
    /// The finished event's track, rank and currency start again.
    void ResetEventDatas(RDataMilestone& dataMilestone, RDataRuntimeEvent& dataRuntimeEvent,
                         const RuntimeEventSystem& system, RDataEventByTime& dataEventByTime) const;
    void UpdateCurrentRankObjects();
    int GetEventPosition() const { return currentEventPosition; }
    const std::vector<Ref<RankObject>>& Rows() const { return rows; }

    int EventDay = 1;
    Event<int> EventPositionUpdated;

private:
    void InitializeRankPanel(CurrencyType currency);
    void OnCurrencyIncreased(CurrencyType type);

    Ref<Transform> element;
    Ref<ScrollMovement> scrollMovement;
    /// The rows' column, laid out again at once when a row changes its size; optional.
    Ref<LayoutGroup> layoutGroup;
    Template rankObjectPrefab;
    Ref<Text> currencyLayout;
    Ref<Image> currencyLayoutIcon;
    Asset<RankObjectConfig> configFile;
    Asset<RankObjectImageConfig> spriteConfigFile;

    CurrencyType eventCurrency = CurrencyType::All;
    std::vector<Ref<RankObject>> rows;
    int currentEventPosition = 99999;
    bool built = false;
    Ref<RuntimeEventSystem> system;
    Ref<RDataRuntimeEvent> dataRuntimeEvent;
};

}  // namespace zarv
