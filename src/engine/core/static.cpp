/*
 * Links static state in use into a stack and empties it from the newest.
 */
#include "engine/core/static.h"

#include <utility>

namespace zarv {
namespace {

constinit StaticBase* newestInUse = nullptr;

}  // namespace

void StaticBase::MarkInUse() {
    older = std::exchange(newestInUse, this);
}

void StaticBase::ResetAll() {
    while (StaticBase* state = newestInUse) {
        // Unlinked before its reset, so state that `Reset` brings into use is linked and reset
        // too.
        newestInUse = state->older;
        state->Reset();
    }
}

}  // namespace zarv
