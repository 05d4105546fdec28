#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/tracked.h"

namespace zarv {

/// What the storage service keeps: one record, written as JSON with enumerations as numbers.
class IStorage {
public:
    virtual ~IStorage() = default;

    virtual void Describe(Fields& fields) = 0;
    /// Returns to the state of a first start.
    virtual void Construct() = 0;
};

/// The publisher's storage: the saved game, and small named files beside it.
class StorageService : public Tracked {
public:
    /// The installed service; the local one unless another was installed.
    static StorageService& Get();
    static void Install(std::unique_ptr<StorageService> service);

    /// Fills the root from the last save, once per run, and from then on saves it at a fixed interval.
    /// The root must outlive the service. A damaged save never fails the load.
    virtual void Load(IStorage& root, bool autoClaim) = 0;
    /// Whether the root is now on the device. A failure is logged, and the next save tries again.
    virtual bool Save() = 0;

    // A name is a plain file name. What stands under it and is no readable file (a folder, a pipe, a device, a looping
    // link, a file too large) counts as none and is moved aside as NAME.unreadable.
    virtual bool FileExists(std::string_view name) = 0;
    /// Empty when there is no such file.
    virtual std::string ReadText(std::string_view name) = 0;
    /// Throws FileError when the device refuses; a caller tells of that with files::ReportFailedSave.
    virtual void WriteText(std::string_view name, std::string_view text) = 0;
    virtual void DeleteFile(std::string_view name) = 0;
    std::int64_t ReadLong(std::string_view name, std::int64_t fallback);
};

}  // namespace zarv
