// Feeds arbitrary bytes to the input script reader: every line is read or refused without a crash or a hang,
// and a read script plays to its end.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        platform::Log::SetStderr(false);
        return true;
    }();
    (void)quiet;
    platform::Engine engine;
    engine.GetOrAddSystem<platform::InputSystem>();
    auto script = std::make_unique<platform::InputScript>();
    script->Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.script");
    engine.AddSystem(std::move(script));
    for (int frame = 0; frame < 8; ++frame)
        engine.Step(0.25);
    return 0;
}
