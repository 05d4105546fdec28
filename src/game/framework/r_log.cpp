/*
 * Turns a message into one line of rich text for the engine's log. The functions of `RLog` and
 * `LogBuilder::Build` all end in `Write`, which checks the project's mask and then adds colour,
 * class name and bold type in that order. The caller's location is a default argument filled in at
 * the outermost call, so each layer must pass it on explicitly.
 */
#include "game/framework/r_log.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/framework/extensions/color_extensions.h"

namespace zarv::inline Calvane::inline Core {
namespace {

/// In the order of `LogColor`.
constexpr Color kLogColors[] = {kTransparent, Color::Hex(0xFF0000), Color::Hex(0xFFFF00), Color::Hex(0x00FF00),
                                Color::Hex(0x0000FF)};

/// Picks "Loader" out of "void zarv::Loader::Load(int)".
std::string CallingClass(const RLog::Caller& caller) {
    // This marker has to go first: its own parenthesis and space would mislead the cut at the
    // first "(" and the split at spaces below.
    const std::string signature = ReplaceAll(caller.function_name(), "(anonymous namespace)::", "");
    const std::vector<std::string> words = Split(signature.substr(0, signature.find('(')), ' ');
    // `Split` is given a single character, so "::" is narrowed to ":" first. "zarv::Loader::Load"
    // becomes "zarv", "Loader", "Load", and the last but one is the class.
    const std::vector<std::string> scopes = Split(ReplaceAll(words.back(), "::", ":"), ':');
    // A free function has no class to name: "main" yields one scope, and "zarv::Run" has the
    // namespace in the class's place.
    if (scopes.size() < 2 || scopes[scopes.size() - 2].ends_with("zarv")) return "Not Found";
    return scopes[scopes.size() - 2];
}

// Alpha counts as well, so opaque black is a used colour while `kTransparent` is not. Squaring
// keeps negative channels from cancelling positive ones.
bool IsUsed(Color color) {
    constexpr float kFaintest = 1e-10f;
    const Color squared = color * color;
    return squared.r + squared.g + squared.b + squared.a >= kFaintest;
}

void Write(LogLevel level, RLogType type, std::string_view message, Color color, bool isBold,
           const RLog::Caller& caller) {
    // Checked before any text is built, so a masked message costs no formatting. A mask of Warning
    // and Error, 12, drops Info, 2.
    if (!HasFlags(GlobalProjectProperties::LogType(), type)) return;
    std::string text = ReplaceAll(ReplaceAll(message, "{{", "{"), "}}", "}");
    // The colour wraps the message alone, since the class name is put in front afterwards. Bold
    // type wraps both.
    if (IsUsed(color)) text = fmt::format("<color='{}'>{}</color>", RExtensionsColor::ToHex(color), text);
    text = CallingClass(caller) + ": " + text;
    Log::Write(level, isBold ? "<b>" + text + "</b>" : text);
}

}  // namespace

void RLog::Info(std::string_view message, Color color, RLogType logType, Caller caller) {
    Write(LogLevel::Info, logType, message, color, false, caller);
}

void RLog::InfoBold(std::string_view message, Color color, RLogType logType, Caller caller) {
    Write(LogLevel::Info, logType, message, color, true, caller);
}

void RLog::Warning(std::string_view message, Color color, bool isBold, Caller caller) {
    Write(LogLevel::Warning, RLogType::Warning, message, color, isBold, caller);
}

void RLog::Error(std::string_view message, Caller caller) {
    Write(LogLevel::Error, RLogType::Error, message, kTransparent, false, caller);
}

// Each setter returns the builder itself so that calls can be chained. Nothing is written before
// `Build`, which leaves the settings as they are.
LogBuilder& LogBuilder::Bold() {
    isBold = true;
    return *this;
}

LogBuilder& LogBuilder::Stated() {
    isStated = true;
    return *this;
}

LogBuilder& LogBuilder::SetMessage(std::string text) {
    message = std::move(text);
    return *this;
}

LogBuilder& LogBuilder::SetLogType(LogType type) {
    logType = type;
    return *this;
}

LogBuilder& LogBuilder::SetColor(LogColor color) {
    logColor = color;
    return *this;
}

void LogBuilder::Build(RLog::Caller caller) const {
    const std::string text = isStated ? fmt::format("[{}] {}", logType, message) : message;
    // The enumerator's value is the index, so the table and `LogColor` must keep the same order
    // and length: `Black` is 0 and picks `kTransparent`.
    const Color color = kLogColors[static_cast<int>(logColor)];
    // Info goes straight to `Write` because `RLog` fixes boldness by function name there. An error
    // takes neither the colour nor the bold setting.
    switch (logType) {
        case LogType::Info: Write(LogLevel::Info, RLogType::Info, text, color, isBold, caller); break;
        case LogType::Warning: RLog::Warning(text, color, isBold, caller); break;
        case LogType::Error: RLog::Error(text, caller); break;
    }
}

}  // namespace zarv::inline Calvane::inline Core
