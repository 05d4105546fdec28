#pragma once

#include <string>

namespace zarv {

/// The order of the scenes in content/project.json.
struct SceneIndex {
    static constexpr int kSplash = 0;
    static constexpr int kStartUp = 1;
    static constexpr int kGame = 2;
};

/// A scene by its name, its file and its place in that order.
struct SceneReference {
    std::string name;
    std::string path;
    int buildIndex = -1;

    bool IsInBuild() const { return buildIndex >= 0; }
};

}  // namespace zarv
