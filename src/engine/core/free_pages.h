#pragma once

namespace zarv {

/// Gives the heap's free pages back to the system after a large destruction, such as a streamed area going away.
///
/// The heap keeps what is freed for the next request, and only ever gives back its top: once a streamed area's
/// objects go, the long-lived ones made since then hold the pages between them, and the process stays as large as
/// at its busiest. Handing back every free page in the middle of the heap after each batch keeps the resident set
/// at what is alive. The walk of the heap that this takes is paid only at the ends of frames that destroy much, or
/// once enough small losses add up.
class FreePages {
public:
    /// Tracked things (objects, components and the like) destroyed between two returns of the free pages.
    static constexpr int kBatch = 500;

    /// Notes that this many tracked things have just been destroyed, and gives the free pages back once they add up
    /// to a batch since the last time.
    static void NoteDestroyed(int count);

    /// How often the free pages have been given back since the application started.
    static int Returns();
};

}  // namespace zarv
