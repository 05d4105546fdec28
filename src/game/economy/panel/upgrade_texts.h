#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarv {

/// How a panel speaks of its upgrades. The creature's cards and the farms and converters say "Speed from 1 to 2";
/// the lodges' screens, the boss hunt's and Rizid's den, say "DAMAGE FROM 5 TO 10" and close their colour tags.
enum class UpgradeVoice { Sentence, Shout };

/// The words of every upgrade row in the game: what the next level brings is green-yellow, and the last level ends
/// on "(MAX)". Each panel's row writes its texts here, so that the two voices stay one each.
namespace upgrade_texts {

/// The colour of what a purchase brings, green-yellow, as a colour tag wants it: "#RRGGBBAA".
std::string HighlightColour();
/// Opens that colour: "<color=#RRGGBBAA>". Left open, it colours the rest of the line.
std::string Highlight();
/// The last level's mark, "(MAX)", after the opened highlight; `gap` stands between the tag and the mark.
std::string MaxMark(std::string_view gap = {});
/// What the row's upgrade gives: "D by NOW(MAX)" at the last level, where `next` is empty, else "D from NOW to NEXT"
/// with NEXT in the highlight. The values come written in the panel's own units.
std::string Description(UpgradeVoice voice, std::string_view subject, std::string_view now,
                        const std::optional<std::string>& next);
/// "Level 2/4" in the highlight; levels count from 0, so a fresh upgrade of a five-row table is at 0 of 4.
std::string LevelText(UpgradeVoice voice, int level, int maxLevel);

}  // namespace upgrade_texts

}  // namespace zarv
