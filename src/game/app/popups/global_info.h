#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/async/wait.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

class IGlobalInfoBase {
public:
    virtual ~IGlobalInfoBase() = default;
};

/// Finds the overlay pop-ups of the scene by their class.
class IGlobalInfoManager {
public:
    virtual void Add(IGlobalInfoBase& info) = 0;

    /// The first one registered that is a `T` or derives from it; null when there is none.
    template <class T>
    T* TryGetInfo() const {
        for (const Ref<IGlobalInfoBase>& info : Infos()) {
            if (T* match = dynamic_cast<T*>(info.Get())) return match;
        }
        return nullptr;
    }

protected:
    virtual ~IGlobalInfoManager() = default;

private:
    virtual const std::vector<Ref<IGlobalInfoBase>>& Infos() const = 0;
};

class GlobalInfoManager : public RBehaviour, public IGlobalInfoManager {
public:
    void Add(IGlobalInfoBase& info) override { globalInfoList.emplace_back(info); }

private:
    const std::vector<Ref<IGlobalInfoBase>>& Infos() const override { return globalInfoList; }

    std::vector<Ref<IGlobalInfoBase>> globalInfoList;
};

/// The half of `GlobalInfoBase` that does not depend on what it shows: a canvas group that fades in and out.
class GlobalInfoPanel : public RBehaviour, public IGlobalInfoBase {
public:
    void DescribeOperations(Operations& operations) override;
    void Construct(IGlobalInfoManager& manager);

    bool IsShown() const { return isShow; }
    /// Lets the running activation go on to its end.
    void Hide() { isShow = false; }

protected:
    /// Leaves the panel invisible, and open to touches behind it.
    virtual void Init();

    void FadeIn();
    void FadeOut();

private:
    void FadeTo(float alpha);

    Ref<CanvasGroup> canvas;
    Tween fade;
    bool isShow = false;
};

/// An overlay pop-up that shows a `T`.
template <class T>
class GlobalInfoBase : public GlobalInfoPanel {
public:
    /// Ends once the pop-up has been hidden, while it is still fading out.
    Task<> Activate(T data, CancellationToken token = {}) {
        FadeIn();
        co_await OnShow(std::move(data), token);
        co_await While([this] { return IsShown(); }, token);
        OnHide();
        FadeOut();
    }

protected:
    virtual Task<> OnShow(T data, CancellationToken token) = 0;
    virtual void OnHide() {}
};

}  // namespace zarv
