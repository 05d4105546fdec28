#include "engine/core/free_pages.h"

#include <malloc.h>

#include "engine/core/static.h"

namespace zarv {
namespace {

struct Destroyed {
    /// Since the last return.
    int pending = 0;
    int returns = 0;
};

Static<Destroyed> destroyed;

}  // namespace

void FreePages::NoteDestroyed(int count) {
    Destroyed& state = *destroyed;
    state.pending += count;
    if (state.pending < kBatch) return;
    state.pending = 0;
    ++state.returns;
    // Keeps nothing spare at the top either: the next growth asks the system again, which is cheap beside the walk.
    malloc_trim(0);
}

int FreePages::Returns() {
    return destroyed->returns;
}

}  // namespace zarv
