/*
 * Loads the scenes, templates and records in turn, gathers their errors and counts the components
 * held. `ForEachAddress` catches what one file throws, so that the next ones are still loaded. The
 * order of the two template passes matters: the first fills `ExtendedTemplates`, and the second
 * builds and counts those that are not in it.
 */
#include "engine/scene/content_survey.h"

#include <nlohmann/json.hpp>

#include "engine/scene/application.h"
#include "engine/scene/content.h"
#include "engine/scene/content_expansion.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace zarv {
namespace {

void ForEachAddress(ContentSurvey& survey, const std::string& folder,
                    const std::function<void(const std::string&)>& load) {
    for (const std::string& file : Content::List(folder)) {
        try {
            // "templates/foes/archer.json" gives "foes/archer".
            load(std::filesystem::path(file).lexically_relative(folder).replace_extension().string());
        } catch (const ContentError& error) {
            survey.errors.emplace_back(error.what());
        } catch (const std::exception& error) {
            survey.errors.push_back(fmt::format("{}: {}", file, error.what()));
        }
    }
}

void CountComponents(ContentSurvey& survey, const Object& root) {
    for (const Component* component : root.FindAllInChildren<Component>(Search::IncludeInactive)) {
        ++survey.componentUses[component->Type().name];
    }
}

}  // namespace

ContentSurvey SurveyContent() {
    ContentSurvey survey;
    ForEachAddress(survey, "scenes", [&](const std::string& name) {
        Scene scene(name, false);
        BuildScene(scene);
        for (const Transform* root : scene.Roots()) CountComponents(survey, root->GetObject());
        World::Get().Empty(scene);
    });

    // Errors gathered here are dropped: a template that fails alone may work once extended, and
    // one that nothing extends is tried again in the next pass.
    ContentSurvey onTheirOwn;
    ForEachAddress(onTheirOwn, "templates", [](const std::string& address) { ExpandTemplate(address); });
    ForEachAddress(survey, "templates", [&](const std::string& address) {
        if (!ExtendedTemplates().contains(address)) CountComponents(survey, Template(address).Prototype());
    });

    ForEachAddress(survey, "config", [](const std::string& address) {
        // Other kinds of file lose their extension too: "notes.txt" gives "notes", which is
        // expanded only if config/notes.json exists.
        if (Content::Locate(fmt::format("config/{}.json", address))) ExpandRecord("config", address);
    });
    for (const auto& [folder, load] : Application::GetRegistry().ContentFolders()) ForEachAddress(survey, folder, load);
    return survey;
}

}  // namespace zarv
