/*
 * Checks how routines, delayed calls, tweens and worker jobs follow game time, real time and
 * frames. The fixture gives a test one actor, its transform and a list of notes; callbacks and
 * routines append to the list, and the test plays a chosen stretch of time before comparing it.
 * Several tests use one very long frame or an uneven frame length, because results must not depend
 * on how time is cut up. The last test samples the ease curves directly, without playing frames.
 */
#include <thread>

#include "engine/core/Faults.h"
#include "engine/core/Frame.h"
#include "engine/core/Tween.h"
#include "engine/core/Workers.h"
#include "support/Play.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Timing : testing::Test {
    Component& actor = SceneObject::Create("actor").Add<Component>();
    // Initialized from actor, so it has to stay declared below it.
    Transform& body = actor.transform();
    std::vector<std::string> notes;

    std::function<void()> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }
    // Takes the text by value: the routine goes on after the caller has returned, when a reference
    // to a temporary string would dangle.
    Routine NoteAfter(Wait wait, std::string text) {
        co_await wait;
        notes.push_back(text);
    }
};

TEST_F(Timing, APauseStopsStepsAndGameTimeButNotFramesRealTimeOrTweens) {
    int steps = 0;
    Frame::AddSystem(Phase::Simulation, [&] { ++steps; });
    actor.Run(NoteAfter(Seconds(0.5f), "game"));
    actor.Run(NoteAfter(RealSeconds(0.6f), "real"));
    actor.Run(NoteAfter(Frames(3), "frames"));
    Tween::Delay(actor, 0.7f, Note("tween"));
    // At scale 0 the real-time wait, the frame count and the tween still run out within the
    // second, in the order 3 frames, 0.6 s, 0.7 s.
    Time::SetScale(0.f);
    Play(1.f);
    EXPECT_EQ(steps, 0);
    EXPECT_THAT(notes, ElementsAre("frames", "real", "tween"));

    Time::SetScale(1.f);
    // The 0.5 s game wait has gained nothing from the pause, so it needs 30 full frames: 29 leave
    // it pending. Those 30 frames hold 25 physics steps.
    PlayFrames(29);
    EXPECT_EQ(notes.size(), 3u);
    PlayFrames(1);
    EXPECT_EQ(notes.back(), "game");
    EXPECT_EQ(steps, 25);
}

TEST_F(Timing, AHitchIsNotMadeUpForInPhysicsSteps) {
    int steps = 0;
    // Counts a step only if its delta is exactly the fixed one, so ten stretched steps would fail
    // as surely as too many.
    Frame::AddSystem(Phase::Simulation, [&] { steps += Time::Delta() == Time::kFixedStep; });
    PlayFrames(1, 30.f);
    EXPECT_EQ(steps, 10);
    EXPECT_DOUBLE_EQ(Time::RealNow(), 30.0);
}

TEST_F(Timing, ARoutineRunsAtOnceOutlivesDisablingAndEndsWithDeactivation) {
    const auto count = [](int& ticks) -> Routine {
        // Counts before its first wait, so Run itself already brings ticks to 1.
        for (;; co_await NextFrame()) ++ticks;
    };
    int ticks = 0;
    const RoutineHandle counting = actor.Run(count(ticks));
    actor.CallAfter(0.5f, Note("called"));
    EXPECT_EQ(ticks, 1);

    actor.SetEnabled(false);
    PlayFrames(2);
    // Two frames while disabled brought ticks to 3. Deactivation ends the routine, the Run on the
    // inactive object adds nothing, and reactivation revives neither. The delayed call still comes
    // through.
    actor.object().SetActive(false);
    actor.Run(count(ticks));
    actor.object().SetActive(true);
    Play(1.f);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(counting.Running());
    EXPECT_THAT(notes, ElementsAre("called"));
}

