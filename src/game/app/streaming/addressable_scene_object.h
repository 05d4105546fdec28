#pragma once

#include "game/app/streaming/addressable_roles.h"

namespace zarv {

/// Asks the loader above it for copies of a template.
class AddressableSceneObject : public Component, public IHaveReference {
public:
    void Describe(Fields& fields) override {
        fields("reference", reference)("needsPooling", needsPooling)("count", count);
    }

    /// For a reference that is set up after its loader has started. Throws when there is no loader.
    void Register();

    Guid PoolId() const override;
    int Count() const override { return count; }
    const Template& Reference() const override { return reference; }
    bool NeedsPooling() const override { return needsPooling; }

    Template reference;
    bool needsPooling = true;
    int count = 1;

private:
    /// Drawn on first use, so that loading a template takes no random numbers.
    mutable Guid poolId;
};

}  // namespace zarv
