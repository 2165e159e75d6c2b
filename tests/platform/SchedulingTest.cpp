/*
 * Checks how the engine drives components through time: the capped frame time, timed calls,
 * routines that wait between frames, the order of lifecycle calls, loading a scene in steps, and
 * application events. Most tests add small components that write to a log or counter, run frames
 * of chosen length, and compare the record with the expected order. Time and the engine are
 * global, so each test starts from a reset.
 */
#include <string>
#include <vector>

#include "platform/base/Time.h"
#include "tests/platform/EngineFixture.h"

namespace {

// Has no behaviour of its own; it only owns the timed calls under test.
struct Probe : Component {};

TEST(TimeTest, DeltaTimeIsCappedButRealTimeIsNot) {
    struct Case {
        float real;
        float delta;
    };
    // A frame of 2 seconds moves game time by a third of a second but real time by 2. A negative
    // length counts as zero for both.
    const std::vector<Case> cases = {
        {0.016f, 0.016f}, {1.0f / 3.0f, 1.0f / 3.0f}, {2.0f, 1.0f / 3.0f}, {-1.0f, 0.0f}};
    for (const Case& c : cases) {
        Time::Reset();
        Time::Advance(c.real);
        EXPECT_FLOAT_EQ(Time::deltaTime, c.delta) << c.real;
        EXPECT_FLOAT_EQ(Time::time, c.delta) << c.real;
        EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup, c.real > 0 ? c.real : 0) << c.real;
    }
    Time::Reset();
}

// Game time when each call fired, for frames of uneven length.
TEST_F(EngineTest, InvokeAndRepeatFireAtTheirGameTimes) {
    struct Case {
        std::string name;
        float delay;
        float period;  // < 0: a single Invoke
        std::vector<float> frames;
        std::vector<float> firedAt;
    };
    // A repeat is counted from its due time, not from when it fired. In the uneven case the calls
    // due at 1.0 and 2.0 fire at 1.1 and 2.05. In the long-frame case 1.0 is capped to a third, so
    // game time reaches 0.3833, past the calls due at 0.1, 0.2 and 0.3; all three see that same
    // time. A period of 0 is held to one call per frame, or catching up would never end.
    const std::vector<Case> cases = {
        {"once after 1s", 1.0f, -1, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, {1.2f}},
        {"once with delay 0 fires in the next frame", 0.0f, -1, {0.1f, 0.1f}, {0.1f}},
        {"repeat every 0.5s", 0.5f, 0.5f, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {0.5f, 1.0f, 1.5f}},
        {"a long frame catches up call by call",
         0.1f,
         0.1f,
         {0.05f, 1.0f},
         {0.3833333f, 0.3833333f, 0.3833333f}},
        {"uneven frames keep the period",
         1.0f,
         1.0f,
         {0.3f, 0.3f, 0.3f, 0.2f, 0.3f, 0.3f, 0.25f, 0.1f},
         {1.1f, 2.05f}},
        {"a period under a millisecond fires once per frame",
         0.0f,
         0.0f,
         {0.1f, 0.1f, 0.1f},
         {0.1f, 0.2f, 0.3f}},
    };
    for (const Case& c : cases) {
        // Called again for each case, so that timers of the case before are gone and scene points
        // to a new scene.
        SetUp();
        auto& probe = scene->Add<Probe>();
        std::vector<float> fired;
        auto record = [&] { fired.push_back(Time::time); };
        const float start = Time::time;
        if (c.period < 0) {
            probe.Invoke(record, c.delay);
        } else {
            probe.InvokeRepeating(record, c.delay, c.period);
        }
        RunFrames(c.frames);
        // Asserted, so that the loop below stays within both lists.
        ASSERT_EQ(fired.size(), c.firedAt.size()) << c.name;
        for (std::size_t i = 0; i < fired.size(); ++i)
            EXPECT_NEAR(fired[i] - start, c.firedAt[i], 1e-4) << c.name;
    }
}

TEST_F(EngineTest, CancelInvokeStopsOnlyThatComponentsCalls) {
    auto& a = scene->Add<Probe>();
    auto& b = scene->Add<Probe>();
    int aCalls = 0;
    int bCalls = 0;
    a.InvokeRepeating([&] { ++aCalls; }, 0.1f, 0.1f);
    b.InvokeRepeating([&] { ++bCalls; }, 0.1f, 0.1f);
    RunFrames({0.1f});
    a.CancelInvoke();
    EXPECT_FALSE(a.IsInvoking());
    EXPECT_TRUE(b.IsInvoking());
    RunFrames({0.1f, 0.1f});
    // The call in the first frame is the only one a makes, while b goes on through all three.
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 3);
}

