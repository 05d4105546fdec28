/*
 * Remembers three independent flags directly in the key-value repository, so there is nothing to
 * migrate and the inherited LoadData does nothing. A part that was never set reads as false, and
 * no method here turns a flag back.
 */
#include "game/persistence/repositories/r_data_cinematic_level2_divozi.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// These texts are the saved keys: after renaming one, a part already completed would read as not
// completed.
constexpr const char* c_FirstPart = "Level2DivoziCinematicFirstPart";
constexpr const char* c_SecondPart = "Level2DivoziCinematicSecondPart";
constexpr const char* c_ThirdPart = "Level2DivoziCinematicThirdPart";

}  // namespace

bool RDataCinematicLevel2Divozi::DidFirstPartCompleted() {
    return repository.Get(c_FirstPart, false);
}

void RDataCinematicLevel2Divozi::SetFirstPartCompleted() {
    repository.Set(c_FirstPart, true);
}

bool RDataCinematicLevel2Divozi::DidSecondPartCompleted() {
    return repository.Get(c_SecondPart, false);
}

void RDataCinematicLevel2Divozi::SetSecondPartCompleted() {
    repository.Set(c_SecondPart, true);
}

bool RDataCinematicLevel2Divozi::DidThirdPartCompleted() {
    return repository.Get(c_ThirdPart, false);
}

void RDataCinematicLevel2Divozi::SetThirdPartCompleted() {
    repository.Set(c_ThirdPart, true);
}

}  // namespace zarv::inline GAME::inline DAL
