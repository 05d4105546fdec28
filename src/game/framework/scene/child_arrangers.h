#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

/// Shows one of its children, chosen anew each time it is enabled.
class RandomChildSelector : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("children", children); }
    void OnEnable() override;

private:
    /// Its direct children unless content lists others.
    std::vector<Ref<Transform>> children;
};

/// Lines its children up along the world's z axis, from the origin.
class MakeChildrenGoFurther : public Component {
public:
    void Describe(Fields& fields) override { fields("unitToMoveFurtherOnZ", unitToMoveFurtherOnZ); }
    void DescribeOperations(Operations& operations) override;

    void MoveFurther();

private:
    float unitToMoveFurtherOnZ = 1;
};

}  // namespace zarv
