/*
 * Copies the state of six puzzles between value records and six separate models in RStorage. Read
 * and Write carry the state and the dropped piece count, which is all that five of the puzzles
 * need, while the breakable puzzle adds two members and has its own way of writing. Getters return
 * copies, so a change reaches storage only through the matching setter.
 */
#include "game/persistence/repositories/r_data_puzzle.h"

#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

PuzzleRData Read(const PuzzleDataModel& model) {
    return {model.State, model.DroppedPieceCount};
}

// Assigns a whole PuzzleDataModel, so a member added there but not listed here would go back to
// its default on each write.
void Write(PuzzleDataModel& model, const PuzzleRData& data) {
    model = {data.state, data.droppedPieceCount};
}

}  // namespace

BottlePuzzleRData RDataPuzzle::GetBottlePuzzleRData() {
    return {Read(*RStorage::Instance().BottlePuzzleDataModel)};
}

void RDataPuzzle::SetBottlePuzzleRData(const BottlePuzzleRData& data) {
    Write(*RStorage::Instance().BottlePuzzleDataModel, data);
}

EnergyPuzzleRData RDataPuzzle::GetEnergyPuzzleRData() {
    return {Read(*RStorage::Instance().EnergyPuzzleDataModel)};
}

void RDataPuzzle::SetEnergyPuzzleRData(const EnergyPuzzleRData& data) {
    Write(*RStorage::Instance().EnergyPuzzleDataModel, data);
}

PhysicalPuzzleRData RDataPuzzle::GetPhysicalPuzzleRData() {
    return {Read(*RStorage::Instance().PhysicalPuzzleDataModel)};
}

void RDataPuzzle::SetPhysicalPuzzleRData(const PhysicalPuzzleRData& data) {
    Write(*RStorage::Instance().PhysicalPuzzleDataModel, data);
}

ShellPuzzleRData RDataPuzzle::GetShellPuzzleRData() {
    return {Read(*RStorage::Instance().ShellPuzzleDataModel)};
}

void RDataPuzzle::SetShellPuzzleRData(const ShellPuzzleRData& data) {
    Write(*RStorage::Instance().ShellPuzzleDataModel, data);
}

TravelPuzzleRData RDataPuzzle::GetTravelPuzzleRData() {
    return {Read(*RStorage::Instance().TravelPuzzleDataModel)};
}

void RDataPuzzle::SetTravelPuzzleRData(const TravelPuzzleRData& data) {
    Write(*RStorage::Instance().TravelPuzzleDataModel, data);
}

BreakablePuzzleRData RDataPuzzle::GetBreakablePuzzleRData() {
    const auto& model = *RStorage::Instance().BreakablePuzzleDataModel;
    // Read covers only the two common members, so the other two are taken from the model here.
    return {Read(model), model.LastPuzzleStartFTime, model.IsQuestRestarted};
}

void RDataPuzzle::SetBreakablePuzzleRData(const BreakablePuzzleRData& data) {
    auto& model = *RStorage::Instance().BreakablePuzzleDataModel;
    // Members are set one by one because Write would also replace DroppedPieceCount. With 3 in the
    // model and 0 in data, the model keeps 3.
    model.State = data.state;
    model.LastPuzzleStartFTime = data.LastPuzzleStartFTime;
    model.IsQuestRestarted = data.IsQuestRestarted;
}

}  // namespace zarv::inline GAME::inline DAL
