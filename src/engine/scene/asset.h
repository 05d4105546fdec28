#pragma once

#include "engine/scene/content.h"

namespace zarv {

namespace detail {
/// The address that the JSON gives, empty for null; nothing when it spells the record out in place.
std::optional<std::string> AssetAddress(const Json& json);
void ReadInlineAsset(const Json& json, Field record);
void WriteAssetAddress(const std::string& address, Json& json);
}  // namespace detail

/// A configuration asset: a record with a `Describe`, shared by all who name its address. As a field, content gives
/// the address of a file under content/config/, or the record itself. A record that lives in another folder says so
/// with `static constexpr std::string_view kFolder`.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::shared_ptr<T> record) : record(std::move(record)) {}

    static Asset Load(std::string_view address) {
        Asset asset(Content::Load<T>(Folder(), address));
        asset.address = address;
        return asset;
    }

    static bool Exists(std::string_view address) {
        return Content::Locate(fmt::format("{}/{}.json", Folder(), address)).has_value();
    }

    const std::string& Address() const { return address; }
    const std::shared_ptr<T>& Shared() const { return record; }
    T* Get() const { return record.get(); }
    explicit operator bool() const { return record != nullptr; }
    bool operator==(const Asset& other) const { return record == other.record; }

    T& operator*() const {
        if (!record) throw InvalidOperationError("an unset asset was used");
        return *record;
    }
    T* operator->() const { return &**this; }

    void ReadJson(const Json& json) {
        if (const std::optional<std::string> named = detail::AssetAddress(json)) {
            *this = named->empty() ? Asset() : Load(*named);
        } else {
            *this = Asset(std::make_shared<T>());
            detail::ReadInlineAsset(json, FieldOf(*record));
        }
    }
    void WriteJson(Json& json) const { detail::WriteAssetAddress(address, json); }

private:
    static constexpr std::string_view Folder() {
        if constexpr (requires { T::kFolder; }) {
            return T::kFolder;
        } else {
            return "config";
        }
    }

    std::shared_ptr<T> record;
    std::string address;
};

}  // namespace zarv
