#include "platform/core/RunState.h"

#include "platform/core/Engine.h"

#include <atomic>

namespace platform {
namespace {
RunState& Detached() {
    static RunState detached;
    return detached;
}
}  // namespace

RunState& RunState::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->State() : Detached();
}

void RunState::ClearDetached() {
    Detached().Clear();
}

size_t RunState::NextId() {
    static std::atomic<size_t> next{0};
    return next++;
}

RunState::Slot& RunState::Insert(size_t id, std::unique_ptr<Slot> slot) {
    if (id >= slots_.size()) slots_.resize(id + 1);
    slots_[id] = std::move(slot);
    order_.push_back(id);
    return *slots_[id];
}

void RunState::Clear() {
    // A state's destructor may reach another facility, even one already gone: that one is made again and goes
    // in a later turn.
    while (!order_.empty()) {
        size_t id = order_.back();
        order_.pop_back();
        std::unique_ptr<Slot> slot = std::move(slots_[id]);
        slot.reset();
    }
    slots_.clear();
}

}  // namespace platform
