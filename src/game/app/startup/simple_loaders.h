#pragma once

#include <string>

#include "engine/scene/object.h"

namespace zarv {

/// Loads a scene by name a while after it starts.
class SceneLoaderObject : public Component {
public:
    void Describe(Fields& fields) override { fields("sceneName", sceneName)("secondsToWait", secondsToWait); }
    void OnStart() override { Run(WaitAndLoad()); }

private:
    Task<> WaitAndLoad();

    std::string sceneName;
    float secondsToWait = 3;
};

/// Loads the start-up scene as it starts, and other scenes on request, with no progress bar.
class LevelLoader : public Component {
public:
    void Describe(Fields& fields) override { fields("baslangic", baslangic)("levelLoadingScene", levelLoadingScene); }
    void DescribeOperations(Operations& operations) override;
    void OnStart() override;

    void Baslat();
    void LoadLevel(int sceneIndex);
    void LoadLevelString(const std::string& sceneName);

private:
    void ShowLoadingScene();

    /// Notes the screen's size and draws at a third of it.
    bool baslangic = false;
    Ref<Object> levelLoadingScene;
};

}  // namespace zarv
