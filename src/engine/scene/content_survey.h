#pragma once

#include <map>
#include <string>
#include <vector>

namespace zarv {

/// What loading every content file has shown.
struct ContentSurvey {
    std::vector<std::string> errors;
    /// For each component type, how often the scenes and the templates that nothing extends hold it.
    std::map<std::string, int> componentUses;
};

/// Loads all content without activating any of it. A template that others extend is checked through them, since it
/// may count on what they add.
ContentSurvey SurveyContent();

}  // namespace zarv
