/*
 * Declares the object that owns all saved models, one shared pointer for each. Code reaches it
 * through `Instance()`, changes the models directly, and leaves it to the field description to
 * turn them into a save and back. A pointer copied before `Construct` runs again keeps the old
 * model alive, but what is written to that model no longer reaches the save.
 */
#pragma once

#include <memory>

#include "engine/core/fields.h"
#include "game/persistence/storage/models/boss_data_model.h"
#include "game/persistence/storage/models/bot_data_model.h"
#include "game/persistence/storage/models/building_models.h"
#include "game/persistence/storage/models/control_panel_data_model.h"
#include "game/persistence/storage/models/currency_data_model.h"
#include "game/persistence/storage/models/offer_models.h"
#include "game/persistence/storage/models/player_data_model.h"
#include "game/persistence/storage/models/puzzle_models.h"
#include "game/persistence/storage/models/quest_models.h"
#include "game/persistence/storage/models/reward_models.h"
#include "game/persistence/storage/models/rizid_data_model.h"
#include "game/persistence/storage/models/tutorial_data_model.h"
#include "game/persistence/storage/models/upgrade_models.h"
#include "platform/publisher/storage_service.h"

namespace zarv::inline GAME::inline DAL {

/// The root of the saved game. Repositories change its models in memory; the storage service writes it whole.
/// No model is ever null. A load or a reset replaces them, so look a model up each time rather than keeping it.
class RStorage : public IStorage {
public:
    // Returns the same object on each call; loading and repairing both work on it.
    static RStorage& Instance();

    // Makes the models at once, so that they can be used before any save is loaded. The qualified
    // name states that this class's own version runs, as virtual calls in a constructor do not
    // reach a derived class.
    RStorage() { RStorage::Construct(); }

    /// Replaces every model by a new one: a fresh game.
    void Construct() override;
    // Lists the models by their save keys, not by their member names. The repair walks the same
    // fields and builds its paths from these keys.
    void Describe(Fields& fields) override;

    // Most members are named like their type, so the type needs `DAL::`: inside the class the bare
    // name means the member. A new member also needs its line in `ForEachModel`.
    std::shared_ptr<DAL::MarketDataModel> MarketDataModel;
    std::shared_ptr<DAL::BossDataModel> BossDataModel;
    std::shared_ptr<DAL::BotDataModel> BotDataModel;
    std::shared_ptr<DAL::ControlPanelDataModel> ControlPanelDataModel;
    std::shared_ptr<DAL::ConverterDataModel> ConverterDataModel;
    std::shared_ptr<DAL::CoolerDataModel> CoolerDataModel;
    std::shared_ptr<DAL::CurrencyDataModel> CurrencyDataModel;
    std::shared_ptr<DAL::PlayerDataModel> PlayerDataModel;
    std::shared_ptr<DAL::FarmDataModel> FarmDataModel;
    std::shared_ptr<DAL::QuestDataModel> QuestDataModel;
    std::shared_ptr<DAL::MailBoxDataModel> MailBoxDataModel;
    std::shared_ptr<DAL::MainQuestDataModel> MainQuestDataModel;
    std::shared_ptr<DAL::RewardDataModel> RewardDataModel;
    std::shared_ptr<DAL::OfferDataModel> OfferDataModel;
    std::shared_ptr<DAL::TaskDataModel> TaskDataModel;
    std::shared_ptr<DAL::TutorialDataModel> TutorialDataModel;
    std::shared_ptr<DAL::CthulhuDataModel> CthulhuDataModel;
    std::shared_ptr<DAL::RizidDataModel> RizidDataModel;
    std::shared_ptr<DAL::LinearQuestDataModel> LinearQuestDataModel;
    std::shared_ptr<DAL::EnergyCargoCapacityDataModel> EnergyCargoCapacityDataModel;
    std::shared_ptr<DAL::BottlePuzzleDataModel> BottlePuzzleDataModel;
    std::shared_ptr<DAL::BreakablePuzzleDataModel> BreakablePuzzleDataModel;
    std::shared_ptr<DAL::EnergyPuzzleDataModel> EnergyPuzzleDataModel;
    std::shared_ptr<DAL::PhysicalPuzzleDataModel> PhysicalPuzzleDataModel;
    std::shared_ptr<DAL::ShellPuzzleDataModel> ShellPuzzleDataModel;
    std::shared_ptr<DAL::TravelPuzzleDataModel> TravelPuzzleDataModel;
    std::shared_ptr<DAL::FarmFactoryDataModel> FarmFactoryDataModel;
    // Spelled `Ltv` here but `LTV` in the type and in the save key.
    std::shared_ptr<DAL::LTVMilestoneDataModel> LtvMilestoneDataModel;
    std::shared_ptr<DAL::SubscriptionDailyRewardDataModel> SubscriptionDailyRewardDataModel;
    std::shared_ptr<DAL::RWGeneralRData> RWGeneralDataModel;
    std::shared_ptr<DAL::RWWeeklyRData> RWWeeklyDataModel;
    std::shared_ptr<DAL::RWOfferDataModel> RWOfferDataModel;
    std::shared_ptr<DAL::DailyRewardDataModel> DailyRewardDataModel;

private:
    // The body is in the source file, next to its two callers, so it cannot be instantiated from
    // elsewhere.
    template <class Visitor>
    void ForEachModel(Visitor visit);
};

}  // namespace zarv::inline GAME::inline DAL
