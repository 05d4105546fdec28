#pragma once

namespace zarv {

/// The order of the scenes in content/project.json.
struct SceneIndex {
    static constexpr int kSplash = 0;
    static constexpr int kStartUp = 1;
    static constexpr int kGame = 2;
};

}  // namespace zarv
