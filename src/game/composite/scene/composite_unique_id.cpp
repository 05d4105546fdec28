/*
 * Builds the names under which run-once nodes are remembered: one part walks up the object tree
 * and joins the hashes it finds, the other numbers repeated requests for the same name. Moving an
 * object to another parent can therefore change its name.
 */
#include "game/composite/scene/composite_unique_id.h"

#include "engine/core/guid.h"
#include "engine/core/static.h"

namespace zarv::inline Kesra::inline Engine::inline Composite {

std::string CompositeUniqueId::GenerateUniqueId() {
    constexpr std::size_t kHashLength = 13;
    return Guid::NewGuid().ToString().substr(0, kHashLength);
}

std::string CompositeUniqueId::GetFullHash() const {
    std::string hash = shortHash;
    for (const Transform* ancestor = GetTransform().Parent(); ancestor; ancestor = ancestor->Parent()) {
        const auto* id = ancestor->Find<CompositeUniqueId>();
        // With "a" at the root, no component in between and "c" here, the result is "a__c".
        hash = fmt::format("{}_{}", id ? id->shortHash : "", hash);
    }
    return hash;
}

ICompositeIdManager& CompsoiteIdManager::Instance() {
    static Static<CompsoiteIdManager> manager;
    return *manager;
}

// The counts live in memory, so ids match between starts of the game only when equal groups are
// asked for in the same order.
std::string CompsoiteIdManager::GetUniqueId(const std::string& group) {
    if (group.empty()) throw ArgumentError("Invalid group Id!");
    return fmt::format("{}_{}", ++handedOut[group], group);
}

}  // namespace zarv::inline Kesra::inline Engine::inline Composite
