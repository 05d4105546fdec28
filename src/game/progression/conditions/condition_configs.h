#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/core/static.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/vocabulary/offer_deal_grants.h"
#include "game/vocabulary/runtime_event_type.h"

namespace zarv::Conditions {

/// Whether a timed deal may show. Each config makes one condition that answers when asked; nothing here listens.
ZARV_ENUM(ConditionTypes, Date, Level, Event, Rizid_Open, Tutorial_Complete, Zarvboss_Open);

ZARV_ENUM(DateTypes, DayOfWeek, CustomDate);

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool IsConditionMet() const = 0;
};

/// A condition and what it is made from. The condition is made on first use and kept, so a changed field counts
/// only once `Condition` has been emptied.
class BaseConditionConfig {
public:
    virtual ~BaseConditionConfig() = default;

    std::shared_ptr<ICondition> Condition;

    virtual ConditionTypes ConditionType() const = 0;
    virtual void Describe(Fields& fields) = 0;

    ICondition& GetCondition();
    /// The kept condition when it is a T; otherwise a fresh one replaces it, answered when it is a T.
    template <class T>
    T* GetCondition() {
        if (auto* kept = dynamic_cast<T*>(Condition.get())) return kept;
        Condition = Make();
        return dynamic_cast<T*>(Condition.get());
    }

protected:
    virtual std::shared_ptr<ICondition> Make() = 0;
};

struct DateData {
    DateTypes dateType{};
    int dayOfWeek = 0;       ///< Sunday 0 to Saturday 6.
    std::string customDate;  ///< The start of the window, in the game's date form.

    void Describe(Fields& fields) { fields("dateType", dateType)("dayOfWeek", dayOfWeek)("customDate", customDate); }
    bool IsDayOfWeek() const { return dateType == DateTypes::DayOfWeek; }
    bool IsCustomDate() const { return dateType == DateTypes::CustomDate; }
};

/// A window of `ExpirationDuration` seconds from `DateTimeValue`; on a weekday, from one second past the midnight of
/// the day the condition was made, so it fails from the next day on while the game keeps running.
class DateCondition : public ICondition {
public:
    explicit DateCondition(DateData data);
    bool IsConditionMet() const override;

    float ExpirationDuration() const { return _expirationDuration; }
    void SetExpirationDuration(float seconds) { _expirationDuration = seconds; }
    const std::string& DateTimeValue() const { return dateTimeValue; }

private:
    DateData _data;
    float _expirationDuration = 0;
    std::string dateTimeValue;
};

class DateConditionConfig : public BaseConditionConfig {
public:
    DateData targetDate;

    ConditionTypes ConditionType() const override { return ConditionTypes::Date; }
    void Describe(Fields& fields) override { fields("targetDate", targetDate); }

private:
    std::shared_ptr<ICondition> Make() override { return std::make_shared<DateCondition>(targetDate); }
};

/// Met from a player level, counted as the player sees it.
class LevelCondition : public ICondition {
public:
    explicit LevelCondition(int requiredLevel) : requiredLevel(requiredLevel) {}
    bool IsConditionMet() const override;

    int requiredLevel = 0;
};

class LevelConditionConfig : public BaseConditionConfig {
public:
    int requiredLevel = 0;

    ConditionTypes ConditionType() const override { return ConditionTypes::Level; }
    void Describe(Fields& fields) override { fields("requiredLevel", requiredLevel); }

private:
    std::shared_ptr<ICondition> Make() override { return std::make_shared<LevelCondition>(requiredLevel); }
};

/// A live event and what a deal gives while it runs.
struct EventData {
    RuntimeEventType eventType{};
    std::vector<OfferDealGrant> directGrants;
    std::vector<SelectableGrants> selectableGrants;
    std::vector<PlusOneGrants> plusOneGrants;

    void Describe(Fields& fields) {
        fields("eventType", eventType)("directGrants", directGrants)("selectableGrants", selectableGrants)(
            "plusOneGrants", plusOneGrants);
    }
};

/// Met outside the tutorial; which event runs is the deal's question. The grants are the config's own, so that
/// remote amounts written into them are seen here.
class EventCondition : public ICondition {
public:
    explicit EventCondition(std::shared_ptr<EventData> requiredEvent) : _requiredEvent(std::move(requiredEvent)) {}
    bool IsConditionMet() const override;

    RuntimeEventType EventType() const { return _requiredEvent->eventType; }
    std::vector<OfferDealGrant>& DirectGrants() const { return _requiredEvent->directGrants; }
    std::vector<zarv::SelectableGrants>& SelectableGrants() const { return _requiredEvent->selectableGrants; }
    std::vector<zarv::PlusOneGrants>& PlusOneGrants() const { return _requiredEvent->plusOneGrants; }

private:
    std::shared_ptr<EventData> _requiredEvent;
};

class EventConditionConfig : public BaseConditionConfig {
public:
    std::shared_ptr<EventData> requiredEvent = std::make_shared<EventData>();

    ConditionTypes ConditionType() const override { return ConditionTypes::Event; }
    void Describe(Fields& fields) override { fields("requiredEvent", *requiredEvent); }

private:
    std::shared_ptr<ICondition> Make() override { return std::make_shared<EventCondition>(requiredEvent); }
};

/// Where the conditions find the main quests; the deals' manager sets it when it starts.
struct ConditionSources {
    static inline Static<Ref<RDataMainQuest>> dataMainQuest;
};

/// Met once the companion's quest is completed. Made before the deals' manager has its repository, it never is.
class RizidOpenCondition : public ICondition {
public:
    RizidOpenCondition() : _dataMainQuest(*ConditionSources::dataMainQuest) {}
    bool IsConditionMet() const override;

private:
    Ref<RDataMainQuest> _dataMainQuest;
};

class RizidOpenConfig : public BaseConditionConfig {
public:
    ConditionTypes ConditionType() const override { return ConditionTypes::Rizid_Open; }
    void Describe(Fields&) override {}

private:
    std::shared_ptr<ICondition> Make() override { return std::make_shared<RizidOpenCondition>(); }
};

/// Met once the tutorial's quest is completed.
class TutorialCompleteCondition : public ICondition {
public:
    bool IsConditionMet() const override;
};

class TutorialCompleteConditionConfig : public BaseConditionConfig {
public:
    ConditionTypes ConditionType() const override { return ConditionTypes::Tutorial_Complete; }
    void Describe(Fields&) override {}

private:
    std::shared_ptr<ICondition> Make() override { return std::make_shared<TutorialCompleteCondition>(); }
};

/// Met from the moment the boss quest is accepted.
class ZarvbossOpenCondition : public ICondition {
public:
    bool IsConditionMet() const override;
};

class ZarvbossOpenConditionConfig : public BaseConditionConfig {
public:
    ConditionTypes ConditionType() const override { return ConditionTypes::Zarvboss_Open; }
    void Describe(Fields&) override {}

private:
    std::shared_ptr<ICondition> Make() override { return std::make_shared<ZarvbossOpenCondition>(); }
};

/// One config in a list, written in content as its kind and its fields: `{ "Level": { "requiredLevel": 5 } }`.
struct ConditionConfigRef {
    std::shared_ptr<BaseConditionConfig> config;

    static ConditionConfigRef Make(ConditionTypes type);

    BaseConditionConfig* operator->() const { return config.get(); }
    BaseConditionConfig& operator*() const { return *config; }
    explicit operator bool() const { return config != nullptr; }

    void ReadJson(const Json& json);
    void WriteJson(Json& json) const;
};

}  // namespace zarv::Conditions
