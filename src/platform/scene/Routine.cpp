/*
 * Keeps the started routines in one global list and resumes each when the wait of its innermost
 * nested routine is over. Start appends a routine and runs it to its first wait, and Update goes
 * on from there. Stopping, or the death of the owner, only marks a routine as ended; its frame is
 * destroyed when Update takes it off the list.
 */
#include "platform/scene/Routine.h"

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Time.h"

namespace {

/// Frame times are floats, so sixty sixtieths may fall just short of a second.
constexpr double WaitTolerance = 1e-5;

struct RoutineList {
    std::vector<std::unique_ptr<RunningRoutine>> running;
};

bool IsDone(Routine::promise_type& promise) {
    return Routine::Frame::from_promise(promise).done();
}

} // namespace

Routine::~Routine() {
    // The frame is null after a move. Destroying it destroys its locals, and with them any nested
    // routine it is waiting for.
    if (_frame)
        _frame.destroy();
}

// Hands an error on to whoever awaited: the parent routine when it is resumed, or Advance for the
// outermost one.
void Routine::await_resume() const {
    if (_frame.promise().error)
        std::rethrow_exception(_frame.promise().error);
}

// The end is fixed at construction: 0.5 seconds asked for at time 10 are over from 10.49999 on.
WaitForSeconds::WaitForSeconds(double seconds)
    : _until(Time::Instance().time + seconds - WaitTolerance), _frame(Time::Instance().frameCount) {}

bool WaitForSeconds::IsOver(RoutineStep step) const {
    const Time& now = Time::Instance();
    // The frame has to be a later one, or a wait of 0 seconds would be over at once.
    return step == RoutineStep::AfterTweens && now.frameCount > _frame && now.time >= _until;
}

Routine::promise_type& RunningRoutine::Innermost() const {
    Routine::promise_type* promise = &_routine._frame.promise();
    // A finished child stays linked until its parent is resumed, so the search stops at the
    // parent, whose turn it is.
    while (promise->child && !IsDone(*promise->child))
        promise = promise->child;
    return *promise;
}

void RunningRoutine::Advance() {
    // Nested routines are resumed from this loop and not by one another, which would deepen the stack without end.
    do {
        Routine::promise_type& promise = Innermost();
        // Cleared before resuming, because the next co_await sets one of them during the call.
        promise.wait = nullptr;
        promise.child = nullptr;
        Routine::Frame::from_promise(promise).resume();
        // Stopped before its error is rethrown, so handles already test false when the error is
        // reported.
        if (_routine._frame.done()) {
            Stop();
            ErrorBoundary::Run([this] { _routine.await_resume(); });
        }
    } while (!ended() && !Innermost().wait);
}

Handle<RunningRoutine> Routines::Start(Lifetime owner, Routine routine) {
    if (!owner.alive())
        return nullptr;
    auto& running = Global<RoutineList>().running;
    // Held by pointer, so the reference stays good if the routine starts others and the list
    // grows.
    RunningRoutine& started = *running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    started.Advance();
    return started;
}

void Routines::StopAll(Lifetime owner) {
    for (const auto& routine : Global<RoutineList>().running)
        if (routine->_owner == owner)
            routine->Stop();
}

void Routines::Update(RoutineStep step) {
    auto& running = Global<RoutineList>().running;
    // Routines started during this loop lie beyond the count and are first looked at in the next
    // update. One that has not ended has a wait here, since Advance returns only at a wait or at
    // the end.
    for (size_t i = 0, count = running.size(); i < count; ++i)
        if (RunningRoutine& routine = *running[i]; !routine.ended() && routine.Innermost().wait->IsOver(step))
            routine.Advance();

    // Backwards, so that erasing shifts only entries already visited.
    for (size_t i = running.size(); i-- > 0;) {
        if (!running[i]->ended())
            continue;
        // Off the list first: the destructors of its locals may start or stop others.
        const std::unique_ptr<RunningRoutine> last = std::move(running[i]);
        running.erase(running.begin() + static_cast<ptrdiff_t>(i));
    }
}
