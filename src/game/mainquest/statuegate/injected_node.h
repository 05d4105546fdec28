#pragma once

#include "game/composite/scene/composite_object.h"

namespace zarv {

/// A leaf that needs one service. Its tree may be started in the middle of the injection pass, so it waits for it.
template <class Service>
class InjectedNode : public CompositeObject {
public:
    void Construct(Service& injected) { service = injected; }

private:
    virtual CompositeResult Use(Service& injected) = 0;

    Task<CompositeResult> OnRunning(CancellationToken token) final {
        if (!service) co_await Until([this] { return static_cast<bool>(service); }, std::move(token));
        co_return Use(*service);
    }

    Ref<Service> service;
};

/// Fails once a saved flag is set, and so keeps the rest of its sequence from playing again.
template <class Repository, bool (Repository::*isSet)()>
class SavedFlagGuard : public InjectedNode<Repository> {
    CompositeResult Use(Repository& saved) override {
        return (saved.*isSet)() ? CompositeResult::Failed : CompositeResult::Succeed;
    }
};

template <class Repository, void (Repository::*set)()>
class SavedFlagSetter : public InjectedNode<Repository> {
    CompositeResult Use(Repository& saved) override {
        (saved.*set)();
        return CompositeResult::Succeed;
    }
};

}  // namespace zarv
