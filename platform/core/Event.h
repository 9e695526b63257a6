/*
 * Delivers a call to a list of handlers and lets subscribers leave by destroying a move-only
 * handle. The event owns its list in a shared state, while a handle holds a weak pointer to that
 * state and an id, so either may die first. Removal during a raise only marks a slot; marked slots
 * are erased once the outermost raise has ended.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

namespace detail {
struct EventStateBase {
    virtual ~EventStateBase() = default;
    virtual void Unsubscribe(uint64_t id) = 0;
};
}  // namespace detail

// Ends one subscription when reset or destroyed. Move-only.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, uint64_t id) : state_(std::move(state)), id_(id) {}
    Subscription(Subscription&& o) noexcept : state_(std::move(o.state_)), id_(o.id_) { o.id_ = 0; }
    // The old subscription ends before the new one is taken over. Without the self check,
    // assigning a handle to itself would end its own subscription.
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            state_ = std::move(o.state_);
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (id_ == 0) return;
        if (auto s = state_.lock()) s->Unsubscribe(id_);
        state_.reset();
        id_ = 0;
    }
    // Tells that the event still exists, not that the handler is listed: it stays true after
    // Event::Clear, where IsSubscribed gives false.
    bool Active() const { return id_ != 0 && !state_.expired(); }
    uint64_t Id() const { return id_; }
    bool IsOf(const detail::EventStateBase* state) const {
        auto s = state_.lock();
        return s && s.get() == state;
    }

private:
    std::weak_ptr<detail::EventStateBase> state_;
    uint64_t id_ = 0;
};

// A multicast list of callbacks. Raising tolerates handlers that subscribe (called from the next raise on),
// unsubscribe (skipped at once), raise the event again, or destroy the event's owner.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    // Dropping the result ends the subscription at once, since the temporary's destructor calls
    // Reset.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        uint64_t id = state_->nextId++;
        state_->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(handler), false}));
        return Subscription(std::weak_ptr<detail::EventStateBase>(state_), id);
    }

    // Subscribes for the life of the event (the owner outlives or equals the handler's captures).
    void SubscribeForever(Handler handler) {
        uint64_t id = state_->nextId++;
        state_->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(handler), false}));
    }

    void Raise(Args... args) const {
        // Keeps the state through the loop even if a handler destroys the event. The guard is
        // declared later and so destroyed earlier, which lets it compact while the state is still
        // held.
        std::shared_ptr<State> keep = state_;
        State& s = *keep;
        // Fixed at entry: with 3 slots, a fourth added by a handler waits for the next raise.
        // Slots are held by pointer, so growth of the vector does not move the one being run.
        size_t count = s.slots.size();
        ++s.depth;
        struct DepthGuard {
            State& s;
            ~DepthGuard() {
                if (--s.depth == 0 && s.dirty) s.Compact();
            }
        } guard{s};
        for (size_t i = 0; i < count && i < s.slots.size(); ++i) {
            Slot* slot = s.slots[i].get();
            if (!slot->removed && slot->fn) slot->fn(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    int Count() const {
        int n = 0;
        for (auto& s : state_->slots)
            n += s->removed ? 0 : 1;
        return n;
    }
    bool Empty() const { return Count() == 0; }
    // Whether the subscription's handler is still in this event's list.
    bool IsSubscribed(const Subscription& subscription) const {
        // Ids start at 1 in each event, so two events can share an id; the owner is compared
        // first.
        if (subscription.Id() == 0 || !subscription.IsOf(state_.get())) return false;
        for (auto& s : state_->slots)
            if (s->id == subscription.Id() && !s->removed) return true;
        return false;
    }
    void Clear() {
        for (auto& s : state_->slots)
            s->removed = true;
        state_->dirty = true;
        if (state_->depth == 0) state_->Compact();
    }

private:
    struct Slot {
        uint64_t id;
        Handler fn;
        bool removed;
    };
    struct State : detail::EventStateBase {
        std::vector<std::unique_ptr<Slot>> slots;
        uint64_t nextId = 1;
        int depth = 0;
        bool dirty = false;
        void Unsubscribe(uint64_t id) override {
            // If handler A ends B's subscription during a raise, depth is 1 and B is only marked;
            // the loop skips it and the guard compacts at depth 0. Erasing here would shift the
            // running loop's indexes and could destroy a handler while it executes.
            for (auto& s : slots)
                if (s->id == id) s->removed = true;
            dirty = true;
            if (depth == 0) Compact();
        }
        void Compact() {
            std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return s->removed; });
            dirty = false;
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
