#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

class Component;
struct RoutineRecord;

// Waits a routine can co_await.
struct NextFrame {};
struct Frames {
    int count;
};
struct EndOfFrame {};
struct Seconds {  // scaled time
    double seconds;
};
struct RealSeconds {  // unscaled time
    double seconds;
};
struct Until {  // checked at once, then once per frame after Update
    std::function<bool()> predicate;
};

enum class WaitKind { None, Frames, EndOfFrame, Seconds, RealSeconds, Until };

// A resumable behaviour: a function returning Routine that co_awaits the waits above or another Routine.
// Started with Component::StartRoutine (or Routines::Start), it runs at once up to its first wait.
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        long waitFrame = 0;
        int waitFrames = 0;
        double waitStart = 0;
        double waitSeconds = 0;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> continuation;
        RoutineRecord* record = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            promise_type* p;
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) noexcept {}
            void await_resume() noexcept { p->wait = WaitKind::None; }
        };
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(Frames f);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(Seconds s);
        WaitAwaiter await_transform(RealSeconds s);
        WaitAwaiter await_transform(Until u);

        struct ChildAwaiter {
            std::coroutine_handle<promise_type> child;
            explicit ChildAwaiter(std::coroutine_handle<promise_type> c) : child(c) {}
            ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
            ChildAwaiter(const ChildAwaiter&) = delete;
            ~ChildAwaiter() {
                if (child) child.destroy();
            }
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
            void await_resume() noexcept {}
        };
        ChildAwaiter await_transform(Routine&& child);
        ChildAwaiter await_transform(Routine& child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine; StopRoutine with a handle of a finished routine does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// The scheduler of every running routine; the engine drives it.
class Routines {
public:
    // Starts a routine not bound to a component: it lives until it ends or is stopped.
    static RoutineHandle Start(Routine routine);
    static RoutineHandle StartOn(Component* owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAllOf(Component* owner);
    static bool IsRunning(RoutineHandle handle);
    static int Count();

    // Engine use.
    static void RunFrameWaits();  // after Update
    static void RunEndOfFrame();  // after rendering
    static void StopAll();
};

}  // namespace platform
