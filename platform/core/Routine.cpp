/*
 * Runs coroutines as routines, each kept by a record in the run's Scheduler. StartOn resumes a
 * routine at once; each co_await then goes straight on, notes its wait in the promise and returns
 * to the scheduler, or passes control to a child routine. A record's root is the outermost
 * coroutine and its leaf the innermost, whose wait RunPass checks. Finished records are only
 * marked done while a pass or resume is under way, and erased afterwards.
 */
#include "platform/core/Routine.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"

#include <exception>
#include <memory>
#include <vector>

namespace platform {

struct RoutineRecord {
    uint64_t id;
    Component* owner;  // null for routines of the process
    Routine::Handle root;
    Routine::Handle leaf;
    // True while the coroutine is on the call stack, when its frame must not be destroyed.
    bool running = false;
    // Set by a stop that comes while running; Resume destroys the frame once control is back.
    bool stopped = false;
    bool done = false;
};

namespace {

// The routines of one run.
struct Scheduler {
    std::vector<std::unique_ptr<RoutineRecord>> records;
    // Starts at 1 because a handle with id 0 means no routine.
    uint64_t nextId = 1;
    int depth = 0;  // nesting of scheduler loops; records are compacted only at depth 0

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() {
        // The records took the frames over from their Routine objects, so nothing else would free
        // those still suspended.
        for (auto& r : records)
            if (r->root && !r->done) r->root.destroy();
    }
};

Scheduler& Sched() {
    return RunState::Get<Scheduler>();
}

void DestroyRecord(RoutineRecord& r) {
    // The stop functions lower the count and clear the owner themselves, so a routine stopped
    // while running is not counted down twice.
    if (r.owner) r.owner->routineCount_--;
    r.owner = nullptr;
    if (r.root) r.root.destroy();
    r.root = {};
    r.leaf = {};
    r.done = true;
}

void Compact() {
    auto& s = Sched();
    if (s.depth != 0) return;
    std::erase_if(s.records, [](const std::unique_ptr<RoutineRecord>& r) { return r->done; });
}

void Resume(RoutineRecord& r) {
    auto& s = Sched();
    ++s.depth;
    r.running = true;
    // The routine may start or stop others here, or itself. The record stays valid because the
    // vector holds pointers and Compact erases nothing while depth is above 0.
    r.leaf.resume();
    r.running = false;
    --s.depth;
    // A finished child does not count: root is done only when the outermost coroutine has ended.
    if (r.stopped || (r.root && r.root.done())) DestroyRecord(r);
}

bool Ready(const Routine::promise_type& p, bool endOfFrame) {
    switch (p.wait) {
        case WaitKind::None:
            return false;
        case WaitKind::EndOfFrame:
            return endOfFrame;
        case WaitKind::Frames:
            // Counted from the frame of the wait: begun in frame 10, NextFrame is ready in frame
            // 11 and Frames{3} in frame 13.
            return !endOfFrame && Time::frameCount() >= p.waitFrame + p.waitFrames;
        case WaitKind::Seconds:
            // The frame test makes even Seconds{0} wait for a later frame. The 1e-6 absorbs
            // rounding: ten steps of 0.1 add up to just under 1 and still complete Seconds{1}.
            return !endOfFrame && p.waitFrame < Time::frameCount() &&
                   Time::timeAsDouble() - p.waitStart + 1e-6 >= p.waitSeconds;
        case WaitKind::RealSeconds:
            return !endOfFrame && p.waitFrame < Time::frameCount() &&
                   Time::unscaledTimeAsDouble() - p.waitStart + 1e-6 >= p.waitSeconds;
        case WaitKind::Until:
            return !endOfFrame && p.waitFrame < Time::frameCount() && p.until && p.until();
    }
    return false;
}

void RunPass(bool endOfFrame) {
    auto& s = Sched();
    ++s.depth;
    // Fixed before the loop, so routines started during this pass are first checked in a later
    // one; StartOn has already run them to their first wait.
    size_t count = s.records.size();
    for (size_t i = 0; i < count && i < s.records.size(); ++i) {
        RoutineRecord* r = s.records[i].get();
        if (r->done || r->stopped || r->running || !r->leaf) continue;
        if (Ready(r->leaf.promise(), endOfFrame)) Resume(*r);
    }
    --s.depth;
    Compact();
}

Routine::promise_type::WaitAwaiter Suspend(Routine::promise_type* p, WaitKind kind) {
    p->wait = kind;
    p->waitFrame = Time::frameCount();
    return {p, false};
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A child that ends makes its parent the leaf again and resumes it directly, without waiting
    // for the next pass. With no parent, control returns to Resume.
    if (p.continuation) {
        if (p.record) p.record->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // The exception stops here, so the routine counts as ended; a parent awaiting it carries on
    // after its co_await as if the child had finished normally.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    auto a = Suspend(this, WaitKind::Frames);
    waitFrames = 1;
    return a;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Frames f) {
    // Zero or fewer frames continues without suspending.
    if (f.count <= 0) return {this, true};
    auto a = Suspend(this, WaitKind::Frames);
    waitFrames = f.count;
    return a;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    return Suspend(this, WaitKind::EndOfFrame);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Seconds s) {
    auto a = Suspend(this, WaitKind::Seconds);
    waitStart = Time::timeAsDouble();
    waitSeconds = s.seconds;
    return a;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RealSeconds s) {
    auto a = Suspend(this, WaitKind::RealSeconds);
    waitStart = Time::unscaledTimeAsDouble();
    waitSeconds = s.seconds;
    return a;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Until u) {
    if (!u.predicate || u.predicate()) return {this, true};
    auto a = Suspend(this, WaitKind::Until);
    until = std::move(u.predicate);
    return a;
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    // The awaiter owns the child frame until the awaiting expression ends.
    return ChildAwaiter(child.Release());
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine& child) {
    // Empties the named Routine, so awaiting it a second time finds no child and goes straight on.
    return ChildAwaiter(child.Release());
}

std::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(
    std::coroutine_handle<promise_type> parent) noexcept {
    promise_type& cp = child.promise();
    // The child joins its parent's record as the leaf, so passes check its wait instead of the
    // parent's. Returning its handle starts it at once.
    cp.continuation = parent;
    cp.record = parent.promise().record;
    if (cp.record) cp.record->leaf = child;
    parent.promise().wait = WaitKind::None;
    return child;
}

RoutineHandle Routines::Start(Routine routine) {
    return StartOn(nullptr, std::move(routine));
}

RoutineHandle Routines::StartOn(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto& s = Sched();
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = s.nextId++;
    rec->owner = owner;
    rec->root = routine.Release();
    rec->leaf = rec->root;
    rec->root.promise().record = rec.get();
    RoutineRecord* r = rec.get();
    s.records.push_back(std::move(rec));
    // Counted before the first resume, which may already end the routine and lower the count
    // again.
    if (owner) owner->routineCount_++;
    // Copied now because Compact frees the record if the routine ends before its first wait.
    RoutineHandle handle{r->id};
    Resume(*r);
    Compact();
    return handle;
}

void Routines::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& r : Sched().records) {
        if (r->id != handle.id || r->done) continue;
        if (r->owner) r->owner->routineCount_--;
        r->owner = nullptr;
        if (r->running)
            r->stopped = true;
        else
            DestroyRecord(*r);
    }
    Compact();
}

void Routines::StopAllOf(Component* owner) {
    // The owner's count spares a scan of all records when it has no routines.
    if (!owner || owner->routineCount_ == 0) return;
    for (auto& r : Sched().records) {
        if (r->owner != owner || r->done) continue;
        owner->routineCount_--;
        r->owner = nullptr;
        if (r->running)
            r->stopped = true;
        else
            DestroyRecord(*r);
    }
    Compact();
}

bool Routines::IsRunning(RoutineHandle handle) {
    // A routine stopped from within reports false at once, though its frame lives until it next
    // suspends or ends.
    for (auto& r : Sched().records)
        if (r->id == handle.id) return !r->done && !r->stopped;
    return false;
}

int Routines::Count() {
    int n = 0;
    for (auto& r : Sched().records)
        n += (!r->done && !r->stopped) ? 1 : 0;
    return n;
}

void Routines::RunFrameWaits() {
    RunPass(false);
}
void Routines::RunEndOfFrame() {
    RunPass(true);
}

void Routines::StopAll() {
    auto& s = Sched();
    for (auto& r : s.records) {
        if (r->owner) r->owner->routineCount_--;
        r->owner = nullptr;
        if (r->running)
            r->stopped = true;
        else if (!r->done)
            DestroyRecord(*r);
    }
    Compact();
}

}  // namespace platform
