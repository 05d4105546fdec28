#pragma once

#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/framework/singleton.h"

namespace zarv {

/// Changes scene behind the loading screen, which stays up until the levels are loaded and the player is in place.
/// It outlives scenes.
class RSceneLoader : public Singleton<RSceneLoader> {
public:
    /// Listens before the start-up posts its first message.
    static constexpr int kOrder = -1;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// One change at a time.
    void ChangeScene(int sceneIndex);
    /// True once a change is over and the loading screen is on its way out.
    bool IsSceneLoaded() const { return isSceneLoaded; }
    /// Seconds of game time since the change began, to two decimals.
    double GetPassedTime() const;

    void Show() { loadingView->Show(); }
    void Hide() { loadingView->Hide(); }

private:
    Task<> Load(int sceneIndex);
    void OnLoadingMessage(const std::string& message, float fillPercentage);
    void OnGameSetRunning();

    Ref<Text> txtLoadingStatus;
    Ref<Image> imgFillBar;
    Ref<UiView> loadingView;
    Tween fillTween;
    double startTime = 0;
    bool isSceneLoaded = false;
};

}  // namespace zarv
