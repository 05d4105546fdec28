/*
 * Declares two wait conditions on one pattern: each overrides `Condition` for its test and
 * `Describe` for its fields, which start at level 1 and a distance of 3.
 */
#pragma once

#include "game/composite/scene/composite_object.h"

namespace zarv {

/// Waits until the player is in that sea.
class WaitUntilPlayerAtLevel : public WaitUntilCondition {
public:
    void Describe(Fields& fields) override;
    std::string GetCompositeName() const override;

protected:
    bool Condition() override;

private:
    int levelNo = 1;
};

class WaitUntilPlayerIsInRange : public WaitUntilCondition {
public:
    void Describe(Fields& fields) override;

protected:
    bool Condition() override;

private:
    Ref<Transform> source;
    float distance = 3;
};

}  // namespace zarv
