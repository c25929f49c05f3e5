/*
 * Plays short runs of simulated frames and checks which hooks and callbacks ran, in what order,
 * and what was left alive. Components and callbacks write words into one shared diary, which a
 * test compares with an exact list; TakeDiary empties it, so a list covers what happened since the
 * last call. A typical test builds objects, signals or tweens, adds a disturbance such as a
 * destroy, a throw or a scene switch, then calls PlayFrames or Play so that deferred work can
 * happen. The transform tests near the end count moves and versions instead.
 */
#include "engine/core/Assets.h"
#include "engine/core/Frame.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "engine/core/Workers.h"
#include "support/Play.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> diary;
// Hands over the entries and leaves the diary empty in one step. Dropping the result clears what
// the setup wrote.
std::vector<std::string> TakeDiary() {
    return std::exchange(diary, {});
}

/// Writes its hooks into the diary.
struct Diarist : Component {
    int order = 0;
    // Both run after the entry for their hook is written, so whatever they cause shows up later in
    // the diary. Either may stay empty.
    std::function<void()> whenCreated, whenUpdated;

    void Note(const char* hook) { diary.push_back(object().Name() + " " + hook); }
    int ExecutionOrder() const override { return order; }
    void OnCreate() override {
        Note("create");
        if (whenCreated) whenCreated();
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (whenUpdated) whenUpdated();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

Diarist& AddDiarist(const char* name) {
    return SceneObject::Create(name).Add<Diarist>();
}

TEST(Lifecycle, ATemplateIsWholeAndPlacedBeforeItsHooksRun) {
    Vec3 seenAt;
    const Template gate{"gate", [&](SceneObject& root) {
                            // Add has to return before OnCreate runs, or whenCreated would be set
                            // too late. The callback also looks up "arm", which is added further
                            // down, so it needs the whole tree to exist first.
                            root.Add<Diarist>().whenCreated = [&] {
                                seenAt = root.transform().Find("arm")->Position();
                            };
                            // The offset is relative to the root: with the gate placed at {5, 0,
                            // 0}, the arm already stands at {5, 1, 0} when the root's OnCreate
                            // looks.
                            root.AddChild("arm", kUp).Add<Diarist>();
                            SceneObject& spare = root.AddChild("spare");
                            spare.Add<Diarist>();
                            // An object switched off while it is being built gets no OnCreate
                            // until it is first activated, hence its absence from the first list.
                            spare.SetActive(false);
                        }};
    SceneObject& root = gate.Instantiate({5, 0, 0}, kIdentity);
    EXPECT_THAT(TakeDiary(), ElementsAre("gate create", "gate enable", "arm create", "arm enable"));
    EXPECT_TRUE(Near(seenAt, {5, 1, 0}));

    root.transform().Find("spare")->object().SetActive(true);
    EXPECT_THAT(TakeDiary(), ElementsAre("spare create", "spare enable"));
}

TEST(Lifecycle, ASceneIsCreatedWholeThenRunsInExecutionOrderWithoutWhatDestroyedItself) {
    Scenes::Register("Yard", [] {
        AddDiarist("a");
        Diarist& doomed = AddDiarist("x");
        // Destroy inside OnCreate only marks the object: x still gets its enable, then misses
        // Start and Update, and is disabled and destroyed after the others have updated.
        doomed.whenCreated = [&] { Destroy(doomed.object()); };
        // Set after Add has returned, which still counts because the hooks wait for the whole
        // builder to finish. With -1 against the default 0, b goes first although it was added
        // last; a and x tie and keep the order they were added in.
        AddDiarist("b").order = -1;
    });
    Scenes::Load("Yard");
    PlayFrames(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("b create", "b enable", "a create", "a enable", "x create", "x enable",
                                         "b start", "a start", "b update", "a update", "x disable", "x destroy"));
}

TEST(Lifecycle, WhatIsActivatedInMidFrameFirstUpdatesInTheNext) {
    Diarist& first = AddDiarist("a");
    Diarist& second = AddDiarist("b");
    second.object().SetActive(false);
    // In frame 1 this runs during a's update: b is enabled at once but starts in frame 2, ahead of
    // a's update there. In frame 2 b is already active, so the repeated call adds no entry.
    first.whenUpdated = [&] { second.object().SetActive(true); };
    TakeDiary();
    PlayFrames(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("a start", "a update", "b enable", "b start", "a update", "b update"));
}

// The 0.045 s frame has room for two fixed steps, so the step, simulation and contacts entries
// come twice before the single update. Start comes ahead of the first step.
TEST(Lifecycle, AFrameRunsItsPhasesInOrder) {
    struct Stepper : Component {
        void Start() override { diary.push_back("start"); }
        void FixedUpdate() override { diary.push_back("step"); }
        void Update() override { diary.push_back("update"); }
        void LateUpdate() override { diary.push_back("late"); }
        void OnDestroy() override { diary.push_back("destroy"); }
        Routine NoteAfter(Wait wait, const char* text) {
            co_await wait;
            diary.push_back(text);
        }
    };
    // Listed in the reverse of the expected order, so a frame that ran its systems in the order
    // they were added would fail.
    const std::pair<Phase, const char*> systems[] = {
        {Phase::Draw, "draw"},           {Phase::Constraints, "constraints"}, {Phase::InverseKinematics, "ik"},
        {Phase::Animation, "animation"}, {Phase::Contacts, "contacts"},       {Phase::Simulation, "simulation"},
        {Phase::Input, "input"}};
    for (const auto& [phase, name] : systems) Frame::AddSystem(phase, [text = name] { diary.push_back(text); });
    auto& stepper = SceneObject::Create("stepper").Add<Stepper>();
    // The three waits end at different points of the same frame: after drawing, after Update, and
    // after the contacts of the first step. The last one waits once, so the second step does not
    // write "stepped" again.
    stepper.Run(stepper.NoteAfter(EndOfFrame(), "end"));
    stepper.Run(stepper.NoteAfter(NextFrame(), "routine"));
    stepper.Run(stepper.NoteAfter(FixedStep(), "stepped"));
    Tween::Delay(stepper, 0.f, [] { diary.push_back("tween"); });
    // Destroy is called while the frame is still going, yet "destroy" comes last, even after the
    // end-of-frame routine, because the removal itself is put off.
    Frame::AddSystem(Phase::Effects, [doomed = Ref(stepper.object())] { Destroy(doomed); });

    PlayFrames(1, 0.045f);
    EXPECT_THAT(TakeDiary(), ElementsAre("input", "start", "step", "simulation", "contacts", "stepped", "step",
                                         "simulation", "contacts", "update", "routine", "tween", "animation", "ik",
                                         "constraints", "late", "draw", "end", "destroy"));
}

TEST(Lifecycle, RefsHoldUntilTheFrameEndsAndNeverNameALaterObject) {
    const Ref<Diarist> doomed = AddDiarist("a");
    const Ref<SceneObject> rescued = doomed->object().AddChild("rescued");
    const auto id = doomed->Id();
    Destroy(doomed->object());
    // A destroyed object takes its children along when the frame ends, so a child moved out before
    // then is spared.
    rescued->transform().SetParent({});
    EXPECT_TRUE(doomed);

    PlayFrames(1);
    // Later ids must be greater, so that an old Ref cannot take a new object for the one it was
    // made for, even if memory is reused. Eight objects give such reuse a chance to happen.
    for (int i = 0; i < 8; ++i) EXPECT_GT(AddDiarist("later").Id(), id);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(rescued);
    // A dead Ref throws as it is dereferenced, so Note is not entered and writes nothing.
    EXPECT_THROW(doomed->Note("used"), std::logic_error);
}

TEST(Lifecycle, AComponentCanGoAloneAndAnObjectAfterAWhileOfGameTime) {
    const Ref<Diarist> diarist = AddDiarist("a");
    const Ref<SceneObject> object = diarist->object();
    TakeDiary();
    // Takes away the component alone; the object stays until its own delay has passed.
    Destroy(Ref<Component>(diarist));
    Destroy(object, 0.5f);
    // The delay counts game time. At half speed the first 0.9 s played make 0.45 s, short of 0.5;
    // another 0.2 s make 0.55 s, and the object goes.
    Time::SetScale(0.5f);
    Play(0.9f);
    EXPECT_THAT(TakeDiary(), ElementsAre("a disable", "a destroy"));
    EXPECT_TRUE(object && !diarist);
    Play(0.2f);
    EXPECT_FALSE(object);
}

TEST(Lifecycle, ADestructorMayDestroyWhatIsAlreadyOnItsWayOut) {
    struct Holder : Component {
        Ref<SceneObject> held;
        // Dereferencing a dead Ref throws, and an exception that leaves a destructor ends the
        // program. So held must still resolve here, although its parent was marked for destruction
        // in the same frame.
        ~Holder() override {
            Destroy(held->Get<Component>());
            Destroy(held);
        }
    };
    SceneObject& first = SceneObject::Create("first");
    SceneObject& second = SceneObject::Create("second");
    // The Holder sits on first and what it holds sits below second, so both ends of the Ref are on
    // their way out together.
    first.Add<Holder>().held = second.AddChild("held").Add<Component>().object();
    Destroy(first);
    Destroy(second);
    PlayFrames(2);
    EXPECT_THAT(Scenes::Active().Roots(), IsEmpty());
}

TEST(Lifecycle, AnExceptionInACallbackSparesTheOnesAfterIt) {
    const auto fail = [] { throw std::runtime_error("stalled"); };
    const auto note = [] { diary.push_back("next"); };
    Signal<> signal;
    // The plus signs turn both lambdas into plain function pointers, because a braced list needs
    // one common type. The failing one is registered first in each place, so an exception that
    // ended the round would lose "next".
    for (const std::function<void()> callback : {+fail, +note}) {
        signal.Connect(Owner::Forever(), callback);
        Tween::Delay(Owner::Forever(), 0.f, callback);
        Workers::PostToMain(Owner::Forever(), callback);
    }
    signal();
    PlayFrames(1);
    EXPECT_EQ(diary.size(), 3u);
    EXPECT_EQ(Faults::Take().size(), 3u);
}

TEST(Lifecycle, AnExceptionInAHookIsReportedAndTheFrameGoesOn) {
    // An empty Ref throws when used, which gives Update a failure whose message names Transform.
    // The report has to add the component's type and the object's name.
    AddDiarist("faulty").whenUpdated = [] { Ref<Transform>()->SetPosition(kZero); };
    AddDiarist("sound");
    PlayFrames(1);
    EXPECT_EQ(diary.back(), "sound update");
    EXPECT_THAT(Faults::Take(),
                ElementsAre(testing::AllOf(HasSubstr("Diarist on \"faulty\""), HasSubstr("Transform"))));
}

TEST(Lifecycle, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    struct Named {
        virtual ~Named() = default;
        virtual std::string Where() const = 0;
    };
    struct Part : Component, Named {
        // Held through an interface that is not itself a component, and inside a vector: cloning
        // has to redirect these references too.
        std::vector<Ref<Named>> friends;
        Ref<Transform> outsider;
        Signal<> OnUsed;
        Transient<int> uses;
        std::string Where() const override { return object().Path(); }
    };
    SceneObject& list = SceneObject::Create("list");
    SceneObject& row = SceneObject::Create("row");
    Part& head = row.Add<Part>();
    head.friends = {row.AddChild("label").Add<Part>(), head};
    // The list lies outside the row, so the copy keeps this very target, even though the list also
    // becomes the copy's parent.
    head.outsider = list.transform();
    // Connections and Transient values stay with the original: the copy starts with no handlers
    // and with 0 uses instead of 3.
    head.OnUsed.Connect(head, [] {});
    *head.uses = 3;

    const Ref<Part> copy = Clone(row, list.transform()).Get<Part>();
    EXPECT_EQ(copy->friends[0]->Where(), "list/row/label");
    EXPECT_EQ(copy->friends[1]->Where(), "list/row");
    EXPECT_EQ(copy->outsider, &list.transform());
    EXPECT_TRUE(copy->OnUsed.Empty());
    EXPECT_EQ(*copy->uses, 0);
    EXPECT_EQ(head.friends[0]->Where(), "row/label");
}

TEST(Lifecycle, EverythingDelayedIsDroppedWithItsOwnerAtASceneSwitch) {
    Scenes::Register("Empty", [] {});
    Signal<> signal;
    // Ties the same note to one owner in four ways: a connection, a tween, a delayed call and a
    // worker's reply. An owner that lives on therefore writes its name four times.
    const auto schedule = [&](const char* name, Component& owner) {
        const auto note = [name] { diary.push_back(name); };
        signal.Connect(owner, note);
        Tween::Delay(owner, 0.5f, note);
        owner.CallAfter(0.5f, note);
        Workers::Post(
            owner, [] {}, note);
    };
    schedule("gone", SceneObject::Create("gone").Add<Component>());
    Component& survivor = SceneObject::Create("kept").Add<Component>();
    // Persistence carries the object through the load, and its pending callbacks with it. The
    // other owner goes with its scene and silences its four.
    Scenes::MakePersistent(survivor.object());
    schedule("kept", survivor);

    Scenes::Load("Empty");
    Play(1.f);
    // Fired after the switch, so a connection that outlived its owner would show up here.
    signal();
    EXPECT_THAT(TakeDiary(), ElementsAre("kept", "kept", "kept", "kept"));
}

TEST(Signals, FireASnapshotAndSurviveTheirHandlers) {
    Tracked first, second, late;
    auto signal = std::make_unique<Signal<int>>();
    // A firing works on the handlers connected when it began: second is still called after being
    // disconnected, and late has to wait for the next firing.
    signal->Connect(first, [&](int) {
        signal->Disconnect(second);
        signal->Connect(late, [](int) { diary.push_back("late"); });
    });
    signal->Connect(second, [](int value) { diary.push_back("second " + std::to_string(value)); });
    (*signal)(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("second 1"));

    // Drops the old handler, which would otherwise disconnect second again and connect another
    // late.
    signal->Disconnect(first);
    // The handlers now stand as late, first, second. The middle one destroys the signal while it
    // is firing, and the snapshot must outlast that, because "after" is still due.
    signal->Connect(first, [&](int) { signal.reset(); });
    signal->Connect(second, [](int) { diary.push_back("after"); });
    (*signal)(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("late", "after"));
}

TEST(Scenes, AnAsynchronousLoadWaitsAtNineTenthsAndEveryLoadIsAnnounced) {
    for (const char* name : {"Menu", "Extra", "Town"}) Scenes::Register(name, [name] { SceneObject::Create(name); });
    Scenes::OnLoaded.Connect(Owner::Forever(), [](Scene& scene, LoadMode) { diary.push_back(scene.Name()); });
    // Loads by number; Menu is what appears, being the first one registered here.
    Scenes::Load(0);
    Scenes::Load("Extra", LoadMode::Additive);
    const auto load = Scenes::LoadAsync("Town");
    // Holds the finished load back: progress stops at 0.9, and Menu stays active however long the
    // frames go on.
    load->allowActivation = false;
    Play(1.f);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::Active().Name(), "Menu");
    EXPECT_EQ(Scenes::FindByName("Extra")->OwningScene().Index(), 1);

    // The switch then takes one frame. Town replaces the additive scene as well as the active one.
    load->allowActivation = true;
    PlayFrames(1);
    EXPECT_TRUE(load->done);
    EXPECT_FALSE(Scenes::FindByName("Menu") || Scenes::FindByName("Extra"));
    EXPECT_THAT(TakeDiary(), ElementsAre("Menu", "Extra", "Town"));
    EXPECT_THROW(Scenes::Load("Nowhere"), std::runtime_error);
}

TEST(Assets, AreFoundByTypeAndNameAndMadeOnceOnFirstUse) {
    int made = 0;
    // Registering stores the recipe without running it. The first Load makes the template and the
    // second reuses it, so made stops at 1.
    Assets::Register<Template>("cone", [&] {
        ++made;
        return Template{"cone", [](SceneObject& root) { root.SetTag("Obstacle"); }};
    });
    EXPECT_EQ(made, 0);
    SceneObject& road = SceneObject::Create("road");
    road.SetLayer(9);
    // The template sets a tag but no layer; the 9 comes from the road it is placed under.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Assets::Load<Template>("cone")->Instantiate(road.transform()).Layer(), 9);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Scenes::FindAllByTag("Obstacle").size(), 2u);
    // The type is part of the lookup, so the template's name finds no string. Find answers with an
    // empty result, where Load throws.
    EXPECT_FALSE(Assets::Find<std::string>("cone"));
    EXPECT_THROW(Assets::Load<Template>("barrel"), std::runtime_error);
}

TEST(Transforms, KeepTheirWorldPoseUnderANewParentAndFollowItAfterwards) {
    Transform& parent = SceneObject::Create("parent").transform();
    parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2.f));
    Transform& child = SceneObject::Create("child").transform();
    child.SetPosition({14, 0, 0});
    // The parent's 90 degree turn points its local z along world x. The child is 4 away and the
    // parent's scale is 2, so its local position becomes {0, 0, 2}.
    child.SetParent(parent);
    EXPECT_TRUE(Near(child.LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(Near(child.WorldScale(), kOne));

    // At 180 degrees local z points along world -z, which puts the child 2 * 2 = 4 behind the
    // parent's position. It kept its own facing when adopted, so it has turned by 90 degrees and
    // now faces right.
    parent.Rotate({0, 90, 0});
    EXPECT_TRUE(Near(child.Position(), {10, 0, -4}));
    EXPECT_TRUE(Near(child.Forward(), kRight));
    EXPECT_TRUE(Near(MultiplyPoint(child.WorldToLocal(), child.TransformPoint({1, 2, 3})), {1, 2, 3}));
    // Going below its own child would close a loop in the hierarchy.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
    EXPECT_THAT(diary, IsEmpty());
}

/// Counts the moves it hears of.
struct MoveListener : Component {
    int heard = 0;
    void OnTransformChanged(const Transform&) override { ++heard; }
};

TEST(Transforms, EveryMoveOfAnAncestorReachesListenersAndVersionsEvenBeforeAnyoneReads) {
    Transform& root = SceneObject::Create("root").transform();
    Transform& middle = root.object().AddChild("middle", {0, 1, 0}).transform();
    Transform& leaf = middle.object().AddChild("leaf", {0, 0, 1}).transform();
    // Makes two moves with no read between them, since the second must count even when the first
    // has already left the hierarchy waiting to be recomputed. The root ends at x + 1.
    const auto moveTwice = [&](float x) {
        root.SetLocalPosition({x, 0, 0});
        root.SetLocalPosition({x + 1, 0, 0});
    };
    moveTwice(1);
    const std::uint32_t seen = leaf.Version();
    moveTwice(3);
    EXPECT_NE(leaf.Version(), seen);
    EXPECT_TRUE(Near(leaf.Position(), {4, 1, 1}));

    // A listener that comes below a hierarchy that is waiting to be recomputed hears every move after it.
    moveTwice(5);
    auto& listener = leaf.object().Add<MoveListener>();
    moveTwice(7);
    EXPECT_EQ(listener.heard, 2);
    // And so does one under a child that came since.
    auto& late = middle.object().AddChild("late").Add<MoveListener>();
    moveTwice(9);
    EXPECT_EQ(listener.heard, 4);
    EXPECT_EQ(late.heard, 2);
    EXPECT_TRUE(Near(leaf.Position(), {10, 1, 1}));
}

/// Starts another listener on the first move it hears of.
struct Recruiter : Component {
    // Must be set before the first move, because the hook dereferences it.
    Transform* where = nullptr;
    MoveListener* recruit = nullptr;
    void OnTransformChanged(const Transform&) override {
        if (!recruit) recruit = &where->object().Add<MoveListener>();
    }
};

TEST(Transforms, AListenerStartedDuringAMoveAndAChildMovedElsewhereHearAndCountTheMovesAfterIt) {
    Transform& root = SceneObject::Create("root").transform();
    Transform& quiet = root.object().AddChild("quiet").transform();
    Transform& deep = quiet.object().AddChild("deep").transform();
    auto& recruiter = root.object().AddChild("recruiter").Add<Recruiter>();
    recruiter.where = &deep;
    // The quiet branch is walked, and found to have nobody listening, before the recruiter hears of the move.
    root.SetLocalPosition({1, 0, 0});
    // The recruit joined during the move before, so this is the first one it counts. A branch once
    // found to be silent has to be walked again.
    root.SetLocalPosition({2, 0, 0});
    ASSERT_TRUE(recruiter.recruit);
    EXPECT_EQ(recruiter.recruit->heard, 1);

    // Under another parent, the versions below it change with that parent's moves and no longer with the old one's.
    Transform& other = SceneObject::Create("other").transform();
    const std::uint32_t before = deep.Version();
    // Keeps the world position {2, 0, 0}, yet still changes the version and counts as a move for
    // the listener.
    quiet.SetParent(other);
    EXPECT_NE(deep.Version(), before);
    const std::uint32_t settled = deep.Version();
    root.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(deep.Version(), settled);
    other.SetLocalPosition({0, 5, 0});
    EXPECT_NE(deep.Version(), settled);
    EXPECT_TRUE(Near(deep.Position(), {2, 5, 0}));
    // One for the root's second move, one for the change of parent and one for the other parent's
    // move. The root's move to 3 is not among them.
    EXPECT_EQ(recruiter.recruit->heard, 3);
}

}  // namespace
