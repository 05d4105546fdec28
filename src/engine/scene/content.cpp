#include "engine/scene/content.h"

#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <typeindex>
#include <unordered_map>

#include "engine/core/json.h"
#include "engine/core/static.h"
#include "engine/scene/application.h"
#include "engine/scene/asset.h"
#include "engine/scene/content_expansion.h"

namespace zarv {
namespace {

/// A shared record's file, "folder/address", and its type.
struct RecordKey {
    std::string path;
    std::type_index type;
};

/// A record asked for by its folder and address apart: most loads find a record already read, and need not join
/// the two into a new string to see that.
struct RecordQuery {
    std::string_view folder;
    std::string_view address;
    std::type_index type;
};

/// Hashes the bytes of the path in order, so that a query's parts give what the joined path gives.
struct RecordHash {
    using is_transparent = void;

    static std::uint64_t Add(std::uint64_t hash, std::string_view bytes) {
        for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211U;
        return hash;
    }
    static std::size_t Finish(std::uint64_t hash, std::type_index type) { return hash ^ type.hash_code(); }

    std::size_t operator()(const RecordKey& key) const { return Finish(Add(kStart, key.path), key.type); }
    std::size_t operator()(const RecordQuery& query) const {
        return Finish(Add(Add(Add(kStart, query.folder), "/"), query.address), query.type);
    }

    static constexpr std::uint64_t kStart = 14695981039346656037U;
};

struct RecordEqual {
    using is_transparent = void;

    bool operator()(const RecordKey& first, const RecordKey& second) const {
        return first.type == second.type && first.path == second.path;
    }
    bool operator()(const RecordQuery& query, const RecordKey& key) const {
        const std::string_view path = key.path;
        return query.type == key.type && path.size() == query.folder.size() + 1 + query.address.size() &&
               path.starts_with(query.folder) && path[query.folder.size()] == '/' && path.ends_with(query.address);
    }
    bool operator()(const RecordKey& key, const RecordQuery& query) const { return (*this)(query, key); }
};

Static<std::unordered_map<RecordKey, std::shared_ptr<void>, RecordHash, RecordEqual>> sharedRecords;
Static<std::set<std::string>> filesRead;

/// Relative, and with no step up. Most lookups of a frame or a load are for files that may or may not be there, so
/// the path is read as the text it is rather than taken apart into a path's components.
bool StaysInside(std::string_view path) {
    if (path.starts_with('/')) return false;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

/// `folder / path`, as a text.
std::string Joined(const std::filesystem::path& folder, std::string_view path) {
    std::string joined = folder.native();
    if (!joined.empty() && !joined.ends_with('/')) joined += '/';
    joined += path;
    return joined;
}

bool IsRegularFile(const std::string& path) {
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

std::optional<std::filesystem::path> Content::Locate(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const std::filesystem::path& folder : Application::ContentFolders()) {
        std::string file = Joined(folder, path);
        if (IsRegularFile(file)) return std::filesystem::path(std::move(file));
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
    const RecordQuery query{folder, address, type};
    if (const auto found = sharedRecords->find(query); found != sharedRecords->end()) return found->second;

    // Listed before it is read, so that assets which name each other do not load without end. What they add may
    // move the entries about, so the entry is found again by its key.
    const NewRecord record = make();
    sharedRecords->emplace(RecordKey{fmt::format("{}/{}", folder, address), type}, record.storage);
    try {
        Read(folder, address, record.field);
    } catch (...) {
        sharedRecords->erase(sharedRecords->find(query));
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
