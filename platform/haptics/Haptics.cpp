/*
 * Forwards static vibration calls to the backend held in the current run's state.
 */
#include "platform/haptics/Haptics.h"

#include "platform/core/RunState.h"
#include "platform/haptics/HeadlessHaptics.h"

namespace platform {
namespace {

struct Device {
    std::unique_ptr<HapticsBackend> backend = std::make_unique<HeadlessHaptics>();
};
std::unique_ptr<HapticsBackend>& Current() {
    return RunState::Get<Device>().backend;
}

}  // namespace

void Haptics::PlayConstant(float amplitude, float frequency, float duration) {
    Current()->PlayConstant(amplitude, frequency, duration);
}

void Haptics::Stop() {
    Current()->Stop();
}

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend) {
    // Null selects a new headless backend, so the other methods can dereference Current() without
    // a check.
    Current() = backend ? std::move(backend) : std::make_unique<HeadlessHaptics>();
}

HapticsBackend& Haptics::Backend() {
    return *Current();
}

HeadlessHaptics& Haptics::UseHeadless() {
    auto recorder = std::make_unique<HeadlessHaptics>();
    // Taken before the move empties the pointer; it stays valid until another backend replaces
    // this one.
    HeadlessHaptics& ref = *recorder;
    Current() = std::move(recorder);
    return ref;
}

}  // namespace platform
