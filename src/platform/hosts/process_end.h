#pragma once

namespace zarv {

/// Set to anything, the environment variable of this name has the programs tear everything down as they end, as the
/// counting program that the layout is trained with needs: it writes its counts as it exits.
inline constexpr const char* kFullTeardown = "ZARVELUNE_FULL_TEARDOWN";

/// Whether `EndProcess` leaves at once: in the shipped and the developers' programs it does, unless `kFullTeardown`
/// is set; in a build that checks for leaks it does not, so that the checker sees everything torn down and freed, nor
/// in the counting build, which writes its counts as the program exits.
bool EndsWithoutTeardown();

/// Ends the program with `status` once the game has quit and everything it saves is written and synced. The heap, the
/// mappings, the open files and locks, the threads and the connections are the system's to take back: tearing down
/// the scenes' tens of thousands of objects and the libraries' statics would only bring back in pages that nobody
/// reads again, some 3.5 MB more resident at the very end. Flushes the standard streams first. Where
/// `EndsWithoutTeardown` is false it returns, and the caller tears down as usual.
void EndProcess(int status);

}  // namespace zarv
