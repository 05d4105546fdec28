#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/local_store.h"

namespace zarv {

/// The publisher's answer to whether this player may buy: banned, and why.
class PurchaseBans {
public:
    virtual ~PurchaseBans() = default;
    virtual void Ask(std::function<void(bool banned, std::string message)> answer) = 0;
};

/// Nobody is banned on this machine.
class LocalPurchaseBans final : public PurchaseBans {
public:
    void Ask(std::function<void(bool banned, std::string message)> answer) override { answer(false, ""); }
};

/// The store for this run. Where none is installed, the local one is made on first use, with the shipped settings.
class StoreServices {
public:
    static InAppStore& Store();
    static PurchaseBans& Bans();
    /// The local store, when it is the one in use.
    static LocalStore* Local();

    static void Install(std::shared_ptr<InAppStore> store);
    static void Install(std::shared_ptr<PurchaseBans> bans);

    /// The shipped `store.json`, with the file's values laid over it when one is given. Throws `FileError` and
    /// `FormatError`.
    static LocalStoreSettings LoadSettings(const std::optional<std::filesystem::path>& file = std::nullopt);
    /// Where the local store keeps what it sold.
    static std::filesystem::path ReceiptsFile();
};

}  // namespace zarv
