#include "game/ads/milestones/ltv_milestone_tracker.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "game/app/ads/ltv_manager.h"
#include "game/app/events/game_events.h"
#include "game/economy/experience/experience_manager.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline GAME::inline BusinessLogic::inline QuillmorEvent {

namespace {

/// Less than this is rounding, not revenue.
constexpr double kSmallestChange = 0.01;

}  // namespace

void LtvMilestoneTracker::Construct(RDataLTVMilestoneTracker& data) {
    _dataLtvMilestoneTracker = data;
    _ltvManager = &LtvManager::GetInstance();
    _previousLTV = _ltvManager->LifeTimeRevenue();
    Run(CheckLtvMilestones());
}

std::string LtvMilestoneTracker::ParameterName(double revenue) {
    // The shortest text that reads back as the amount, and the format never follows the device's language.
    return fmt::format("Rev_{}", revenue);
}

Task<> LtvMilestoneTracker::CheckLtvMilestones() {
    co_await Until([this] {
        return std::abs(static_cast<double>(_ltvManager->LifeTimeRevenue()) - _previousLTV) > kSmallestChange;
    });
    const auto revenue = static_cast<double>(_ltvManager->LifeTimeRevenue());
    RDataLTVMilestoneTracker& data = *_dataLtvMilestoneTracker;
    int index = data.GetCurrentLtvIndex();
    const auto count = static_cast<int>(RevenueTokenDataList.size());
    if (index >= count) co_return;
    const int level = ExperienceManager::GetShowingLevel();
    const int first = index;
    while (index < count && revenue >= RevenueTokenDataList[index].Revenue) {
        const RevenueTokenData& milestone = RevenueTokenDataList[index];
        PublisherServices::Analytics().SendAttribution(milestone.Token, 0, {});
        PublisherServices::Analytics().SendEvent(LtvReachedEvent, level,
                                                 {{ParameterName(milestone.Revenue), milestone.Revenue}});
        data.SetCurrentLtvIndex(++index);
    }
    // Kept at once, so that a run killed before its next save does not report the same milestones again.
    if (index > first) EventManager::Game::OnSaveGameForAndroid.Invoke();
    _previousLTV = _ltvManager->LifeTimeRevenue();
    Run(CheckLtvMilestones());
}

}  // namespace zarv::inline GAME::inline BusinessLogic::inline QuillmorEvent
