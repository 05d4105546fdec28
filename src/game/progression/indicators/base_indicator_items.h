#pragma once

#include "game/app/levels/level_system.h"
#include "game/progression/indicators/indicator_manager.h"

namespace zarv {

struct BaseIndicatorConfigSO {
    Color indicatorColor;
    Sprite indicatorSprite;

    void Describe(Fields& fields) { fields("indicatorColor", indicatorColor)("indicatorSprite", indicatorSprite); }
};

/// Marks a home base. A level has either these or the `BaseIndicator`, or its base would have two arrows.
class BaseIndicatorItem : public IndicatorItem {
public:
    void Describe(Fields& fields) override;
    void Construct(BaseIndicatorManager& indicators, ILevelSystem& levels);
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Init();
    virtual bool CanShow() = 0;

    void RefreshState();
    /// Whether the player is in this base's sea; if so, the state tells whether the stomach is full.
    bool ShowsInOwnSea();
    bool IsInDeepSea() const;
    bool IsDeepSeaBaseActive() const;

private:
    Task<> InitAfterPause();

    Asset<BaseIndicatorConfigSO> config;
    int areaNo = 1;
    Ref<BaseIndicatorManager> manager;
    Ref<ILevelSystem> levelSystem;
};

/// Shows from the end of the tutorial's meal on, and in the Deep Sea too until that has a base of its own.
class CoralSeaBaseIndicator : public BaseIndicatorItem {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init() override;
    bool CanShow() override;
    void OnEatFish();

    bool hasEatFish = false;
};

class DeepSeaBaseIndicatorItem : public BaseIndicatorItem {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanShow() override { return IsDeepSeaBaseActive() && ShowsInOwnSea(); }
};

}  // namespace zarv
