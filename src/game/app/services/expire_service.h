#pragma once

#include <deque>
#include <memory>

#include "engine/async/task.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"

namespace zarv {

/// One date that is being waited for.
class ExpireRegisterData {
public:
    explicit ExpireRegisterData(DateTime endDate) : endDate(endDate) {}

    Event<> OnExpire;

    DateTime EndDate() const { return endDate; }
    bool IsExpired() const { return expired; }
    void SetAsExpired();

private:
    DateTime endDate;
    bool expired = false;
};

class IExpireService {
public:
    virtual ~IExpireService() = default;

    virtual std::shared_ptr<ExpireRegisterData> RegisterService(DateTime endDate) = 0;
};

/// Tells when local dates have passed: one each second of game time, the earliest first.
class ExpireService final : public IExpireService, public Tracked {
public:
    ExpireService() { StartService().Forget(); }

    std::shared_ptr<ExpireRegisterData> RegisterService(DateTime endDate) override;

private:
    Task<> StartService();
    void ExpireEarliestIfDue();

    std::deque<std::shared_ptr<ExpireRegisterData>> registeredExpireData;
};

}  // namespace zarv
