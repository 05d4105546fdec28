#pragma once

#include <string>
#include <vector>

#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_ltv_milestone_tracker.h"

namespace zarv {
class LtvManager;
}

namespace zarv::inline GAME::inline BusinessLogic::inline QuillmorEvent {

/// One amount of lifetime ad revenue worth telling the attribution service about, and the token it knows it by.
struct RevenueTokenData {
    double Revenue = 0;
    std::string Token;

    void Describe(Fields& fields) { fields("Revenue", Revenue)("Token", Token); }
};

/// Reports each amount of lifetime ad revenue the player passes, once per player: to attribution by its token, and as
/// "ltv_reached". The next amount to pass is saved with the game. The amounts, ascending, and their tokens belong to
/// the attribution service's configuration, so they are the component's settings.
class LtvMilestoneTracker : public RBehaviour {
public:
    static constexpr const char* LtvReachedEvent = "ltv_reached";

    void Describe(Fields& fields) override { fields("milestones", RevenueTokenDataList); }
    void Construct(RDataLTVMilestoneTracker& data);
    /// Starts another check; nothing in the game calls it.
    void Init() { Run(CheckLtvMilestones()); }

    /// "Rev_" and the amount, always with a decimal point whatever the device's language.
    static std::string ParameterName(double revenue);
    const std::vector<RevenueTokenData>& Milestones() const { return RevenueTokenDataList; }

private:
    Task<> CheckLtvMilestones();

    std::vector<RevenueTokenData> RevenueTokenDataList;
    float _previousLTV = 0;
    Ref<RDataLTVMilestoneTracker> _dataLtvMilestoneTracker;
    LtvManager* _ltvManager = nullptr;
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline QuillmorEvent
