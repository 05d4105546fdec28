#pragma once

#include <cstdint>

namespace zarv {

/// Grows with every change that can change what a search of the hierarchy finds: a component or an object that comes
/// or goes, an object switched on or off, a move in the hierarchy, a scene that opens or closes. It never starts
/// again, not even with a new application, so that what was found may be kept for as long as it stands.
std::uint64_t HierarchyRevision();

}  // namespace zarv
