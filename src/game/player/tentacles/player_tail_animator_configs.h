#pragma once

#include <array>

#include "engine/animation/tail_chain.h"

namespace zarv {

struct AnimatorConfigsForState : TailMotion {
    /// For the reader of the content only.
    std::string name;

    void Describe(Fields& fields) {
        fields("name", name);
        TailMotion::Describe(fields);
    }
};

/// Its own motion is that of the body's short arms; the rows are those of a hunting tentacle.
struct PlayerTailAnimatorConfigs : TailMotion {
    static constexpr int kIdle = 0;
    static constexpr int kChase = 1;
    static constexpr int kAttack = 2;

    std::array<AnimatorConfigsForState, 3> configsForStates;

    void Describe(Fields& fields) {
        TailMotion::Describe(fields);
        fields("configsForStates", configsForStates);
    }
};

}  // namespace zarv