TEST_F(EngineTest, RepeatingCallMayCancelItselfAndCallsInOrderOfDueTime) {
    auto& probe = scene->Add<Probe>();
    std::vector<std::string> order;
    probe.Invoke([&] { order.push_back("late"); }, 0.3f);
    probe.InvokeRepeating(
        [&] {
            order.push_back("repeat");
            if (order.size() == 3) probe.CancelInvoke();
        },
        0.1f, 0.1f);
    // Each frame is capped to a third of a second, so the first already reaches the repeats due at
    // 0.1, 0.2 and 0.3. The third cancels from inside its own call and takes the pending single
    // call with it.
    RunFrames({1.0f, 1.0f});
    // The repeat at 0.1 and 0.2 come before the single call at 0.3; the cancel ends everything.
    EXPECT_EQ(order, (std::vector<std::string>{"repeat", "repeat", "repeat"}));
}

TEST_F(EngineTest, DestroyedComponentsTimersNeverFire) {
    auto& probe = scene->Add<Probe>();
    int calls = 0;
    probe.Invoke([&] { ++calls; }, 0.1f);
    scene->Destroy(probe);
    // The first frame already passes the due time of 0.1, so only the destruction can have stopped
    // the call.
    RunFrames({0.2f, 0.2f});
    EXPECT_EQ(calls, 0);
}

struct Waiter : Component {
    std::vector<std::string>* log = nullptr;
    // Notes the frame number at each resumption. The log must be set before the routine is
    // started, since the first part runs at once.
    Routine Steps() {
        log->push_back("begin " + std::to_string(Time::frameCount));
        co_await WaitForSeconds{0.5f};
        log->push_back("after wait " + std::to_string(Time::frameCount));
        co_await NextFrame{};
        log->push_back("next frame " + std::to_string(Time::frameCount));
        // A wait of zero still gives up the rest of this frame and resumes in the next.
        co_await WaitForSeconds{0};
        log->push_back("zero wait " + std::to_string(Time::frameCount));
    }
};

TEST_F(EngineTest, RoutineRunsToItsFirstWaitThenResumesBetweenFrames) {
    auto& waiter = scene->Add<Waiter>();
    std::vector<std::string> log;
    waiter.log = &log;
    const long long f = Time::frameCount;
    waiter.StartRoutine(waiter.Steps());
    EXPECT_EQ(log, (std::vector<std::string>{"begin " + std::to_string(f)}));
    // The start logs in frame f itself. The waits of 0.2 add up to 0.4 after two frames and 0.6
    // after three, so the half second ends in f + 3; the two further waits take one frame each.
    RunFrames({0.2f, 0.2f, 0.2f, 0.01f, 0.01f});
    EXPECT_EQ(log, (std::vector<std::string>{
                       "begin " + std::to_string(f), "after wait " + std::to_string(f + 3),
                       "next frame " + std::to_string(f + 4), "zero wait " + std::to_string(f + 5)}));
}

