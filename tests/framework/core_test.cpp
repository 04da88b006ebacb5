/*
 * Tests the framework's singletons, procedures, events and object pool. Most of it works through
 * one shared string: small types and callbacks append a word when they are called, and the test
 * compares the whole string, which fixes the number of calls as well as their order. Misuse that
 * the framework refuses is read from the engine's log instead. Objects that may die during a test
 * are held by Handle, which turns false when its object is gone.
 */
#include <chrono>

#include "engine/base/type_name.h"
#include "framework/core/assembly.h"
#include "framework/core/event_center.h"
#include "framework/core/object_pool.h"
#include "framework/core/procedure_manager.h"
#include "tests/support/await.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

std::string trace;

template <template <class> class Base>
struct Manager : Base<Manager<Base>> {
    // Writes "init" if Instance() already leads to this object while it is being initialised, so
    // the instance has to be registered before OnInit runs.
    void OnInit() override { trace += &Manager::Instance() == this ? "init " : "other "; }
};

/// Each test's trace starts empty, also when the tests share a process.
class TracingTest : public EngineTest {
public:
    TracingTest() { trace.clear(); }
};

/// The plain kind outlives the engine, so an earlier test's instance is let go.
class SingletonTest : public TracingTest {
public:
    SingletonTest() {
        // CheckInstance looks without creating. Asking Instance() alone would make a new one just
        // to destroy it.
        if (Manager<Singleton>::CheckInstance()) Manager<Singleton>::Instance().Destroy();
    }
};

TEST_F(SingletonTest, APlainOneIsInitialisedOnceUntilItIsDestroyed) {
    using Plain = Manager<Singleton>;
    EXPECT_FALSE(Plain::CheckInstance());
    // Instance() has initialised the object already, so the explicit Init must do nothing more.
    Plain::Instance().Init();
    EXPECT_EQ(trace, "init ");
    Plain::Instance().Destroy();
    EXPECT_FALSE(Plain::CheckInstance());
    // Asking again after Destroy makes a new object, hence the second "init".
    EXPECT_TRUE(Plain::Instance().IsInited());
    EXPECT_EQ(trace, "init init ");
}

TEST_F(SingletonTest, ASecondOneInTheSceneRemovesItsOwnObject) {
    using InScene = Manager<MonoSingleton>;
    const Handle<InScene> first = InScene::Instance();
    const Handle<SceneObject> second = SceneObject::Create("Second");
    second->AddComponent<InScene>();
    // The surplus component removes the whole object that carries it, and the frame lets that take
    // effect.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&InScene::Instance(), first.Get());
    EXPECT_EQ(trace, "init ");

    first->Destroy();
    RunFrames();
    EXPECT_FALSE(InScene::CheckInstance());
}

struct Playing : ProcedureBase {
    void OnEnter() override { trace += "+playing "; }
    void OnUpdate() override { trace += "playing "; }
    void OnExit() override { trace += "-playing "; }
};

struct Starting : ProcedureBase {
    // Moves on while still being entered, so this also tests a change of state made from within
    // OnEnter.
    void OnEnter() override { ChangeState<Playing>(); }
    void OnExit() override { trace += "-starting "; }
};

struct NoProcedure : Object {};

class ProcedureTest : public TracingTest {
public:
    // The manager gets its procedures as type names and can create just what is registered.
    // NoProcedure is registered too, so that its name is found but the type turns out unfit.
    ProcedureTest() { Utility::Assembly::Register<Starting, Playing, NoProcedure>(); }

    static ProcedureManager& Build(std::vector<std::string> names, std::string entrance) {
        SceneObject& object = SceneObject::Create("Procedures");
        // The manager starts as soon as its object becomes active, so the object stays inactive
        // until both name fields are filled.
        object.SetActive(false);
        auto& manager = object.AddComponent<ProcedureManager>();
        manager.availableProcedureTypeNames = std::move(names);
        manager.entranceProcedureTypeName = std::move(entrance);
        object.SetActive(true);
        return manager;
    }

    const std::string starting = TypeName(typeid(Starting));
    const std::string playing = TypeName(typeid(Playing));
    const std::string noProcedure = TypeName(typeid(NoProcedure));
};

TEST_F(ProcedureTest, AChangeTakesEffectAtOnceAndTheCurrentOneRunsEveryFrame) {
    ProcedureManager& manager = Build({playing, starting}, starting);
    // No frame has passed, and yet Starting has been entered and left.
    EXPECT_EQ(manager.GameStateMachine().PreviousNode(), starting);
    RunFrames(2);
    manager.ChangeState<Playing>();
    // Build gives the first two words and the two frames give "playing" twice. A change to the
    // procedure that is already running leaves it and enters it again.
    EXPECT_EQ(trace, "-starting +playing playing playing -playing +playing ");
}

TEST_F(ProcedureTest, AFaultyListIsReportedAndNothingRuns) {
    // In turn: a name that nothing registered, a registered type that is no procedure, and an
    // entrance that is not in the list.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{playing, "Absent"}, "Can not find procedure type 'Absent'."},
        {{playing, noProcedure}, "Can not create procedure instance '" + noProcedure + "'."},
        {{starting}, "Can not run entrance node '" + playing + "'."},
    };
    for (const auto& [names, error] : cases) {
        log.clear();
        Build(names, playing).Destroy();
        RunFrames();
        EXPECT_THAT(log, ElementsAre(error, StartsWith("ProcedureManager init failed")));
    }
    EXPECT_EQ(trace, "");
}

struct Listener : Object {
    void Hear() { trace += "heard "; }
    void Count(int number) { trace += std::to_string(number) + " "; }
    // Removes by a newly made delegate, so delegates are matched by object and method, not by
    // identity. One call takes away one registration.
    void Leave() { EventCenter::RemoveListener("ping", Delegate(*this, &Listener::Hear)); }
};

