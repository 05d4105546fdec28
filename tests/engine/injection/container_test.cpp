/*
 * Drives the container through three uses: building services from their constructor parameters,
 * injecting the components of a scene through Construct, and passing messages through a broker.
 * The service types append to one shared Diary, so a single string records the order of
 * construction, start and destruction. The component types instead keep fields that show when and
 * how often they were injected. Resolve throws its errors, while injection into components logs
 * them.
 */
#include "engine/injection/lifetime_scope.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    std::string text;
};

struct IPurse {
    virtual ~IPurse() = default;
    int coins = 0;
};

struct Purse : Tracked, IPurse {
    explicit Purse(Diary& diary) : diary(diary) { diary.text += "+purse"; }
    ~Purse() override { diary.text += "-purse"; }
    Diary& diary;
};

struct Receipt {
    explicit Receipt(Diary& diary) { diary.text += "+receipt"; }
};

struct Market {
    Market(Receipt&, const IPurse&, Diary& diary, Resolver&) : diary(diary) { diary.text += "+market"; }
    ~Market() { diary.text += "-market"; }
    void Start() { diary.text += " start"; }
    Diary& diary;
};

struct Roe;

// Salmon and Roe each need the other first, so neither can be built, and Resolve has to notice the
// circle rather than recurse without end.
struct Salmon {
    explicit Salmon(Roe&) {}
};

struct Roe {
    explicit Roe(Salmon&) {}
};

struct Anemone;

struct Clownfish : Component {
    void Construct(Anemone& anemone) { home = &anemone; }
    // OnCreate notes whether Construct has already run, since the home pointer alone could not
    // tell the test which came first.
    void OnCreate() override { hadHomeWhenCreated = home != nullptr; }
    Anemone* home = nullptr;
    bool hadHomeWhenCreated = false;
};

struct Anemone : Component {
    void Construct(Clownfish&) { ++injections; }
    int injections = 0;
};

struct Beggar : Component {
    void Construct(Receipt&) {}
};

struct ReefScope : LifetimeScope {
    void Configure(ContainerBuilder& builder) override {
        builder.RegisterComponent<Beggar>();
        builder.RegisterComponent<Clownfish>();
        builder.RegisterComponent<Anemone>();
    }
};

using ContainerTest = EngineTest;

TEST_F(ContainerTest, ServicesAreMadeInParameterOrderSharedByLifetimeAndDestroyedNewestFirst) {
    const auto diary = std::make_shared<Diary>();
    {
        ContainerBuilder builder;
        builder.RegisterInstance(diary);
        builder.RegisterEntryPoint<Market>();
        builder.Register<Purse>(Lifetime::Scoped).As<IPurse>();
        builder.Register<Receipt>(Lifetime::Transient);
        builder.Register<Salmon>(Lifetime::Singleton);
        builder.Register<Roe>(Lifetime::Singleton);
        Container container;
        container.Build(std::move(builder));
        container.StartEntryPoints();

        container.Resolve<IPurse>().coins = 3;
        EXPECT_EQ(container.Resolve<IPurse>().coins, 3);
        container.Resolve<Receipt>();
        // Purse was registered only as IPurse, so its concrete type is unknown to Resolve.
        EXPECT_THROW(container.Resolve<Purse>(), InvalidOperationError);
        EXPECT_THROW(container.Resolve<Salmon>(), InvalidOperationError);
    }
    // Market comes first in the registrations but last of the three here, because its parameters
    // are made before it. The second +receipt is the transient one resolved above.
    EXPECT_EQ(diary->text, "+receipt+purse+market start+receipt-market-purse");
}

TEST_F(ContainerTest, AScopeInjectsEachComponentOnceBeforeItIsCreatedAndNamesWhatIsMissing) {
    Register<ReefScope, Clownfish, Anemone>();
    Object& reef = Spawn(R"({"components": {"Clownfish": {}}, "children": [
        {"name": "Hidden", "active": false, "components": {"Anemone": {}}},
        {"name": "Scope", "components": {"ReefScope": {}}}]})");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the scene has no Beggar")));
    const Clownfish& fish = reef.Require<Clownfish>();
    ASSERT_TRUE(fish.hadHomeWhenCreated);

    reef.Add<Beggar>();
    const Anemone& newcomer = reef.GetTransform().Child(0).GetObject().Add<Anemone>();
    reef.FindInChildren<ReefScope>()->GetResolver().Inject(reef);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Receipt is not registered")));
    // The scope had already injected this Anemone, so the second pass skips it, yet still reaches
    // the newcomer on the inactive child despite Beggar's failure.
    EXPECT_EQ(fish.home->injections, 1);
    EXPECT_EQ(newcomer.injections, 1);
}

TEST_F(ContainerTest, ABrokerServesSubscribersUntilTheyAreDisposedOrTheirOwnerDies) {
    ContainerBuilder builder;
    builder.RegisterMessageBroker<int>();
    Container container;
    container.Build(std::move(builder));
    auto& subscriber = container.Resolve<Subscriber<int>>();

    std::vector<int> heard;
    auto owner = std::make_unique<Tracked>();
    MessageSubscription once;
    once = subscriber.Subscribe(nullptr, [&](int message) {
        // The handler must survive its own disposal until it returns, as the next line still uses
        // its captures.
        once.Dispose();
        heard.push_back(-message);
    });
    // The returned subscription is dropped, yet the handler hears 1 and 2. The owner's death
    // before 3 is what ends it.
    subscriber.Subscribe(owner.get(), [&](int message) { heard.push_back(message); });
    for (const int message : {1, 2, 3}) {
        if (message == 3) owner.reset();
        container.Resolve<Publisher<int>>().Publish(message);
    }
    EXPECT_THAT(heard, ElementsAre(-1, 1, 2));
}

}  // namespace
}  // namespace zarv
