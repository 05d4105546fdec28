#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace zarv {

/// The files under content/. Paths are relative to it and may not climb out of it. Errors are `ContentError`s.
class Content {
public:
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    static std::string ReadText(std::string_view path);
    /// The files under a folder, at any depth, sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// Reads `folder`/`address`.json strictly into a record, after settling its "extends", "with" and "params".
    static void Read(std::string_view folder, std::string_view address, Field record);
    /// The same, as JSON.
    static Json ReadJson(std::string_view folder, std::string_view address);

    /// The one shared record read from that file, loaded on first use and kept until shutdown.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view folder, std::string_view address) {
        return std::static_pointer_cast<T>(LoadShared(folder, address, typeid(T), [] {
            auto record = std::make_shared<T>();
            return NewRecord{record, FieldOf(*record)};
        }));
    }

    /// The files that have been read in this run.
    static std::vector<std::string> FilesRead();

private:
    struct NewRecord {
        std::shared_ptr<void> storage;
        Field field;
    };

    static std::shared_ptr<void> LoadShared(std::string_view folder, std::string_view address,
                                            const std::type_info& type, NewRecord (*make)());
};

}  // namespace zarv
