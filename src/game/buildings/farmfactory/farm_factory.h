#pragma once

#include "engine/scene/template.h"
#include "game/app/bridges/condition_handler.h"
#include "game/buildings/farmfactory/farm_currency.h"
#include "game/persistence/repositories/r_data_farm_factory.h"
#include "game/persistence/repositories/r_data_iap.h"

namespace zarv {

class WaitUntilLevelUpHUDClosed;

/// A factory's products, in creation order.
template <class TCurrency>
class IFarmCurrencies {
public:
    virtual const std::vector<Ref<TCurrency>>& Currencies() const = 0;

protected:
    virtual ~IFarmCurrencies() = default;
};

/// What the building and its panels see of a factory.
class IFarmFactory : public IFarmCurrencies<DefaultFarmCurrency> {
public:
    /// The factory ran, and was saved, in an earlier run of the game.
    virtual bool DidUnlocked() const = 0;
    virtual bool OnRunning() const = 0;
    /// Remote and saved data are in place, whether or not the factory is unlocked.
    virtual bool OnSystemActive() const = 0;
    /// Raised after each creation pass of a plain factory.
    Event<> OnCurrencyCreated;

protected:
    virtual ~IFarmFactory() = default;
};

/// A factory that takes its next level by itself as the player's level rises.
class IFarmFactoryLevelable {
public:
    virtual bool IsMaxLevel() const = 0;
    /// From 0.
    virtual int Level() const = 0;
    virtual int NextRequirmentLevel() const = 0;

    Event<> OnLevelUp;

protected:
    virtual ~IFarmFactoryLevelable() = default;
};

/// A building that makes currencies by itself, also while the game is closed. It wakes once the world is loaded, its
/// remote record says it is active and its conditions are met; then it creates one product from its template for each
/// currency that it makes.
class FarmFactory : public RBehaviour, public IFarmFactory {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataFarmFactory& rDataFarmFactory, RDataIAP& rDataIAP);
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { SaveRData(); }

    bool DidUnlocked() const override;
    bool OnRunning() const override { return onRunning; }
    bool OnSystemActive() const override { return onSystemActive; }
    const std::vector<Ref<DefaultFarmCurrency>>& Currencies() const override { return currencies; }

    virtual FarmFactoryType Type() const = 0;
    /// Writes every product into the saved record, matched by currency.
    void SaveRData();

    std::shared_ptr<FarmFactoryRData> RData = std::make_shared<FarmFactoryRData>(FarmFactoryType::Null);

protected:
    virtual bool LoadRemote() = 0;
    virtual bool CreateProducts() = 0;
    virtual void Economy_OnCurrencyIncreased(CurrencyType) {}
    virtual void Dispose() {}

    bool LoadRData();
    /// Makes one product under the factory; false when its start fails.
    bool CreateProduct(const FarmCurrencyRemote& remote, std::shared_ptr<FarmCurrencyRData> record);
    bool Hard_IsThisCurrencyOpened(CurrencyType type) const;
    /// The saved entry of that currency, or a new one that is not stored.
    std::shared_ptr<FarmCurrencyRData> FindRDataForProduct(CurrencyType type) const;
    void ResetProducts();

    Template _prefabFarmCurrency;
    std::vector<Ref<DefaultFarmCurrency>> currencies;
    Ref<IConditionHandler> conditionHandler;

private:
    Task<> Initialize();
    /// Takes the conditions on the factory or below it, when the scene names none.
    void GetComponents();
    void OnConditionsMet();
    void OnProductCollected() { SaveRData(); }

    bool onRunning = false;
    bool onSystemActive = false;
    Ref<RDataFarmFactory> rDataFarmFactory;
    Ref<RDataIAP> rDataIAP;
};

/// A factory with a fixed set of products, of which each is made once its currency has been opened.
class FarmFactoryDefault : public FarmFactory {
protected:
    bool CreateProducts() override;
    void Economy_OnCurrencyIncreased(CurrencyType type) override;
    /// The remote record for the factory's key.
    virtual std::optional<FarmFactoryDefaultRemote> ReadRemote() const = 0;
    bool LoadRemote() override;

    FarmFactoryDefaultRemote Remote;

private:
    bool CanCreateProducts() const;
    bool IsValidForCreate(CurrencyType type) const;
};

/// A factory whose level follows the player's, with other products at each level.
class FarmFactoryLevelable : public FarmFactory, public IFarmFactoryLevelable {
public:
    bool IsMaxLevel() const override;
    int Level() const override { return level; }
    int NextRequirmentLevel() const override;

protected:
    bool CreateProducts() override;
    void Dispose() override;

    FarmFactoryLevelableRemote Remote;
    bool hasRemote = false;

private:
    using ProductAmounts = std::vector<std::pair<CurrencyType, double>>;

    bool IsValid() const;
    void CalculateLevel();
    bool CreateProductsForLevel();
    void OnLevelIncreased();
    ProductAmounts GetCurrencyProducts() const;
    /// False when the new level has no products; it stays raised.
    bool LevelUp();
    /// Each new product gets what waited of its currency before; its next gain brings it down to its maximum.
    void TransferProducts(const ProductAmounts& before);

    int level = 0;
};

class BottleFarmFactory : public FarmFactoryDefault {
public:
    FarmFactoryType Type() const override { return FarmFactoryType::Bottle; }

protected:
    std::optional<FarmFactoryDefaultRemote> ReadRemote() const override;
};

class EnergyFarmFactory : public FarmFactoryDefault {
public:
    FarmFactoryType Type() const override { return FarmFactoryType::Energy; }

protected:
    std::optional<FarmFactoryDefaultRemote> ReadRemote() const override;
};

class ShellFarmFactory : public FarmFactoryDefault {
public:
    FarmFactoryType Type() const override { return FarmFactoryType::Shell; }

protected:
    std::optional<FarmFactoryDefaultRemote> ReadRemote() const override;
};

/// Unlocks at its first level's requirement, and rises a level at each later one.
class PearlFarmFactory : public FarmFactoryLevelable {
public:
    void Describe(Fields& fields) override;
    FarmFactoryType Type() const override { return FarmFactoryType::Pearl; }

protected:
    bool LoadRemote() override;

private:
    Ref<WaitUntilLevelUpHUDClosed> _waitUntilLevelUpHUD;
};

}  // namespace zarv