struct Counter : Component {
    int steps = 0;
    bool destroyedLocal = false;
    // Reports through its destructor that the routine's locals were destroyed, so the bool it
    // points to must outlive the routine.
    struct Flag {
        bool* set;
        ~Flag() { *set = true; }
    };
    Routine Loop() {
        Flag flag{&destroyedLocal};
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
};

TEST_F(EngineTest, StoppedRoutineEndsAndItsLocalsAreDestroyed) {
    auto& counter = scene->Add<Counter>();
    RoutineId id = counter.StartRoutine(counter.Loop());
    RunFrames({0.1f, 0.1f});
    // One step at the start, before any frame, and one in each of the two frames.
    EXPECT_EQ(counter.steps, 3);
    counter.StopRoutine(id);
    RunFrames({0.1f});
    EXPECT_EQ(counter.steps, 3);
    EXPECT_TRUE(counter.destroyedLocal);
}

TEST_F(EngineTest, RoutinesEndWithTheirScene) {
    // Static because a local class cannot use the test's automatic variables, and because it has
    // to outlive the component. It is set again below since a static keeps its value when the test
    // is repeated.
    static bool destroyedLocal;
    destroyedLocal = false;
    struct Looper : Component {
        Routine Loop() {
            Counter::Flag flag{&destroyedLocal};
            for (;;) co_await NextFrame{};
        }
    };
    auto& looper = scene->Add<Looper>();
    looper.StartRoutine(looper.Loop());
    RunFrames({0.1f});
    // A new scene replaces the active one, which ends the routine without any call to StopRoutine.
    Engine::NewScene("Other");
    EXPECT_TRUE(destroyedLocal);
}

struct Lifecycle : Component {
    std::string name;
    std::vector<std::string>* log;
    Lifecycle(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void Awake() override { log->push_back(name + " Awake"); }
    void OnEnable() override { log->push_back(name + " OnEnable"); }
    void OnDisable() override { log->push_back(name + " OnDisable"); }
    void Start() override { log->push_back(name + " Start"); }
    void Update(float) override { log->push_back(name + " Update"); }
};

// While disabled, b is awoken with the others but gets no OnEnable, Start or Update. Enabling it
// calls OnEnable at once, and its Start waits for the next frame, just before its first Update.
TEST(SceneTest, ComponentsRunInCreationOrderWithStartBeforeTheFirstUpdate) {
    Engine::Reset();
    std::vector<std::string> log;
    Scene& scene = Engine::NewScene("Game");
    scene.Add<Lifecycle>("a", &log);
    auto& b = scene.Add<Lifecycle>("b", &log);
    b.SetEnabled(false);  // not yet awoken: no OnDisable
    EXPECT_TRUE(log.empty());
    Engine::Frame(0.1f);
    b.SetEnabled(true);
    Engine::Frame(0.1f);
    scene.Add<Lifecycle>("c", &log);  // a started scene awakens at once
    Engine::Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a Awake", "a OnEnable", "b Awake", "a Start", "a Update",
                                             "b OnEnable", "b Start", "a Update", "b Update", "c Awake",
                                             "c OnEnable", "c Start", "a Update", "b Update", "c Update"}));
    Engine::Reset();
}

TEST(SceneTest, LoadingInTheBackgroundReportsProgressCappedAtNinetyPercent) {
    Engine::Reset();
    std::vector<std::string> log;
    // One build step per part. Each step is run in a frame of its own, so the load can be watched
    // as it goes.
    Engine::RegisterScene("Game", [&] {
        std::vector<Engine::SceneBuildStep> steps;
        // Each step keeps its own copy of i, because the steps run after this loop has ended.
        for (int i = 0; i < 3; ++i)
            steps.push_back([&, i](Scene& s) { s.Add<Lifecycle>("part" + std::to_string(i), &log); });
        return steps;
    });
    Engine::NewScene("Loading");
    Engine::Frame(0.1f);
    auto operation = Engine::LoadSceneAsync("Game");
    ASSERT_TRUE(operation);
    EXPECT_EQ(Engine::LoadSceneAsync("Game"), nullptr);  // one load at a time
    std::vector<float> progress;
    for (int frame = 0; frame < 5; ++frame) {
        Engine::Frame(0.1f);
        progress.push_back(operation->progress());
    }
    // Three steps share the first 0.9, so each adds 0.3. The last tenth comes only with the
    // activation, one frame after the final step.
    const std::vector<float> expected = {0.3f, 0.6f, 0.9f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6) << i;
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(Engine::ActiveScene()->name(), "Game");
    // Built parts wake together when the scene is activated, in order.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6),
              (std::vector<std::string>{"part0 Awake", "part0 OnEnable", "part1 Awake", "part1 OnEnable",
                                        "part2 Awake", "part2 OnEnable"}));
    // No load is running any more, so the null comes from the unregistered name.
    EXPECT_EQ(Engine::LoadSceneAsync("Nowhere"), nullptr);
    Engine::Reset();
}

struct PauseProbe : Component {
    std::vector<std::string>* log;
    explicit PauseProbe(std::vector<std::string>* l) : log(l) {}
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

TEST_F(EngineTest, PauseResumeAndQuitReachEveryComponent) {
    std::vector<std::string> log;
    scene->Add<PauseProbe>(&log);
    scene->Add<PauseProbe>(&log);
    Engine::ApplicationPause(true);
    Engine::ApplicationPause(false);
    Engine::ApplicationQuit();
    // Each event reaches both probes before the next event is sent.
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "pause", "resume", "resume", "quit", "quit"}));
}

}  // namespace
