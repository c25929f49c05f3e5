/*
 * Plays tweens: timed states that turn elapsed time into eased progress for a callback. Custom
 * puts a state in the list that Playing owns; handles hold only weak pointers to it. PlayAll adds
 * the frame's time to the running top-level states and calls Play, which goes down through Advance
 * and Show into the members of a sequence. Rewind is the way back, for restarts and yoyo loops.
 * Callbacks may kill, complete or create tweens, so liveness is checked again after them.
 */
#include "engine/core/Tween.h"

#include "engine/core/Frame.h"

namespace engine {

/// A stretch of time with something to show. A sequence shows its members; a callback is a member of no length.
struct detail::TweenState {
    struct Member {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    // Custom fills target and duration by position, so these two must stay first and in this
    // order.
    Owner target;
    double duration = 0, delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool relative = false;
    std::function<void(bool)> begin;
    std::function<void(float)> apply;
    std::function<void()> onStart, onUpdate, onStep, onComplete;
    std::vector<Member> members;  ///< in order of their start
    double lastAppendedAt = 0;

    std::uint64_t bornInFrame = Time::FrameCount();
    double elapsed = 0;
    double shownAt = 0;  ///< within the current loop
    int loopsDone = 0;
    bool begun = false, finished = false, killed = false, paused = false, nested = false, completing = false;

