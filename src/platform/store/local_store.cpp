/*
 * Sells the game's products on this machine without charging, and keeps a book of receipts on disk
 * as the record of what is owned. Start reads the book, builds the product list from definitions
 * and settings, and then reports purchases left open. A request claims `selling`, takes its answer
 * from the settings or the sheet, and on approval becomes a receipt that is saved before the
 * listener hears of it. The listener either finishes it at once or confirms it later. Waits run as
 * detached tasks, so the code after one checks the listener again before calling it.
 */
#include "platform/store/local_store.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "engine/async/wait.h"
#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace zarv {

namespace {

constexpr std::string_view kPlaceholderPrice = "$0.01";
constexpr int kDefaultSubscriptionDays = 7;
constexpr std::string_view kWriter = "the store's receipts";

/// The words after the last dot of a store identifier: the product's own name.
std::string_view ShortName(std::string_view id) {
    const std::size_t dot = id.rfind('.');
    // An identifier without a dot is its own short name: "shop.gems" gives "gems", and "gems"
    // stays "gems".
    return dot == std::string_view::npos ? id : id.substr(dot + 1);
}

std::string TitleOf(std::string_view id) {
    std::string title(ShortName(id));
    // An identifier that ends in a dot leaves an empty name, hence the check. The cast is needed
    // because std::toupper is undefined for negative char values.
    if (!title.empty()) title[0] = char(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}

/// The format with its "{}" replaced by the amount in two decimals.
std::string PriceText(std::string_view format, double price) {
    std::string text(format);
    const std::size_t slot = text.find("{}");
    // A format without a slot gets the amount at its end: "EUR " with 2.5 gives "EUR 2.50", where
    // "${}" gives "$2.50".
    if (slot == std::string::npos) return text + FormatNumber(price, "F2");
    return text.replace(slot, 2, FormatNumber(price, "F2"));
}

/// Drawn from the system rather than the game's generator, which a test or a replay seeds, so that two books never
/// share one.
std::string NewSeries() {
    std::random_device device;
    // One draw gives 32 bits, so two are joined into 64 and printed at a fixed width of 16 hex
    // digits.
    const std::uint64_t bits = (std::uint64_t{device()} << 32) | device();
    return fmt::format("{:016x}", bits);
}

}  // namespace

void LocalStoreSettings::Describe(Fields& fields) {
    fields("currency", currency)("priceFormat", priceFormat)("prices", prices)("titles", titles)(
        "subscriptionDays", subscriptionDays)("answer", answer)("restore", restore)(
        "initializeSeconds", initializeSeconds)("answerSeconds", answerSeconds)("deferSeconds", deferSeconds);
}

void LocalStore::Receipt::Describe(Fields& fields) {
    fields("transaction", transaction)("product", product)("state", state)("expires", expires);
}

void LocalStore::Book::Describe(Fields& fields) {
    fields("series", series)("nextTransaction", nextTransaction)("receipts", receipts);
}

LocalStore::LocalStore(LocalStoreSettings settings, std::filesystem::path receipts)
    : settings(std::move(settings)), receiptsFile(std::move(receipts)) {}

LocalStore::~LocalStore() = default;

void LocalStore::SetSheet(PurchaseSheet* newSheet) {
    sheet = newSheet;
}

void LocalStore::ClearSheet(const PurchaseSheet* oldSheet) {
    // Only the sheet in use is cleared, so an old sheet that goes away late cannot remove its
    // successor.
    if (sheet == oldSheet) sheet = nullptr;
}

void LocalStore::Initialize(std::vector<StoreProductDefinition> newProducts, StoreListener& newListener) {
    definitions = std::move(newProducts);
    listener = &newListener;
    Start().Forget();
}

void LocalStore::Detach(const StoreListener& oldListener) {
    // Purchases under way go on without a listener: an approved one is still saved, and its
    // receipt stays Pending for a later start to report.
    if (listener == &oldListener) listener = nullptr;
}

const StoreProduct* LocalStore::WithId(std::string_view id) const {
    const auto found = std::ranges::find(
        products, id, [](const StoreProduct& product) { return std::string_view(product.definition.id); });
    // The pointer leads into `products`, so it holds only until Start builds that list again.
    return found == products.end() ? nullptr : &*found;
}

StoreProduct* LocalStore::Find(std::string_view id) {
    return const_cast<StoreProduct*>(std::as_const(*this).WithId(id));
}

Task<> LocalStore::Start() {
    co_await Delay(settings.initializeSeconds, Clock::Real);
    // The listener may have been detached during the wait; then nothing is read or built.
    if (!listener) co_return;
    if (settings.answer == LocalStoreAnswer::Unavailable) {
        listener->OnInitializeFailed(StoreInitializationFailure::PurchasingUnavailable, "The store is switched off");
        co_return;
    }
    ReadBook();
    products.clear();
    for (const StoreProductDefinition& definition : definitions) {
        StoreProduct& product = products.emplace_back();
        product.definition = definition;
        const auto title = settings.titles.find(definition.id);
        product.metadata.localizedTitle = title == settings.titles.end() ? TitleOf(definition.id) : title->second;
        const auto price = settings.prices.find(definition.id);
        if (price == settings.prices.end()) {
            // The placeholder is fixed in dollars and ignores the configured currency and format,
            // so this number and the text in kPlaceholderPrice have to change together.
            product.metadata.localizedPrice = 0.01;
            product.metadata.localizedPriceString = kPlaceholderPrice;
            product.metadata.isoCurrencyCode = "USD";
        } else {
            product.metadata.localizedPrice = price->second;
            product.metadata.localizedPriceString = PriceText(settings.priceFormat, price->second);
            product.metadata.isoCurrencyCode = settings.currency;
        }
    }
    // Ownership and the flag are settled before OnInitialized, so the listener can already read
    // the products and start a purchase from inside that call.
    RefreshOwnership();
    initialized = true;
    listener->OnInitialized();
    // What was paid for but never confirmed, because the game was killed or the payment came while it was away.
    std::vector<Receipt> open;
    // The open receipts are copied out because Report can lead to Finish, which erases consumables
    // from the book and would invalidate a loop over it.
    std::ranges::copy_if(book.receipts, std::back_inserter(open),
                         [](const Receipt& receipt) { return receipt.state == ReceiptState::Pending; });
    for (const Receipt& receipt : open) Report(receipt);
}

void LocalStore::InitiatePurchase(std::string_view id) {
    StoreProduct* product = Find(id);
    if (!initialized || !product) {
        StoreProduct unknown;
        unknown.definition.id = std::string(id);
        if (listener) listener->OnPurchaseFailed(unknown, PurchaseFailureReason::ProductUnavailable, "");
        return;
    }
    // One purchase runs at a time: a request for a second product while the first waits for its
    // answer fails at once, and the first goes on undisturbed.
    if (selling) {
        Fail(product->definition.id, PurchaseFailureReason::ExistingPurchasePending, "");
        return;
    }
    selling = product->definition.id;
    if (settings.answer != LocalStoreAnswer::Ask) {
        Answer(*selling, settings.answer).Forget();
        return;
    }
    if (!sheet) {
        // `selling` is emptied before the listener is told, so that a new request made from inside
        // OnPurchaseFailed is not refused as already pending.
        Fail(*std::exchange(selling, std::nullopt), PurchaseFailureReason::PurchasingUnavailable,
             "The store cannot show its sheet");
        return;
    }
    sheet->Ask(*product, WhileAlive(this, [this, id = *selling](bool buy) {
        Answer(id, buy ? LocalStoreAnswer::Buy : LocalStoreAnswer::Cancel).Forget();
    }));
}

// The id is taken by value because the task outlives its caller, and because the caller may pass
// `*selling`, which is reset below. A choice made on the sheet passes through this wait too.
Task<> LocalStore::Answer(std::string id, LocalStoreAnswer answer) {
    co_await Delay(settings.answerSeconds, Clock::Real);
    // Freed before the outcome is reported, so the listener can buy again from its callback, and a
    // deferred payment does not block other purchases while it waits.
    selling.reset();
    switch (answer) {
        case LocalStoreAnswer::Buy:
        case LocalStoreAnswer::Ask: Approve(id); break;
        case LocalStoreAnswer::Cancel: Fail(id, PurchaseFailureReason::UserCancelled, ""); break;
        case LocalStoreAnswer::Fail:
        case LocalStoreAnswer::Unavailable:
            Fail(id, PurchaseFailureReason::PaymentDeclined, "The card was declined");
            break;
        case LocalStoreAnswer::Defer:
            if (StoreProduct* product = Find(id); product && listener) listener->OnDeferredPurchase(*product);
            // The receipt is made only when this second wait ends, by the same path as an
            // immediate purchase.
            LetThrough(id).Forget();
            break;
    }
}

Task<> LocalStore::LetThrough(std::string id) {
    co_await Delay(settings.deferSeconds, Clock::Real);
    Approve(id);
}

void LocalStore::Approve(const std::string& id) {
    Receipt receipt{.transaction = NextTransaction(), .product = id};
    const StoreProduct* product = Find(id);
    if (product && product->definition.kind == StoreProductKind::Subscription) {
        const auto days = settings.subscriptionDays.find(id);
        const int length = days == settings.subscriptionDays.end() ? kDefaultSubscriptionDays : days->second;
        // Time counts from now, not from the end of an earlier receipt. With the default 7 days,
        // purchases on the 1st and the 4th end on the 8th and the 11th, and the product is held
        // until the 11th.
        receipt.expires = DateTime::Now().AddDays(length).ToString();
    }
    book.receipts.push_back(receipt);
    // The receipt reaches the disk before the game hears of the purchase, so that a kill cannot lose it.
    WriteBook();
    RefreshOwnership();
    Report(receipt);
}

void LocalStore::Report(const Receipt& receipt) {
    StoreProduct* product = Find(receipt.product);
    // A receipt whose product is not registered in this run, or that has no listener to hear it,
    // stays Pending in the book.
    if (!product || !listener) return;
    product->transactionId = receipt.transaction;
    if (listener->ProcessPurchase(*product) == PurchaseProcessingResult::Complete) Finish(receipt.transaction);
}

void LocalStore::ConfirmPendingPurchase(std::string_view id) {
    // Receipts stand in order of purchase, so the oldest open one is confirmed first; two open
    // purchases of one product need two calls. With none open, nothing happens.
    const auto open = std::ranges::find_if(book.receipts, [&](const Receipt& receipt) {
        return receipt.product == id && receipt.state == ReceiptState::Pending;
    });
    if (open != book.receipts.end()) Finish(open->transaction);
}

void LocalStore::Finish(const std::string& transaction) {
    const auto found = std::ranges::find(book.receipts, transaction, &Receipt::transaction);
    // A listener may confirm inside ProcessPurchase and still answer Complete; the second call
    // then finds a consumable's receipt gone and stops here.
    if (found == book.receipts.end()) return;
    const StoreProduct* product = Find(found->product);
    if (product && product->definition.kind == StoreProductKind::Consumable) {
        // A used-up product leaves no receipt, so it no longer counts as held. `transaction` may
        // refer into the erased receipt, so it must not be read after this.
        book.receipts.erase(found);
    } else {
        found->state = ReceiptState::Finished;
    }
    WriteBook();
    RefreshOwnership();
}

void LocalStore::Fail(const std::string& id, PurchaseFailureReason reason, std::string_view message) {
    if (!listener) return;
    StoreProduct unknown;
    unknown.definition.id = id;
    const StoreProduct* product = Find(id);
    listener->OnPurchaseFailed(product ? *product : unknown, reason, message);
}

bool LocalStore::RestoreTransactions(std::function<void(bool success, std::string message)> done) {
    // A desktop has no account to restore from: what was bought here is still held in the receipts.
    if (settings.restore == LocalStoreRestore::Unsupported) return false;
    AnswerRestore(std::move(done)).Forget();
    return true;
}

Task<> LocalStore::AnswerRestore(std::function<void(bool success, std::string message)> done) {
    co_await Delay(settings.answerSeconds, Clock::Real);
    // Brings `hasReceipt` up to date before `done` runs, so the callback reads current ownership.
    // No purchase is reported again through the listener.
    RefreshOwnership();
    if (settings.restore == LocalStoreRestore::Succeed) {
        done(true, "");
    } else {
        done(false, "The account could not be reached");
    }
}

// Works out `hasReceipt` afresh from the book. The flag is a snapshot taken at start, purchase,
// finish and restore, so a subscription's end shows at the next of these.
void LocalStore::RefreshOwnership() {
    const DateTime now = DateTime::Now();
    for (StoreProduct& product : products) {
        product.hasReceipt = std::ranges::any_of(book.receipts, [&](const Receipt& receipt) {
            if (receipt.product != product.definition.id) return false;
            // An unconfirmed purchase counts as held even when its subscription time has passed.
            if (receipt.state == ReceiptState::Pending) return true;
            if (product.definition.kind != StoreProductKind::Subscription) return true;
            const std::optional<DateTime> expires = DateTime::TryParse(receipt.expires);
            // An end date that cannot be parsed counts as run out, and so does the exact moment of
            // the end.
            return expires && now < *expires;
        });
    }
}

std::string LocalStore::NextTransaction() {
    // The raised counter is saved together with the receipt that Approve adds, so numbering goes
    // on after a restart: after `local-SERIES-3` the book holds 4.
    const int number = book.nextTransaction++;
    return book.series.empty() ? fmt::format("local-{}", number) : fmt::format("local-{}-{}", book.series, number);
}

void LocalStore::ReadBook() {
    book = {.series = NewSeries()};
    try {
        const std::optional<std::string> text = files::Read(receiptsFile);
        if (!text) return;
        // The new series is dropped before the file is read in, so a book saved without one keeps
        // its old form of ids.
        book = {};
        if (!files::MatchesChecksum(receiptsFile, *text)) throw FormatError("its checksum does not match");
        FillFromJson(*text, book);
    } catch (const std::exception& error) {
        Log::Error("The store's receipts in {} cannot be read, so they are set aside: {}", receiptsFile.string(),
                   error.what());
        // Filling may have stopped halfway, so whatever was read is thrown away, not mixed with a
        // new book.
        book = {.series = NewSeries()};
        try {
            files::MoveAside(receiptsFile);
        } catch (const FileError& stuck) {
            // The next purchase writes a fresh file in its place, and the damaged one is lost with it.
            Log::Warning("The damaged receipts could not be moved aside: {}", stuck.what());
        }
    }
}

// A failed write is reported but not thrown: the sale goes on from memory, and the next write that
// succeeds saves the whole book.
void LocalStore::WriteBook() {
    try {
        files::WriteDurably(receiptsFile, ToJson(book));
        files::ReportSave(kWriter);
    } catch (const FileError& error) {
        files::ReportFailedSave(error, kWriter);
    }
}

}  // namespace zarv
