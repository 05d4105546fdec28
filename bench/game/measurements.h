#pragma once

#include <filesystem>

#include "report.h"

// Each of these runs the shipped game on the data in a folder, and adds its rows to the report.
namespace zarv {

class Object;

/// Launches with drawing. It must be the first to draw in its process.
void MeasureStartUp(const std::filesystem::path& data, Report& report);
/// Lets the autoplayer play to level 6 and on to two hours, without drawing, and leaves its save in the folder.
void MeasurePlay(const std::filesystem::path& data, Report& report);
/// Compares the logic of 50 and of 500 live enemies.
void MeasureCrowd(const std::filesystem::path& data, Report& report);
/// Measures the logic with bots at work: in the Coral Sea's busiest ground, and with a crowd in open water.
void MeasureHelpers(const std::filesystem::path& data, Report& report);
/// Measures the logic and the drawing in the Deep Sea's busiest ground, from the game at the Deep Sea's arrival.
void MeasureDeepSea(const std::filesystem::path& data, Report& report);
/// Fills the open water with a ring of that many enemies, for the measurements of crowds.
Object& StockCrowd(int enemies);
/// Draws every hunting ground, in portrait and in a wide window, with the camera zoomed out as far as the save allows.
void MeasureDrawing(const std::filesystem::path& data, Report& report);
/// Times the build of the game after a change to one of its source files.
void MeasureRebuild(const std::filesystem::path& data, Report& report);

}  // namespace zarv
