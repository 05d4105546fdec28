#pragma once

#include <map>
#include <string>

#include "engine/core/static.h"
#include "game/persistence/prefs/repository.h"

namespace zarv::inline GAME {

/// The repository over `LocalPrefs`. Its records are held in one cache that every instance shares.
class LocalPrefsRepository final : public IRepository {
public:
    void Delete(const std::string& key) override;
    bool Exists(const std::string& key) override;
    void Save() override;

    /// Forgets every record read or written, so that the next read goes to the tables again.
    static void ClearCache() { cache->clear(); }

private:
    Scalar GetScalar(const std::string& key, const Scalar& defaultVal) override;
    void SetScalar(const std::string& key, const Scalar& value) override;
    Field GetRecord(const std::string& key, Boxed defaultVal, Boxed blank, OnBadText onBadText) override;
    void SetRecord(const std::string& key, Boxed value) override;

    static bool ReadStored(const std::string& key, Field target, OnBadText onBadText);
    void SaveIfImmediate();

    static inline Static<std::map<std::string, Boxed>> cache;
};

}  // namespace zarv::inline GAME
