/*
 * Brings a farm site to life once its factory runs, and keeps its looks and panels in step with
 * the factory's events. A start-up task waits for the factory, initialises the parts under the
 * building and then starts one of two ways to rise. The parts look for their factory among their
 * parents, subscribe to its events and draw themselves once at the start. A product row hands its
 * product down to its own parts, which listen to it directly. A level-up or a new set of
 * currencies makes the product panels throw their items away and build them again.
 */
#include "game/buildings/farmfactory/panels/farm_building.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "game/economy/wallet/currency_manager.h"

namespace zarv {

namespace {

// Local Y of the body while its look is swapped; `kRestingHeight` is where it comes back to.
constexpr float kSunkHeight = -12;
constexpr float kRestingHeight = 0.25F;
constexpr float kSinkSeconds = 1;
constexpr double kPercent = 100;

template <class T>
T* FindAbove(const Component& component) {
    return component.GetObject().FindInParents<T>();
}

}  // namespace

void FarmBuilding::Describe(Fields& fields) {
    fields("beforeOnRunningRunner", _beforeOnRunningRunner)("waitOnRunningRunner", _waitOnRunningRunner);
    fields("instantRiseRunner", _instantRiseRunner)("animatedRisingRunner", _animatedRisingRunner);
}

void FarmBuilding::Construct() {
    _initializeCts.emplace();
    Run(StartUp(_initializeCts->Token()));
}

// Also runs from `OnDestroy`, so a second call finds no source and returns. The source is
// cancelled before it is dropped, so that the waits in `StartUp` get the signal.
void FarmBuilding::Dispose() {
    if (!_initializeCts) return;
    if (!_initializeCts->IsCancelled()) _initializeCts->Cancel();
    _initializeCts.reset();
}

// Goes through two waits, each with an optional runner started before it: first until the
// factory's system is active, then until the factory itself runs. Both take the token that
// `Dispose` cancels. A building with no factory above it throws before any runner starts.
Task<> FarmBuilding::StartUp(CancellationToken token) {
    IFarmFactory* found = FindAbove<IFarmFactory>(*this);
    if (!found) throw InvalidOperationError("a farm building needs a factory above it");
    Ref<IFarmFactory> factory = *found;
    if (_beforeOnRunningRunner) _beforeOnRunningRunner->StartFromContext();
    co_await Until([factory] { return factory->OnSystemActive(); }, token);
    if (_waitOnRunningRunner) _waitOnRunningRunner->StartFromContext();
    co_await Until([factory] { return factory->OnRunning(); }, token);
    // The parts read levels and products from the factory straight away, so they are initialised
    // only after both waits. Inactive objects are searched too, so a part in a hidden panel is
    // also set up.
    for (FarmBuildingComponent* part : GetObject().FindAllInChildren<FarmBuildingComponent>(Search::IncludeInactive))
        part->Initialize();
    if (factory->DidUnlocked()) {
        if (_instantRiseRunner) _instantRiseRunner->StartFromContext();
    } else if (_animatedRisingRunner) {
        _animatedRisingRunner->StartRunningTask();
    }
}

void FarmBuildingLevelableGraphic::Describe(Fields& fields) {
    fields("graphicsBodyTransform", graphicsBodyTransform)("levelGraphics", levelGraphics);
}

// Ends by drawing the current level, as `OnLevelUp` tells only of later changes. Without a
// levelable factory there is no level to follow, so the object turns itself off and `_factory`
// stays null.
void FarmBuildingLevelableGraphic::Initialize() {
    _factory = FindAbove<IFarmFactoryLevelable>(*this);
    if (!_factory) {
        GetObject().SetActive(false);
        return;
    }
    _factory->OnLevelUp.Add(this, &FarmBuildingLevelableGraphic::UpdateLevelGraphicsSafely);
    UpdateLevelGraphicsSafely();
}

void FarmBuildingLevelableGraphic::OnDestroy() {
    if (_factory) _factory->OnLevelUp.RemoveAll(this);
}

// Changes the look while the body is down: one second to sink, the swap, one second to rise. With
// three looks, level 2 shows the last one, while level 3 returns early and leaves body and look as
// they are.
void FarmBuildingLevelableGraphic::UpdateLevelGraphicsSafely() {
    const int level = _factory->Level();
    if (level >= std::ssize(levelGraphics) || !graphicsBodyTransform) return;
    // The callback runs after the sinking, so it keeps its own copy of the list and the level of
    // this call.
    std::vector<Ref<Object>> looks = levelGraphics;
    Sequence(this)
        .Append(tween::MoveLocalY(graphicsBodyTransform, kSunkHeight, kSinkSeconds).Ease(Ease::InOutSine))
        .AppendCallback([looks, level] {
            // Every look goes off first, so the one shown before need not be remembered.
            for (const Ref<Object>& look : looks) {
                if (look) look->SetActive(false);
            }
            if (looks[level]) looks[level]->SetActive(true);
        })
        .Append(tween::MoveLocalY(graphicsBodyTransform, kRestingHeight, kSinkSeconds).Ease(Ease::InOutSine));
}

void UIFarmBuildingLevelLayout::Describe(Fields& fields) {
    fields("infoFormat", infoFormat)("maxLevelInfoFormat", maxLevelInfoFormat)("levelSprites", levelSprites);
    fields("infoText", infoText)("currentLevelImage", currentLevelImage)("nextImage", nextImage);
    fields("nextLevelImage", nextLevelImage);
}

void UIFarmBuildingLevelLayout::Initialize() {
    _factory = FindAbove<IFarmFactoryLevelable>(*this);
    if (!_factory) {
        GetObject().SetActive(false);
        return;
    }
    _factory->OnLevelUp.Add(this, &UIFarmBuildingLevelLayout::UpdateUI);
    UpdateUI();
}

void UIFarmBuildingLevelLayout::OnDestroy() {
    if (_factory) _factory->OnLevelUp.RemoveAll(this);
}

// At the highest level there is no next requirement or picture to show, so the two usual updates
// are skipped.
void UIFarmBuildingLevelLayout::UpdateUI() {
    if (_factory->IsMaxLevel()) {
        ReachedMaxLevel();
        return;
    }
    UpdateInfoText();
    UpdateLevelImagesSafely();
}

void UIFarmBuildingLevelLayout::UpdateInfoText() {
    // The numbered `{0}` becomes `{}` before fmt fills it in: the default text with a requirement
    // of 5 reads "NEXT LEVEL AT LEVEL 5". The text is a field, known only at run time, hence
    // `fmt::runtime`; a malformed format throws.
    if (infoText)
        infoText->SetText(
            fmt::format(fmt::runtime(ReplaceAll(infoFormat, "{0}", "{}")), _factory->NextRequirmentLevel()));
}

// With three sprites, level 1 shows sprites 1 and 2. Level 2 sets only the current picture, as
// there is no sprite 3, and level 3 changes nothing.
void UIFarmBuildingLevelLayout::UpdateLevelImagesSafely() {
    const int level = _factory->Level();
    if (level >= std::ssize(levelSprites)) return;
    if (currentLevelImage) currentLevelImage->SetSprite(levelSprites[level]);
    if (level + 1 < std::ssize(levelSprites) && nextLevelImage) nextLevelImage->SetSprite(levelSprites[level + 1]);
}

// The slot of the next level now shows the level reached, and the other two pictures are hidden.
// The text is set as it stands, with no placeholder filled in.
void UIFarmBuildingLevelLayout::ReachedMaxLevel() {
    if (currentLevelImage) currentLevelImage->GetObject().SetActive(false);
    if (nextImage) nextImage->GetObject().SetActive(false);
    // The number of levels comes from remote data, and may outrun the pictures.
    const int level = _factory->Level();
    if (nextLevelImage && level < std::ssize(levelSprites)) nextLevelImage->SetSprite(levelSprites[level]);
    if (infoText) infoText->SetText(maxLevelInfoFormat);
}

void UIFarmBuildingCurrencyLayout::Describe(Fields& fields) {
    fields("prefab", prefab)("currencyContainer", currencyContainer)("button", button);
}

// Handlers come first, then the rows, then the button's state, which depends on what the products
// hold by now.
void UIFarmBuildingCurrencyLayout::Initialize() {
    _factory = FindAbove<IFarmFactory>(*this);
    _factoryLevelable = FindAbove<IFarmFactoryLevelable>(*this);
    Subscribe();
    CreateCurrencies();
    CheckHasProduct();
}

void UIFarmBuildingCurrencyLayout::Subscribe() {
    if (_factory) _factory->OnCurrencyCreated.Add(this, &UIFarmBuildingCurrencyLayout::ClearAndCreateCurrencyUIItems);
    if (_factoryLevelable) {
        _factoryLevelable->OnLevelUp.Add(this, &UIFarmBuildingCurrencyLayout::ClearAndCreateCurrencyUIItems);
    }
    if (button) button->OnClick.Add(this, &UIFarmBuildingCurrencyLayout::OnCollectAll);
}

void UIFarmBuildingCurrencyLayout::Unsubscribe() {
    if (_factory) _factory->OnCurrencyCreated.RemoveAll(this);
    if (_factoryLevelable) _factoryLevelable->OnLevelUp.RemoveAll(this);
    if (button) button->OnClick.RemoveAll(this);
    // `subscribed` lists the products that were given handlers, so these are removed even if the
    // factory's own list has changed since.
    for (const Ref<DefaultFarmCurrency>& product : subscribed) {
        if (!product) continue;
        product->OnGained.RemoveAll(this);
        product->OnCollected.RemoveAll(this);
    }
    subscribed.clear();
}

// Adds a row for each product and listens to it, so that any gain or collection checks the
// collect-all button again. It only appends: a rebuild has to clear the old rows and handlers
// first.
void UIFarmBuildingCurrencyLayout::CreateCurrencies() {
    if (!_factory || prefab.Address().empty()) return;
    for (const Ref<DefaultFarmCurrency>& product : _factory->Currencies()) {
        if (!product) continue;
        auto& row = Instantiate(prefab, *currencyContainer).Require<UIFarmCurrency>();
        row.Initialize(*product);
        _farmCurrencies.emplace_back(row);
        product->OnGained.Add(this, &UIFarmBuildingCurrencyLayout::CheckHasProduct);
        product->OnCollected.Add(this, &UIFarmBuildingCurrencyLayout::CheckHasProduct);
        subscribed.push_back(product);
    }
    // Collect-all appears from two products on; with a single one it is hidden.
    if (button) button->GetObject().SetActive(_factory->Currencies().size() > 1);
}

// One product with something to collect is enough to enable the button; an empty list disables it.
void UIFarmBuildingCurrencyLayout::CheckHasProduct() {
    if (!button || !_factory) return;
    button->SetInteractable(std::ranges::any_of(_factory->Currencies(), [](const Ref<DefaultFarmCurrency>& product) {
        return product && product->HasProduct();
    }));
}

void UIFarmBuildingCurrencyLayout::OnCollectAll() {
    for (const Ref<DefaultFarmCurrency>& product : _factory->Currencies()) {
        if (product && product->HasProduct()) product->Collect();
    }
}

// `Unsubscribe` must come before the two calls that add handlers, or each rebuild would add them
// to the same events once more. It also empties `subscribed`, which `CreateCurrencies` fills
// again.
void UIFarmBuildingCurrencyLayout::ClearAndCreateCurrencyUIItems() {
    for (const Ref<UIFarmCurrency>& row : _farmCurrencies) {
        if (row) Destroy(row->GetObject());
    }
    _farmCurrencies.clear();
    Unsubscribe();
    Subscribe();
    CreateCurrencies();
    CheckHasProduct();
}

void UIFarmBuildingCurrencyAmountsLayout::Describe(Fields& fields) {
    fields("prefab", prefab);
}

void UIFarmBuildingCurrencyAmountsLayout::Initialize() {
    _factory = FindAbove<IFarmFactory>(*this);
    _factoryLevelable = FindAbove<IFarmFactoryLevelable>(*this);
    if (_factory) {
        _factory->OnCurrencyCreated.Add(this, &UIFarmBuildingCurrencyAmountsLayout::ClearAndCreateCurrencyUIItems);
    }
    if (_factoryLevelable) {
        _factoryLevelable->OnLevelUp.Add(this, &UIFarmBuildingCurrencyAmountsLayout::ClearAndCreateCurrencyUIItems);
    }
    CreateCurrencyUIItems();
}

void UIFarmBuildingCurrencyAmountsLayout::OnDestroy() {
    if (_factory) _factory->OnCurrencyCreated.RemoveAll(this);
    if (_factoryLevelable) _factoryLevelable->OnLevelUp.RemoveAll(this);
}

void UIFarmBuildingCurrencyAmountsLayout::CreateCurrencyUIItems() {
    if (!prefab || !_factory) return;
    // The prefab is an object that is switched on while it is copied and hidden again after the
    // loop, so that only the copies show.
    prefab->GetObject().SetActive(true);
    for (const Ref<DefaultFarmCurrency>& product : _factory->Currencies()) {
        // Energy goes to the store, and has no amount in the wallet to show.
        if (!product || product->Remote.type == CurrencyType::energy_cargocapacity) continue;
        auto& chip = Instantiate(*prefab, *this);
        chip.LoadData(product->Remote.type);
        _uiItems.emplace_back(chip);
    }
    prefab->GetObject().SetActive(false);
}

void UIFarmBuildingCurrencyAmountsLayout::ClearAndCreateCurrencyUIItems() {
    for (const Ref<BMarketUpgradeCurrencyUIItem>& chip : _uiItems) {
        if (chip) Destroy(chip->GetObject());
    }
    _uiItems.clear();
    CreateCurrencyUIItems();
}

void UIFarmCurrency::Initialize(DefaultFarmCurrency& product) {
    for (UIFarmCurrencyComponent* part :
         GetObject().FindAllInChildren<UIFarmCurrencyComponent>(Search::IncludeInactive))
        part->Initialize(product);
}

// Can be called again to show another product: `Unsubscribe` still sees the old one, so it must
// run before `product` changes. On the first call `product` is empty.
void UIFarmCurrencyComponent::Initialize(DefaultFarmCurrency& shown) {
    Unsubscribe();
    product = shown;
    Subscribe();
}

void UIFarmCurrencyCollectButton::Initialize(DefaultFarmCurrency& shown) {
    UIFarmCurrencyComponent::Initialize(shown);
    CheckForButtonIntractable();
}

void UIFarmCurrencyCollectButton::Subscribe() {
    if (!product) return;
    if (button) button->OnClick.Add(this, &UIFarmCurrencyCollectButton::OnCollect);
    product->OnGained.Add(this, &UIFarmCurrencyCollectButton::CheckForButtonIntractable);
    product->OnCollected.Add(this, &UIFarmCurrencyCollectButton::CheckForButtonIntractable);
}

void UIFarmCurrencyCollectButton::Unsubscribe() {
    if (button) button->OnClick.RemoveAll(this);
    if (!product) return;
    product->OnGained.RemoveAll(this);
    product->OnCollected.RemoveAll(this);
}

void UIFarmCurrencyCollectButton::OnCollect() {
    if (product) product->Collect();
}

// Runs at the start and after each gain or collection, so the button can be pressed only while
// something waits.
void UIFarmCurrencyCollectButton::CheckForButtonIntractable() {
    if (button && product) button->SetInteractable(product->HasProduct());
}

void UIFarmCurrencyProduct::Initialize(DefaultFarmCurrency& shown) {
    UIFarmCurrencyComponent::Initialize(shown);
    if (_currencyImage) _currencyImage->SetSprite(CurrencyManager::GetIconByType(shown.Remote.type));
    UpdateProductAmount();
}

void UIFarmCurrencyProduct::Subscribe() {
    if (!product) return;
    product->OnGained.Add(this, &UIFarmCurrencyProduct::UpdateProductAmount);
    product->OnCollected.Add(this, &UIFarmCurrencyProduct::UpdateProductAmount);
}

void UIFarmCurrencyProduct::Unsubscribe() {
    if (!product) return;
    product->OnGained.RemoveAll(this);
    product->OnCollected.RemoveAll(this);
}

void UIFarmCurrencyProduct::UpdateProductAmount() {
    if (!amountText || !product) return;
    // The casts drop the fraction: 7.9 out of 20 shows as "7 / 20", so a unit counts only when it
    // is whole.
    amountText->SetText(fmt::format("{} / {}", static_cast<long long>(product->RData->currentProduction),
                                    static_cast<long long>(product->Remote.maximumProduction)));
}

// The base call sets `product`, which the update below reads. The first drawing is done here,
// without waiting for the generator's next event.
void UIFarmCurrencyProductTimer::Initialize(DefaultFarmCurrency& shown) {
    UIFarmCurrencyComponent::Initialize(shown);
    const Generator& generator = shown.GetGenerator();
    OnGeneratorTimeRemainingUpdated(shown.IsFull() ? generator.GenerationInterval() : generator.TimeRemaining());
}

void UIFarmCurrencyProductTimer::Subscribe() {
    if (!product) return;
    product->OnCollected.Add(this, &UIFarmCurrencyProductTimer::UpdateProductAmount);
    product->GetGenerator().OnTimeRemainingUpdated.Add(this,
                                                       &UIFarmCurrencyProductTimer::OnGeneratorTimeRemainingUpdated);
}

void UIFarmCurrencyProductTimer::Unsubscribe() {
    if (!product) return;
    product->OnCollected.RemoveAll(this);
    product->GetGenerator().OnTimeRemainingUpdated.RemoveAll(this);
}

// Whole percentages go without decimals and others get three: 0.5 gives "%50" and 0.125 gives
// "%12.500".
std::string UIFarmCurrencyProductTimer::ProgressText(float progress) {
    const double percent = static_cast<double>(progress) * kPercent;
    return percent == std::floor(percent) ? fmt::format("%{:.0f}", percent) : fmt::format("%{:.3f}", percent);
}

// Turns the time left into the part done: 15 seconds left of 60 gives 1 - 0.25, so "%75" and a
// fill of 0.75. The clamp keeps the result within 0 and 1, and an interval of 0 or less counts as
// no progress instead of being divided by.
void UIFarmCurrencyProductTimer::OnGeneratorTimeRemainingUpdated(double seconds) {
    const double interval = product->GetGenerator().GenerationInterval();
    float progress = interval > 0 ? std::clamp(1 - static_cast<float>(seconds / interval), 0.0F, 1.0F) : 0;
    // A full product shows as complete whatever time was passed in.
    if (product->IsFull()) progress = 1;
    if (_remainingTimeText) _remainingTimeText->SetText(ProgressText(progress));
    if (_fillImage) _fillImage->SetFillAmount(progress);
}

// After a collection with no time left on the generator, a whole interval is passed in, which
// draws the bar at 0 unless the product is still full. While time remains, the display is left to
// the generator's own updates.
void UIFarmCurrencyProductTimer::UpdateProductAmount() {
    if (product->GetGenerator().TimeRemaining() <= 0)
        OnGeneratorTimeRemainingUpdated(product->GetGenerator().GenerationInterval());
}

}  // namespace zarv
