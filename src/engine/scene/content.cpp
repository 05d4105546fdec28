#include "engine/scene/content.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <typeindex>

#include "engine/core/json.h"
#include "engine/core/static.h"
#include "engine/scene/application.h"
#include "engine/scene/asset.h"
#include "engine/scene/content_expansion.h"

namespace zarv {
namespace {

Static<std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>>> sharedRecords;
Static<std::set<std::string>> filesRead;

bool StaysInside(const std::filesystem::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::optional<std::filesystem::path> Content::Locate(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const std::filesystem::path& folder : Application::ContentFolders()) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

std::string Content::ReadText(std::string_view path) {
    std::ifstream file(Locate(path).value_or(""), std::ios::binary);
    if (!file) throw ContentError(fmt::format("there is no content file {}", path));
    filesRead->emplace(path);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Content::List(std::string_view folder) {
    std::set<std::string> files;
    for (const std::filesystem::path& root : Application::ContentFolders()) {
        std::error_code absent;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, absent)) {
            if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {files.begin(), files.end()};
}

Json Content::ReadJson(std::string_view folder, std::string_view address) {
    return ExpandRecord(folder, address);
}

void Content::Read(std::string_view folder, std::string_view address, Field record) {
    const Json json = ReadJson(folder, address);
    try {
        ReadField(json, record, {.strict = true});
    } catch (const JsonError& error) {
        throw ContentError(fmt::format("{}/{}.json: {}", folder, address, error.what()));
    }
}

std::shared_ptr<void> Content::LoadShared(std::string_view folder, std::string_view address, const std::type_info& type,
                                          NewRecord (*make)()) {
    const auto [entry, isNew] = sharedRecords->try_emplace({fmt::format("{}/{}", folder, address), type});
    if (!isNew) return entry->second;

    // Listed before it is read, so that assets which name each other do not load without end.
    const NewRecord record = make();
    entry->second = record.storage;
    try {
        Read(folder, address, record.field);
    } catch (...) {
        sharedRecords->erase(entry);
        throw;
    }
    return record.storage;
}

std::vector<std::string> Content::FilesRead() {
    return {filesRead->begin(), filesRead->end()};
}

std::optional<std::string> detail::AssetAddress(const Json& json) {
    if (json.is_null()) return "";
    return json.is_string() ? std::optional(json.get<std::string>()) : std::nullopt;
}

void detail::ReadInlineAsset(const Json& json, Field record) {
    ReadField(ExpandRecordInPlace(json), record, {.strict = true});
}

void detail::WriteAssetAddress(const std::string& address, Json& json) {
    json = address;
}

}  // namespace zarv
