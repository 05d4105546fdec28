#pragma once

#include "game/persistence/prefs/repository.h"

namespace zarv::inline GAME::inline DAL {

/// The base of the per-feature repositories. They hold no state: values live in the storage's models, which are
/// looked up on every call, or in the key-value repository.
class BaseRData : public Tracked {
public:
    explicit BaseRData(IRepository& repository) : repository(repository) {}

    /// Copies what older versions kept in the key-value repository into the storage.
    virtual void CopyDataToStorage() {}
    /// Migrates, if there is anything to migrate. Called at every start until the tutorial is finished.
    virtual void LoadData() {}

protected:
    /// Whether any legacy key of the feature exists.
    virtual bool HasKey() { return false; }

    IRepository& repository;
};

}  // namespace zarv::inline GAME::inline DAL
