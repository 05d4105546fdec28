#pragma once

#include "engine/core/event.h"
#include "game/framework/singleton.h"

namespace zarv {

class ISubscriber {
protected:
    virtual ~ISubscriber() = default;
};

class IUpdateSubscriber : public virtual ISubscriber {
public:
    virtual void OnPublishedUpdate() = 0;
};

class IFixedUpdateSubscriber : public virtual ISubscriber {
public:
    virtual void OnPublishedFixedUpdate() = 0;
};

class ILateUpdateSubscriber : public virtual ISubscriber {
public:
    virtual void OnPublishedLateUpdate() = 0;
};

/// Drives plain objects, which must be `Tracked`, from the frame loop.
class UpdatePublisher : public SingletonSelfCreator<UpdatePublisher> {
public:
    static inline Event<> Updated;
    static inline Event<> FixedUpdated;
    static inline Event<> LateUpdated;

    /// To the event of each interface that it implements.
    void Subscribe(ISubscriber& subscriber);
    void Unsubscribe(ISubscriber& subscriber);

    void OnUpdate() override { Updated.Invoke(); }
    void OnFixedUpdate() override { FixedUpdated.Invoke(); }
    void OnLateUpdate() override { LateUpdated.Invoke(); }
};

}  // namespace zarv
