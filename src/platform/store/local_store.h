#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/tracked.h"
#include "platform/store/in_app_store.h"

namespace zarv {

class Fields;

/// What the local store does when the game asks it to sell: show its sheet and let the player choose, or answer
/// the same way every time.
ZARV_ENUM(LocalStoreAnswer, Ask, Buy, Cancel, Fail, Defer, Unavailable);

/// How the local store answers a request to give back the account's purchases: as a desktop, which has no way to,
/// or as a phone's store, which answers with success or with failure.
ZARV_ENUM(LocalStoreRestore, Unsupported, Succeed, Fail);

/// The local store's settings: `store.json` in the content, then the file that `--store` names.
struct LocalStoreSettings {
    /// The currency its prices are in, and how a price is written: "{}" stands for the amount.
    std::string currency = "USD";
    std::string priceFormat = "${}";
    /// Prices by store identifier. A product without one is offered at the placeholder "$0.01".
    std::map<std::string, double> prices;
    /// What the store calls each product; one without a title is called by the last word of its identifier.
    std::map<std::string, std::string> titles;
    /// Days a subscription runs, by store identifier; 7 when not given.
    std::map<std::string, int> subscriptionDays;
    LocalStoreAnswer answer = LocalStoreAnswer::Ask;
    LocalStoreRestore restore = LocalStoreRestore::Unsupported;
    /// Seconds of real time until the store has started, answers a purchase it does not ask about or a restore, and
    /// lets a deferred payment through.
    double initializeSeconds = 0.3;
    double answerSeconds = 0.4;
    double deferSeconds = 20;

    void Describe(Fields& fields);
};

/// Shows the local store's confirmation sheet over the game.
class PurchaseSheet {
public:
    /// Calls `answer` once, with true when the player chose to buy.
    virtual void Ask(const StoreProduct& product, std::function<void(bool buy)> answer) = 0;

protected:
    ~PurchaseSheet() = default;
};

/// A store on this machine that charges nothing. It keeps its receipts in `store-receipts.json` in the data folder,
/// written as durably as the saves, before the game hears of a purchase: one that the game had not confirmed when
/// it was killed is reported again at the next start. Subscriptions run on the game's calendar.
class LocalStore final : public InAppStore, public Tracked {
public:
    LocalStore(LocalStoreSettings settings, std::filesystem::path receipts);
    ~LocalStore() override;

    /// The sheet asked when the answer is Ask; without one such a purchase fails as unavailable.
    void SetSheet(PurchaseSheet* sheet);
    void ClearSheet(const PurchaseSheet* sheet);
    const LocalStoreSettings& Settings() const { return settings; }

    void Initialize(std::vector<StoreProductDefinition> products, StoreListener& listener) override;
    void Detach(const StoreListener& listener) override;
    const std::vector<StoreProduct>& Products() const override { return products; }
    const StoreProduct* WithId(std::string_view id) const override;
    void InitiatePurchase(std::string_view id) override;
    void ConfirmPendingPurchase(std::string_view id) override;
    bool RestoreTransactions(std::function<void(bool success, std::string message)> done) override;

private:
    ZARV_NESTED_ENUM(ReceiptState, Pending, Finished);

    struct Receipt {
        std::string transaction;
        std::string product;
        ReceiptState state = ReceiptState::Pending;
        /// When a subscription's paid time ends, on the game's calendar.
        std::string expires;

        void Describe(Fields& fields);
    };

    /// Transaction ids are `local-SERIES-N`, numbered from 1 in each series. A book begun afresh, because there was
    /// none or it was damaged, starts a new random series, so that no id can come again, whatever became of the book:
    /// the game takes an id that it has seen for goods it gave. A book written before series has none, and its ids
    /// go on as `local-N`.
    struct Book {
        std::string series;
        int nextTransaction = 1;
        std::vector<Receipt> receipts;

        void Describe(Fields& fields);
    };

    Task<> Start();
    Task<> Answer(std::string id, LocalStoreAnswer answer);
    Task<> LetThrough(std::string id);
    Task<> AnswerRestore(std::function<void(bool success, std::string message)> done);
    void Approve(const std::string& id);
    void Report(const Receipt& receipt);
    void Finish(const std::string& transaction);
    void Fail(const std::string& id, PurchaseFailureReason reason, std::string_view message);
    void ReadBook();
    std::string NextTransaction();
    void WriteBook();
    void RefreshOwnership();
    StoreProduct* Find(std::string_view id);

    LocalStoreSettings settings;
    std::filesystem::path receiptsFile;
    Book book;
    std::vector<StoreProductDefinition> definitions;
    std::vector<StoreProduct> products;
    StoreListener* listener = nullptr;
    PurchaseSheet* sheet = nullptr;
    bool initialized = false;
    /// The product whose purchase is between the request and the store's answer.
    std::optional<std::string> selling;
};

}  // namespace zarv