TEST_F(Timing, RoutinesAwaitRoutinesAndTweensAndPassExceptionsUp) {
    const auto inner = [this]() -> Routine {
        co_await Tween::LocalMoveX(body, 2.f, 0.25f);
        notes.push_back("moved");
        throw std::runtime_error("flat tyre");
    };
    const auto outer = [&]() -> Routine {
        // The exception from inner surfaces here and ends outer as well, and is reported once.
        co_await inner();
        notes.push_back("unreachable");
    };
    const auto watcher = [this](RoutineHandle other) -> Routine {
        co_await other;
        notes.push_back("over");
    };
    // The inner Run starts outer and yields the handle that the watcher waits on. The watcher goes
    // on when outer ends, even by an exception.
    actor.Run(watcher(actor.Run(outer())));
    Play(1.f);
    EXPECT_THAT(notes, ElementsAre("moved", "over"));
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("flat tyre")));
}

TEST_F(Timing, ARoutineMaySwitchItsOwnObjectOff) {
    const auto leave = [this]() -> Routine {
        // Lives in the routine's own frame and is read after the object is switched off, so that
        // frame must last until the next co_await. Text on the heap makes an early release easier
        // to notice.
        const std::string farewell = "a text long enough to live on the heap";
        co_await NextFrame();
        actor.object().SetActive(false);
        notes.push_back(farewell);
        co_await NextFrame();
        notes.push_back("unreachable");
    };
    actor.Run(leave());
    PlayFrames(3);
    EXPECT_THAT(notes, ElementsAre(HasSubstr("heap")));
}

TEST_F(Timing, AWorkerRunsElsewhereAndResumesOnTheMainThread) {
    Workers::SetThreadCount(2);
    std::thread::id worked, resumed;
    const auto ask = [&]() -> Routine {
        auto task = Workers::Run([] { return std::this_thread::get_id(); });
        worked = co_await task;
        resumed = std::this_thread::get_id();
    };
    const RoutineHandle asking = actor.Run(ask());
    Workers::Post(
        actor, [] { throw std::runtime_error("no paper"); }, Note("unreachable"));
    // One frame follows, which is enough only if both jobs have finished by the time this returns.
    Workers::SetThreadCount(0);
    PlayFrames(1);
    EXPECT_FALSE(asking.Running());
    EXPECT_NE(worked, resumed);
    EXPECT_EQ(resumed, std::this_thread::get_id());
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("no paper")));
}

