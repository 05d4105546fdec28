#pragma once

#include <map>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/companions/bots/bot_local_data.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

class UICurrencyElementSprite;

/// Lays its transforms out in cells, row by row, the rows growing upwards.
class WorldGrid : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    void AddTransform(Transform& placed);
    void PlaceTransforms();
    /// Destroys every placed object, the last first.
    void Clear();
    /// Starts over with the grid's own children, in order.
    void Init();
    int GetTransformCount() const { return static_cast<int>(_transforms.size()); }

private:
    float cellXSize = 1;
    float cellYSize = 1;
    int rowCount = 0;
    int columnCount = 2;
    int _currentColumn = 0;
    int _currentRow = 0;
    std::vector<Ref<Transform>> _transforms;
};

/// What floats over a bot: its load as text and as a filling sprite, and an icon with an amount for each currency it
/// carries. A hunter shows its catching ring while it catches; a gatherer its sack on the way to a base. The whole gauge
/// gives way while it would stand on the creature on the screen, anywhere within the reach of its tentacles, where the
/// arrows round the creature ride too.
class BotUI : public RBehaviour {
public:
    /// Drops beyond this many of a carriage go to the lower grid.
    static constexpr int kUpperGridDrops = 4;
    /// Half the width of the gauge's bar in the world, by which it keeps clear of the creature's reach.
    static constexpr float kGaugeHalfWidth = 0.9f;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    void Init(BotLocalData& data);
    void UpdateCapacity();
    void UpdateUi();
    void UpdateCarriedCurrencies();
    void ReleaseCarriedCurrencies();
    void OnStateChanged();
    void OpenNotification() { SetNotifications(true); }
    void CloseNotification() { SetNotifications(false); }
    void BackToBase() {}

    /// The element shown for a currency, or null.
    UICurrencyElementSprite* ElementOf(CurrencyType type) const;
    const WorldGrid& UpperGrid() const { return *upperGrid; }
    const WorldGrid& LowerGrid() const { return *lowerGrid; }
    /// Whether the gauge's middle falls, on the main camera's screen, within the creature's catching reach and the
    /// gauge's half width about it.
    bool IsGaugeOverCreature() const;

private:
    void SetNotifications(bool shown);

    Ref<Object> botCarriage;
    std::vector<Ref<Object>> notifications;
    Ref<Object> detectArea;
    Ref<Object> capacityBody;
    Ref<SpriteRenderer> capacitySprite;
    Ref<Text> capacityText;
    Template uiElementSpriteTemplate;
    Ref<WorldGrid> upperGrid;
    Ref<WorldGrid> lowerGrid;
    std::map<CurrencyType, Ref<UICurrencyElementSprite>> _currentHoldingCurrencies;
    BotLocalData* _botLocalData = nullptr;
};

}  // namespace zarv
