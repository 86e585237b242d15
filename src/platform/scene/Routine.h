// A routine is a coroutine that is spread over frames and dies with its owner:
//
//     Routine Blink() {
//         while (true) {
//             Toggle();
//             co_await WaitForSeconds(0.5f);
//         }
//     }
//     Routines::Start(this, Blink());
//
// Write routines as functions, not as capturing lambdas, and take arguments by value. Keep lambdas and aggregates out
// of `co_await` expressions (name them first): g++ 12 destroys such temporaries twice.
#pragma once

#include "platform/core/Handle.h"

#include <coroutine>
#include <exception>

class RoutineWait;

/// The return type of a routine. It does nothing until it is started, or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// What it is suspended on: at most one of these.
        const RoutineWait* wait = nullptr;
        promise_type* child = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame parent) const { parent.promise().child = &_frame.promise(); }
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// The two moments of a frame at which routines go on.
enum class RoutineStep { AfterTweens, EndOfFrame };

/// Base of all that a routine can await, other routines aside.
class RoutineWait {
public:
    RoutineWait() = default;
    RoutineWait(const RoutineWait&) = delete;

    virtual bool IsOver(RoutineStep step) const = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const { frame.promise().wait = this; }
    void await_resume() const {}

protected:
    ~RoutineWait() = default;
};

/// Goes on in the first later frame by which that much scaled time has passed.
class WaitForSeconds : public RoutineWait {
public:
    explicit WaitForSeconds(double seconds);
    bool IsOver(RoutineStep step) const override;

private:
    double _until;
    int64_t _frame;
};

class WaitForNextFrame final : public WaitForSeconds {
public:
    WaitForNextFrame() : WaitForSeconds(0) {}
};

/// Goes on after this frame's destruction and layout.
class WaitForEndOfFrame final : public RoutineWait {
public:
    WaitForEndOfFrame() {}
    bool IsOver(RoutineStep step) const override { return step == RoutineStep::EndOfFrame; }
};

/// A started routine. A handle to it tests false once it has ended or was stopped.
class RunningRoutine final : public Tracked {
public:
    RunningRoutine(Lifetime owner, Routine routine) : _owner(owner), _routine(std::move(routine)) {}

    /// It never goes on from its present, or next, wait.
    void Stop() { EndLifetime(); }

private:
    friend class Routines;

    bool ended() const { return !lifetime().alive() || !_owner.alive(); }
    Routine::promise_type& Innermost() const;
    void Advance();

    Lifetime _owner;
    Routine _routine;
};

class Routines {
public:
    /// Runs `routine` up to its first wait, now. It goes on, on an inactive object too, until it or `owner` ends.
    /// What it throws ends it and is reported to the `ErrorBoundary`.
    static Handle<RunningRoutine> Start(Lifetime owner, Routine routine);

    static void StopAll(Lifetime owner);

    /// Resumes, in the order they were started, the routines whose wait is over.
    static void Update(RoutineStep step);
};