TEST_F(Timing, ATweenStartsFromWhereItsDelayFindsItAndEndsExactly) {
    Tween::LocalMoveY(body, 0.3f, 1.f).SetDelay(0.5f).SetRelative().SetEase(Ease::OutElastic).OnComplete(Note("done"));
    Play(0.25f);
    // Moves the body during the delay. The relative tween must start from this 0.1 and end at
    // exactly 0.1 + 0.3, although frames of 0.037 s do not land on its end, and it must leave x
    // alone.
    body.SetLocalPosition({1.f, 0.1f, 0.f});
    Play(2.f, 0.037f);
    EXPECT_EQ(body.LocalPosition(), Vec3(1.f, 0.1f + 0.3f, 0.f));
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(Timing, ASequenceKeepsItsOrderThroughOneLongFrameAndStopsWhereItIsKilled) {
    // On the sequence's own clock the move runs from 1 to 2 s, the joined scale from 1 to 1.5 s,
    // and the formatted note comes at 2 s. The early note is inserted at 0.5 s, and the kill at 3
    // s cuts off what follows. The single 10 s frame has to pass these points in order, with each
    // value at its end when the note reads it.
    const Tween sequence = Tween::Sequence(actor);
    sequence.AppendInterval(1.f)
        .Append(Tween::LocalMoveX(body, 4.f, 1.f))
        .Join(Tween::Scale(body, 2.f, 0.5f))
        .AppendCallback(
            [this] { notes.push_back(fmt::format("at {} x{}", body.LocalPosition().x, body.LocalScale().x)); })
        .InsertCallback(0.5f, Note("early"))
        .AppendInterval(1.f)
        .AppendCallback([&] { sequence.Kill(); })
        .AppendCallback(Note("unreachable"))
        .OnComplete(Note("unreachable"));
    PlayFrames(1, 10.f);
    EXPECT_THAT(notes, ElementsAre("early", "at 4 x2"));
    EXPECT_FALSE(sequence.Active());
}

TEST_F(Timing, LoopsRestartOrSwingBack) {
    Transform& other = SceneObject::Create("other").transform();
    const auto slide = [](Transform& target, float x) {
        return Tween::LocalMoveX(target, x, 1.f).SetEase(Ease::Linear);
    };
    Tween::Sequence(body).Append(slide(body, 1.f)).Append(slide(body, 5.f)).AppendCallback(Note("lap")).SetLoops(-1);
    Tween::Sequence(other).Append(slide(other, 1.f)).Append(slide(other, 5.f)).SetLoops(2, LoopType::Yoyo);

    // Each pair holds the body's x and the other's x after another half second. At 2 s the body
    // has already restarted at 0 while the other is at 5 and turns back, retracing 3, 1 and 0.5 to
    // rest at 0 from 4 s on.
    const Vec2 expected[] = {{0.5f, 0.5f}, {1, 1}, {3, 3}, {0, 5}, {0.5f, 3}, {1, 1}, {3, 0.5f}, {0, 0}, {0.5f, 0}};
    for (const Vec2 x : expected) {
        PlayFrames(1, 0.5f);
        EXPECT_TRUE(Near({body.LocalPosition().x, other.LocalPosition().x, 0}, Vec3(x, 0))) << Time::RealNow();
    }
    EXPECT_THAT(notes, ElementsAre("lap", "lap"));
    EXPECT_FALSE(Tween::IsTweening(other));
}

TEST_F(Timing, TweensArePausedCompletedAndKilledByTheirTarget) {
    // The path is 3 + 1 = 4 long and takes 4 s, so the body covers one unit a second. Without the
    // paused second it has played 3.5 s, which is half a unit past the corner.
    Tween::Path(body, {{3, 0, 0}, {3, 0, 1}}, 4.f).SetEase(Ease::Linear).OnComplete(Note("arrived"));
    Play(1.f);
    Tween::PauseAll(body);
    Play(1.f);
    Tween::ResumeAll(body);
    Play(2.5f);
    EXPECT_TRUE(Near(body.Position(), {3, 0, 0.5f}));
    Tween::CompleteAll(body);
    EXPECT_EQ(body.Position(), Vec3(3, 0, 1));

    Tween::Spin(body, {0, 720, 0}, 8.f).SetEase(Ease::Linear).OnComplete(Note("unreachable"));
    Play(5.f);
    // At 90 degrees a second, 5 s make 450 degrees, a full turn and a quarter, so the body faces
    // right. Killing leaves it there and skips OnComplete.
    Tween::KillAll(body);
    Play(5.f);
    EXPECT_TRUE(Near(body.Forward(), kRight));
    EXPECT_THAT(notes, ElementsAre("arrived"));
}

TEST_F(Timing, ATweenThatIsCompletedFromItsOwnCallbackEndsOnce) {
    for (const auto callback : {&Tween::OnStart, &Tween::OnUpdate, &Tween::OnStepComplete}) {
        // The pass before left x at 3, and a slide from 3 to 3 would prove nothing.
        body.SetLocalPosition(kZero);
        const Tween slide = Tween::LocalMoveX(body, 3.f, 1.f).SetLoops(3).OnComplete(Note("done"));
        (slide.*callback)([slide] { slide.Complete(); });
        // Long enough to pass the end of the first loop at 1 s, without which the step callback
        // would not fire.
        Play(1.1f);
        EXPECT_EQ(body.LocalPosition().x, 3.f);
        EXPECT_THAT(std::exchange(notes, {}), ElementsAre("done"));
    }
}

TEST(Eases, AreContinuousFromZeroToOne) {
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease) {
        float last = 0.f;
        for (int step = 0; step <= 2000; ++step) {
            const float value = Evaluate(Ease(ease), float(step) / 2000.f);
            // Compares each sample with the one before and stores it for the next, so a jump of
            // more than 0.04 within one 2000th of the curve fails. The first sample is compared
            // with 0.
            ASSERT_NEAR(value, std::exchange(last, value), 0.04f) << "ease " << ease << " at step " << step;
        }
        EXPECT_EQ(last, 1.f);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
}

}  // namespace