class EventCenterTest : public TracingTest {
public:
    Listener listener;
    const Delegate<> hear{listener, &Listener::Hear};
    const Delegate<int> count{listener, &Listener::Count};
};

TEST_F(EventCenterTest, ABroadcastReachesThoseWhoListenedAsItBeganAndStillLive) {
    EventCenter::AddListener("ping", Delegate(listener, &Listener::Leave));
    EventCenter::AddListener("ping", hear);
    EventCenter::AddListener("ping", hear);
    {
        Listener gone;
        EventCenter::AddListener("ping", Delegate(gone, &Listener::Hear));
    }
    // Leave runs first each time and removes one of the two registrations of Hear. The first
    // broadcast still reaches both, the second the one that was left, the third none. The listener
    // called gone died before the first and is not called at all.
    for (const std::string expected : {"heard heard ", "heard ", ""}) {
        trace.clear();
        EventCenter::Broadcast("ping");
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(EventCenterTest, ANameKeepsOneSignatureUntilItsLastListenerLeaves) {
    EventCenter::RemoveListener("ping", hear);
    EventCenter::AddListener("ping", hear);
    // Refused and logged, since "ping" has a listener without arguments. The removal with the
    // wrong signature is logged too, and the broadcast with a number reaches nobody.
    EventCenter::AddListener("ping", count);
    EventCenter::RemoveListener("ping", count);
    EventCenter::Broadcast("ping", 1);
    EventCenter::RemoveListener("ping", hear);
    // The last listener has left, so the name is free to take a new signature.
    EventCenter::AddListener("ping", count);
    EventCenter::Broadcast("ping", 2);
    // An empty delegate claims the name without giving it a type, which is what the removal below
    // reports.
    EventCenter::AddListener("empty", Delegate<>());
    EventCenter::RemoveListener("empty", hear);
    EXPECT_EQ(trace, "2 ");
    EXPECT_THAT(log, ElementsAre("ping 所要添加的类型不一致,无法进行添加!",
                                 "ping 移除的两个事件类型不一致,无法移除", "移除的事件类型为空 empty"));
}

class ObjectPoolTest : public TracingTest {
public:
    static auto Tracing(const char* word) {
        return [word](SceneObject&) { trace += word; };
    }

    SceneObject& root = SceneObject::Create("Pool");
    SceneObject& user = SceneObject::Create("User");
    ObjectPool<SceneObject> pool{root, SceneObject::Create("Template")};
};

TEST_F(ObjectPoolTest, HandsOutTheLatestLiveObjectAndIgnoresADoubleReturn) {
    pool.Init(1, Tracing("create "), Tracing("use "), Tracing("recycle "));
    SceneObject& first = pool.UseObject(&user);
    SceneObject& second = pool.UseObject(&user);
    first.SetLocalScale(3);
    pool.RecycleObject(first);
    pool.RecycleObject(second);
    pool.RecycleObject(first);
    // Init creates one object and puts it away. The first use takes it, the second finds none idle
    // and creates another. Of the three returns the last is ignored, as that object is idle
    // already.
    EXPECT_EQ(trace, "create recycle use create use recycle recycle ");
    EXPECT_EQ(pool.InactiveCount(), 2);
    EXPECT_EQ(first.Parent(), &root);
    EXPECT_FALSE(first.ActiveSelf());

    // This one was returned last and would be next in line, so the pool has to pass over it and
    // hand out the first.
    second.Destroy();
    RunFrames();
    EXPECT_EQ(&pool.UseObject(&user), &first);
    EXPECT_TRUE(first.ActiveInHierarchy());
    // The scale of 3 that a former user left behind is gone.
    EXPECT_EQ(first.LocalScale(), Vec2::All(1));
    // The newcomer has the slot of the object that was destroyed while it was idle.
    pool.RecycleObject(pool.UseObject());
    EXPECT_EQ(pool.InactiveCount(), 1);
}

TEST_F(ObjectPoolTest, WarmsUpInBatchesUntilItIsCancelled) {
    auto warming = Launch(pool.InitAsync(10, 4));
    // The first batch of four is made inside Launch, before any frame. Each frame adds another,
    // and the last is cut to the two still lacking.
    for (const int expected : {4, 8, 10}) {
        EXPECT_EQ(pool.InactiveCount(), expected);
        RunFrames();
    }
    Await(*this, std::move(warming));

    CancellationSource source;
    // A batch size of 0 works as 1. One object is made before the stop, and as the pool held ten
    // until now, the count of 1 below shows that setting up again starts from an empty pool.
    warming = Launch(pool.InitAsync(10, 0, source.get_token()));
    source.request_stop();
    EXPECT_THROW(Await(*this, std::move(warming)), OperationCancelled);
    EXPECT_EQ(pool.InactiveCount(), 1);
}

TEST_F(ObjectPoolTest, TakingAndReturningCostTheSameInALargePool) {
    const auto bestSeconds = [&] {
        std::chrono::duration<double> best = std::chrono::hours{1};
        for (int round = 0; round < 20; ++round) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < 20; ++i) pool.RecycleObject(pool.UseObject(&user));
            // Keeping the fastest of 20 rounds leaves out the delays that other work on the
            // machine causes. The type is named because the clock's difference has another
            // duration type than best.
            best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
        }
        return best.count();
    };
    pool.Init(10);
    const double small = bestSeconds();
    pool.EnsureWarmCount(20'000);
    // The pool now holds 2000 times as many idle objects. A search through them would go far
    // beyond the factor of 10, which leaves room for noise.
    EXPECT_LT(bestSeconds(), 10 * small);
}

}  // namespace
}  // namespace brightmere::testing
