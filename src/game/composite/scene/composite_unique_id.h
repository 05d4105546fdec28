#pragma once

#include "engine/scene/object.h"

namespace zarv::inline Kesra::inline Engine::inline Composite {

/// An object's share of the key under which a run-once node at or below it is remembered. Players' saves depend on
/// the hash that content gives it, so it never changes once shipped.
class CompositeUniqueId : public Component {
public:
    /// A new hash for content to use: the first 13 characters of a GUID.
    static std::string GenerateUniqueId();

    void Describe(Fields& fields) override { fields("shortHash", shortHash); }
    /// The hashes from the root down, joined by "_". An ancestor without one counts as empty.
    std::string GetFullHash() const;

private:
    std::string shortHash;
};

class ICompositeIdManager {
public:
    /// "1_group" the first time in this run of the game, then "2_group", and so on.
    virtual std::string GetUniqueId(const std::string& group) = 0;

protected:
    virtual ~ICompositeIdManager() = default;
};

class CompsoiteIdManager : public ICompositeIdManager {
public:
    static ICompositeIdManager& Instance();

    std::string GetUniqueId(const std::string& group) override;

private:
    std::map<std::string, int> handedOut;
};

}  // namespace zarv::inline Kesra::inline Engine::inline Composite
