#pragma once

#include "game/app/streaming/addressable_roles.h"

namespace zarv {

/// Holds the copies that the references at and below its object ask for, under itself, while the streaming system or
/// a feature wants them.
class AddressableLoader : public Component, public IAddressableLoader, public IHaveDelay {
public:
    void Describe(Fields& fields) override {
        fields("loadOnlyManually", loadOnlyManually)("delay", delay)("offset", offset);
    }
    void OnStart() override;
    void OnDestroy() override;

    const std::vector<Ref<IAddressableSpawnable>>& Spawnables() const override { return spawnables; }
    AssetLoadingState LoadingState() const override { return state; }
    bool ManualLoad() const override { return manualLoad || loadOnlyManually; }
    Vec3 Position() const override { return Flat(GetTransform().Position()); }
    float Offset() const override { return offset; }
    float Delay() const override { return delay; }
    bool GetIfOnlyManual() const override { return loadOnlyManually; }
    std::string GetSceneObjectName() const override { return GetObject().Name(); }

    void LoadAssets(bool isManual, Action onLoaded = {}) override;
    /// Only a manual-only loader is unloaded by hand; any other only automatically, and only after an automatic load.
    void UnloadAssets(bool isManual, Action onUnloaded = {}) override;
    void SetManual(bool isManual) override { manualLoad = isManual; }
    void SetOffset(float value) override { offset = value; }
    void RegisterReference(IHaveReference<Object>& reference) override;
    void RenewCopies(const IHaveReference<Object>& reference) override;

private:
    using Reference = Ref<IHaveReference<Object>>;

    struct Copy {
        Ref<Object> object;
        Guid poolId;
    };

    void OnCopyMade(Reference reference, Object* copy);
    void MakeCopy(const Reference& reference);

    // A streaming pass reads the offset and the state of every loader, and the content's list of those that are
    // loaded: they lie together, beside the pointer to the loader's table of virtual functions, so that the pass reads
    // a line of the cache fewer of each loader.
    bool loadOnlyManually = false;
    float delay = 60;
    float offset = 0;
    AssetLoadingState state = AssetLoadingState::None;
    bool manualLoad = false;
    std::vector<Ref<IAddressableSpawnable>> spawnables;

    std::vector<Reference> references;
    std::vector<Copy> copies;
    int copiesToCome = 0;
    Action onAllLoaded;
};

}  // namespace zarv
