#pragma once
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

#include <string>
#include <vector>

namespace platform {

// Timed input for headless runs, one event a line; "#" starts a comment. A line starts with the unscaled time in
// seconds ("1.5") or a frame number ("f90"), then one of:
//   down X Y [BUTTON] | move X Y | up X Y [BUTTON]      pointer, pixels from the bottom-left corner
//   wheel DY [DX]                                       mouse wheel notches, DY positive away from the user
//   key NAME (pressed, released a frame later) | keydown NAME | keyup NAME
//   touchdown ID X Y | touchmove ID X Y | touchup ID X Y
//   focus on|off | pause on|off | quit
// Lines run in file order, each once its moment has come. Bad lines are logged with their line number and skipped.
class InputScript : public EngineSystem {
public:
    static constexpr size_t kMaxBytes = 4 << 20;

    // False, with an error logged, when the file can't be read, is not a regular file or is larger than
    // kMaxBytes; the run goes on without it. Bad lines are logged and skipped.
    bool Load(const std::string& path);
    // False when a line was bad.
    bool Parse(const std::string& text, const std::string& source);

    void OnInput() override;
    SystemOrder Order() const override { return SystemOrder::InputScript; }
    bool Finished() const { return next_ >= steps_.size(); }
    size_t StepCount() const { return steps_.size(); }

private:
    struct Step {
        bool byFrame = false;
        double when = 0;
        bool quit = false;
        InputEvent event{};
        bool releaseNextFrame = false;
    };
    std::vector<Step> steps_;
    std::vector<InputEvent> releases_;
    size_t next_ = 0;
};

}  // namespace platform
