#pragma once

#include "game/app/ads/ad_button_base.h"
#include "game/rewards/daily/daily_reward.h"

namespace zarv {

/// In the calendar's panel: a video takes the day's reward times the remote multiplier.
class ADButtonDailyReward : public ADButtonBase {
public:
    /// Starts only once the saved model is at hand.
    void OnCreate() override {}
    void Construct(RDataDailyReward& data);

protected:
    void InitializeButton() override;
    void StartAD() override;
    void GiveReward() override;

private:
    void OnCalendarInitialized();
    void CheckVisibility();
    void Hide();

    Ref<DailyReward> _dailyRewardSystem;
    Ref<RDataDailyReward> _dataModel;
    DailyRewardRemote _remote;
};

}  // namespace zarv
