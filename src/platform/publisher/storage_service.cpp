/*
 * Owns the single storage service, making the local one in the data folder when Get finds none.
 */
#include "platform/publisher/storage_service.h"

#include "engine/core/numbers.h"
#include "engine/core/static.h"
#include "engine/scene/application.h"
#include "platform/publisher/local_storage_service.h"

namespace zarv {
namespace {

Static<std::unique_ptr<StorageService>> installed;

}  // namespace

StorageService& StorageService::Get() {
    if (!*installed) Install(std::make_unique<LocalStorageService>(Application::DataFolder()));
    return **installed;
}

// The service held before is destroyed here, so references from an earlier Get end with it.
void StorageService::Install(std::unique_ptr<StorageService> service) {
    *installed = std::move(service);
}

std::int64_t StorageService::ReadLong(std::string_view name, std::int64_t fallback) {
    return ParseLong(ReadText(name)).value_or(fallback);
}

}  // namespace zarv
