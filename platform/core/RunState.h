#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

// The state of one run: one object of each facility's state type (routines, time, input, caches, settings),
// made on first use and destroyed newest first. The engine owns one and the static facades read the current
// engine's. While no engine exists they use a detached one, emptied whenever an engine starts or ends, so a
// fresh engine always starts clean and never sees what was done before it.
class RunState {
public:
    RunState() = default;
    ~RunState() { Clear(); }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    // The current engine's state, or the detached one.
    static RunState& Current();
    template <class T>
    static T& Get() {
        return Current().Of<T>();
    }

    template <class T>
    T& Of() {
        static const size_t id = NextId();
        if (id < slots_.size() && slots_[id]) return static_cast<Holder<T>&>(*slots_[id]).value;
        return static_cast<Holder<T>&>(Insert(id, std::make_unique<Holder<T>>())).value;
    }
    void Clear();

    // Engine use: drops what was used while no engine existed.
    static void ClearDetached();

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <class T>
    struct Holder final : Slot {
        T value{};
    };
    // Ids of state types, handed out once per type for the process.
    static size_t NextId();
    Slot& Insert(size_t id, std::unique_ptr<Slot> slot);

    std::vector<std::unique_ptr<Slot>> slots_;  // by type id
    std::vector<size_t> order_;                 // ids in order of making
};

}  // namespace platform