    bool Usable() const { return !killed && target.Alive(); }
    bool Active() const { return !finished && Usable(); }
    /// An endless member counts as one loop.
    double Length() const { return delay + duration * std::max(loops, 1); }
    bool Backwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
};

namespace {

using State = detail::TweenState;

// In seconds. Summed frame times can just miss a loop's end: 0.2999995 of 0.3 counts as the end.
constexpr double kRounding = 1e-6;

void Call(const State& tween, const std::function<void()>& callback) {
    if (callback) Faults::Guard("a tween's callback", tween.target, callback);
}

// A tween of no length has progress 1 at once, which avoids dividing by zero.
void ShowLeaf(State& tween, double at) {
    if (tween.apply) tween.apply(Evaluate(tween.ease, tween.duration > 0 ? float(at / tween.duration) : 1.f));
}

/// Takes back what a tween has shown, as far as `at` within a loop. No callback runs.
void Rewind(State& tween, double at) {
    if (!tween.begun || !tween.Usable()) return;
    if (tween.duration > 0) ShowLeaf(tween, at);
    // Latest first, so that where two members drive the same value, the earlier one's start is
    // written last.
    for (auto member = tween.members.rbegin(); member != tween.members.rend(); ++member) {
        State& inner = *member->tween;
        const double innerAt = at - member->start - inner.delay;
        // Skips members not yet reached and those that ended before `at`. Going from 3 back to 1,
        // a member starting at 2 is clamped to its own start, and one spanning 0 to 2 is shown at
        // 1.
        if (member->start > tween.shownAt || (at > 0 && member->start + inner.Length() < at)) continue;
        Rewind(inner, std::clamp(innerAt, 0.0, inner.duration));
        // Lets Show play the member again. `begun` stays set, so its start value is not read a
        // second time.
        inner.finished = false;
        inner.loopsDone = 0;
    }
    tween.shownAt = at;
}

void Advance(State& tween, double time, const State& root);

void Show(State& tween, double at, const State& root) {
    // With a duration of 1, 0.25 into a backward loop shows 0.75. Members are rewound, not
    // advanced, so their callbacks stay silent.
    if (tween.Backwards(tween.loopsDone)) return Rewind(tween, tween.duration - at);
    ShowLeaf(tween, at);
    tween.shownAt = at;
    for (std::size_t i = 0; i < tween.members.size() && root.Usable(); ++i) {
        // A copy, found by index: a callback may insert into this sequence and reallocate the
        // list.
        const State::Member member = tween.members[i];
        if (member.tween->Active()) Advance(*member.tween, at - member.start, root);
    }
}

/// Plays up to `time` after the tween's own start, through every loop and callback on the way. A callback may kill the
/// root, which ends it there.
void Advance(State& tween, double time, const State& root) {
    time -= tween.delay;
    if (time + kRounding < 0) return;
    if (!std::exchange(tween.begun, true)) {
        if (tween.begin) tween.begin(tween.relative);
        Call(tween, tween.onStart);
    }
    // One long frame may hold several loops. With a duration of 0.5 and 3 loops, a time of 1.2
    // shows the end twice, then 0.2 within the third.
    while (root.Usable() && tween.Active()) {
        const double at = time - tween.loopsDone * tween.duration;
        const bool loopEnds = at + kRounding >= tween.duration;
        Show(tween, loopEnds ? tween.duration : std::max(at, 0.0), root);
        if (!root.Usable() || !tween.Active()) return;
        Call(tween, tween.onUpdate);
        if (!loopEnds || !tween.Active()) return;

        // Marked before the callbacks, which therefore see a tween that is no longer active.
        const bool wasLast = tween.finished = ++tween.loopsDone == tween.loops;
        Call(tween, tween.onStep);
        if (wasLast) return Call(tween, tween.onComplete);
        if (!tween.Active()) return;
        // Members must lose their finished mark to play in the next loop. Yoyo gets this from its
        // backward loop.
        if (tween.loopType == LoopType::Restart && !tween.members.empty()) Rewind(tween, 0);
        // Such a loop takes no time, so without this the function would never return.
        if (tween.duration <= 0 && tween.loops < 0) return;
    }
}

void Play(State& tween) {
    // `begin` and `apply` run unguarded. What they throw ends this tween, with its whole sequence,
    // and the others play on.
    try {
        Advance(tween, tween.elapsed, tween);
    } catch (...) {
        Faults::ReportCurrent("a tween", tween.target);
        tween.killed = true;
    }
}

void PlayAll();

std::vector<std::shared_ptr<State>>& Playing() {
    static auto& playing = []() -> auto& {
        Frame::AddSystem(Phase::Tweens, PlayAll);
        Frame::AddSystem(
            Phase::Shutdown, [] { Playing().clear(); }, -1000);
        // Never deleted, so no order of static destruction at exit can leave it dangling.
        return *new std::vector<std::shared_ptr<State>>;
    }
    ();
    return playing;
}

void PlayAll() {
    auto& playing = Playing();
    // By index up to the old count: callbacks may add tweens, which can move the vector's storage,
    // and those wait for the next pass.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        State& tween = *playing[i];
        if (tween.nested || tween.paused || !tween.Active()) continue;
        // The time of the frame that made it had passed before it existed.
        if (tween.bornInFrame != Time::FrameCount()) tween.elapsed += Time::RealDelta();
        Play(tween);
    }
    // Nested tweens leave the list too, as their sequence shares ownership of them.
    std::erase_if(playing, [](const auto& tween) { return tween->nested || !tween->Active(); });
}

// Returns owning copies, because completing a tween runs callbacks that may change the playing
// list.
std::vector<std::shared_ptr<State>> TweensOf(Owner target) {
    std::vector<std::shared_ptr<State>> found;
    for (const auto& tween : Playing())
        if (tween->target == target && !tween->nested && tween->Active()) found.push_back(tween);
    return found;
}

template <class Field, class Value>
void Set(const std::weak_ptr<State>& handle, Field State::*field, Value value) {
    if (const auto tween = handle.lock()) (*tween).*field = std::move(value);
}

}  // namespace

Tween Tween::Custom(Owner target, float seconds, std::function<void(bool)> begin, std::function<void(float)> apply) {
    const auto& tween = Playing().emplace_back(std::make_shared<State>(State{target, std::max(seconds, 0.f)}));
    tween->begin = std::move(begin);
    tween->apply = std::move(apply);
    return Tween(tween);
}

Tween Tween::Delay(Owner owner, float seconds, std::function<void()> action) {
    return Custom(owner, seconds, {}, {}).OnComplete(std::move(action));
}

Tween Tween::Sequence(Owner owner) {
    return Custom(owner, 0.f, {}, {});
}

Tween Tween::Insert(float at, Tween tween) const {
    const auto sequence = state_.lock(), member = tween.state_.lock();
    if (!sequence || !member) return *this;
    member->nested = true;
    // Members with equal starts keep the order in which they were inserted.
    const auto place = std::ranges::upper_bound(sequence->members, double(at), {}, &State::Member::start);
    sequence->members.insert(place, {at, member});
    // The length is read now, so set the member's delay and loops first: 0.5 seconds twice after a
    // delay of 0.25, put at 1, needs 2.25. Rounded to float because Join passes the time as one
    // and must land on the same value.
    sequence->duration = std::max(sequence->duration, double(float(at + member->Length())));
    return *this;
}

Tween Tween::Append(Tween tween) const {
    if (const auto sequence = state_.lock()) sequence->lastAppendedAt = sequence->duration;
    return Join(std::move(tween));
}

Tween Tween::Join(Tween tween) const {
    const auto sequence = state_.lock();
    return sequence ? Insert(float(sequence->lastAppendedAt), std::move(tween)) : *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return Append(Delay(Owner::Forever(), seconds, {}));
}
// A tween of no length, which completes as soon as the sequence reaches it.
Tween Tween::AppendCallback(std::function<void()> action) const {
    return Append(Delay(Owner::Forever(), 0.f, std::move(action)));
}
Tween Tween::InsertCallback(float at, std::function<void()> action) const {
    return Insert(at, Delay(Owner::Forever(), 0.f, std::move(action)));
}

Tween Tween::SetEase(Ease ease) const {
    return Set(state_, &State::ease, ease), *this;
}
Tween Tween::SetDelay(float seconds) const {
    return Set(state_, &State::delay, seconds), *this;
}
Tween Tween::SetRelative() const {
    return Set(state_, &State::relative, true), *this;
}
Tween Tween::OnStart(std::function<void()> action) const {
    return Set(state_, &State::onStart, std::move(action)), *this;
}
Tween Tween::OnUpdate(std::function<void()> action) const {
    return Set(state_, &State::onUpdate, std::move(action)), *this;
}
Tween Tween::OnStepComplete(std::function<void()> action) const {
    return Set(state_, &State::onStep, std::move(action)), *this;
}
Tween Tween::OnComplete(std::function<void()> action) const {
    return Set(state_, &State::onComplete, std::move(action)), *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Loops are counted before they are compared, so a count of 0 would never match and would run
    // without end.
    Set(state_, &State::loops, count == 0 ? 1 : count);
    Set(state_, &State::loopType, type);
    return *this;
}

bool Tween::Active() const {
    const auto tween = state_.lock();
    return tween && tween->Active();
}

void Tween::Kill() const {
    Set(state_, &State::killed, true);
}
// Time does not add up while paused, so the tween goes on from the same place. Complete ignores
// the pause.
void Tween::Pause() const {
    Set(state_, &State::paused, true);
}
void Tween::Resume() const {
    Set(state_, &State::paused, false);
}

void Tween::Complete() const {
    const auto tween = state_.lock();
    if (!tween || !tween->Active() || tween->loops < 0) return;
    // The callbacks on the way may ask for the same again.
    if (std::exchange(tween->completing, true)) return;
    tween->elapsed = tween->Length();
    Play(*tween);
    tween->completing = false;
}

bool Tween::IsTweening(Owner target) {
    return !TweensOf(target).empty();
}

void Tween::KillAll(Owner target) {
    for (const auto& tween : TweensOf(target)) Tween(tween).Kill();
}

void Tween::CompleteAll(Owner target) {
    for (const auto& tween : TweensOf(target)) Tween(tween).Complete();
}

void Tween::PauseAll(Owner target) {
    for (const auto& tween : TweensOf(target)) Tween(tween).Pause();
}

void Tween::ResumeAll(Owner target) {
    for (const auto& tween : TweensOf(target)) Tween(tween).Resume();
}

// The copied handle is weak, so waiting does not keep the tween alive; a killed or dropped one
// ends the wait as well.
Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.Active(); });
}

}  // namespace engine
