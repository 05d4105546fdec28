/*
 * Puts together the rich-text strings of upgrade rows, with the colour tag taken from `Highlight`
 * throughout.
 */
#include "game/economy/panel/upgrade_texts.h"

#include <fmt/format.h>

#include "game/framework/colors.h"

namespace zarv::upgrade_texts {

std::string HighlightColour() {
    return ColorHelper::GreenYellowHtml();
}

std::string Highlight() {
    return fmt::format("<color={}>", HighlightColour());
}

std::string MaxMark(std::string_view gap) {
    return fmt::format("{}{}(MAX)", Highlight(), gap);
}

std::string Description(UpgradeVoice voice, std::string_view subject, std::string_view now,
                        const std::optional<std::string>& next) {
    const bool shouts = voice == UpgradeVoice::Shout;
    // An empty `next` stands for the last level. Shout with "DAMAGE" and "10" gives "DAMAGE BY
    // 10", the opening tag and " (MAX)"; Sentence has no space before the mark. The tag stays open
    // in both voices.
    if (!next) return fmt::format("{} {} {}{}", subject, shouts ? "BY" : "by", now, MaxMark(shouts ? " " : ""));
    if (shouts) return fmt::format("{} FROM {} TO {}{}</color>", subject, now, Highlight(), *next);
    return fmt::format("{} from {} to {}{}", subject, now, Highlight(), *next);
}

std::string LevelText(UpgradeVoice voice, int level, int maxLevel) {
    if (voice == UpgradeVoice::Shout) return fmt::format("{}LEVEL {}/{}</color>", Highlight(), level, maxLevel);
    return fmt::format("{}Level {}/{}", Highlight(), level, maxLevel);
}

}  // namespace zarv::upgrade_texts
