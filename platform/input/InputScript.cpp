/*
 * Reads timed input lines from text and replays them as input events. Load checks and reads the
 * file, Parse turns each line into a step, and OnInput queues the steps whose moment has come
 * through the same Input::Queue that other event sources use. Steps run strictly in file order,
 * with next_ marking the first one not yet run.
 */
#include "platform/input/InputScript.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

bool InputScript::Load(const std::string& path) {
    std::error_code ec;
    // With the error_code, a failed lookup returns false here instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Error("Can't read the input script \"{}\": not a regular file", path);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Can't read the input script \"{}\"", path);
        return false;
    }
    // Read one byte past the cap, so a file that grew after the check is refused too.
    std::string text(kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read early, so gcount tells how many bytes are real.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
        Log::Error("Can't read the input script \"{}\": larger than {} bytes", path, kMaxBytes);
        return false;
    }
    // Load's result tells whether the file could be read; bad lines are logged by Parse.
    Parse(text, path);
    return true;
}

namespace {

// Leaves the value untouched unless the word is known.
bool ReadOnOff(std::istringstream& in, bool& value) {
    std::string word;
    if (!(in >> word)) return false;
    if (word == "on" || word == "1" || word == "true") {
        value = true;
        return true;
    }
    if (word == "off" || word == "0" || word == "false") {
        value = false;
        return true;
    }
    return false;
}

}  // namespace

// A bad line is logged and skipped and makes the result false, but the good lines around it are
// still added.
bool InputScript::Parse(const std::string& text, const std::string& source) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool allGood = true;
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string when, verb;
        // Blank lines and lines with just a comment are no error.
        if (!(in >> when)) continue;
        Step step;
        bool ok = in >> verb ? true : false;
        if (ok) {
            try {
                size_t used = 0;
                // "f120" means frame 120, "2.5" means 2.5 seconds.
                step.byFrame = when[0] == 'f';
                step.when = std::stod(when.substr(step.byFrame ? 1 : 0), &used);
                // The whole word must be a number: for "f12x" stod uses 2 characters, and 2 + 1 is
                // not 4, so the line is refused. A word with no number makes stod throw.
                ok = used + (step.byFrame ? 1 : 0) == when.size() && step.when >= 0;
            } catch (...) {
                ok = false;
            }
        }
        InputEvent& e = step.event;
        using T = InputEvent::Type;
        auto readKey = [&](T type) {
            std::string name;
            if (!(in >> name)) return false;
            auto key = KeyCodeFromName(name);
            if (!key) return false;
            e.type = type;
            e.key = *key;
            return true;
        };
        auto readPointer = [&](T type) {
            e.type = type;
            if (!(in >> e.position.x >> e.position.y)) return false;
            // The button is optional and comes last; without it the left button, 0, is meant.
            if (!(in >> e.button)) e.button = 0;
            return true;
        };
        auto readWheel = [&] {
            e.type = T::Wheel;
            // Vertical comes first, so "wheel 1" scrolls along y alone.
            if (!(in >> e.scroll.y)) return false;
            if (!(in >> e.scroll.x)) e.scroll.x = 0;
            return true;
        };
        // Here the finger id comes first and is required, unlike a pointer's button.
        auto readTouch = [&](T type) {
            e.type = type;
            return static_cast<bool>(in >> e.button >> e.position.x >> e.position.y);
        };
        if (ok) {
            if (verb == "down")
                ok = readPointer(T::PointerDown);
            else if (verb == "move")
                ok = readPointer(T::PointerMove);
            else if (verb == "up")
                ok = readPointer(T::PointerUp);
            else if (verb == "wheel")
                ok = readWheel();
            else if (verb == "key")
                ok = readKey(T::KeyDown), step.releaseNextFrame = true;
            else if (verb == "keydown")
                ok = readKey(T::KeyDown);
            else if (verb == "keyup")
                ok = readKey(T::KeyUp);
            else if (verb == "touchdown")
                ok = readTouch(T::TouchDown);
            else if (verb == "touchmove")
                ok = readTouch(T::TouchMove);
            else if (verb == "touchup")
                ok = readTouch(T::TouchUp);
            else if (verb == "focus")
                e.type = T::Focus, ok = ReadOnOff(in, e.on);
            else if (verb == "pause")
                e.type = T::Pause, ok = ReadOnOff(in, e.on);
            else if (verb == "quit")
                step.quit = true;
            else
                ok = false;
        }
        if (!ok) {
            Log::Error("{}:{}: can't read the input line \"{}\"", source, number, line);
            allGood = false;
            continue;
        }
        steps_.push_back(step);
    }
    return allGood;
}

void InputScript::OnInput() {
    // Releases from the previous call go first, so a key pressed again by a line due now is let go
    // before its new press; otherwise that press would be ignored as a repeat.
    for (const InputEvent& e : releases_)
        Input::Queue(e);
    releases_.clear();
    double now = Time::unscaledTimeAsDouble();
    long frame = Time::frameCount();
    // Lines run in file order, each once its moment has come.
    while (next_ < steps_.size()) {
        Step& s = steps_[next_];
        // The small margin keeps a rounding error in the clock from delaying a line by a frame.
        bool due = s.byFrame ? s.when <= static_cast<double>(frame) : s.when <= now + 1e-9;
        // A line that isn't due holds back all later ones: with 5 s followed by 2 s, the second
        // also waits until 5 s.
        if (!due) break;
        if (s.quit) {
            Application::Quit();
        } else {
            Input::Queue(s.event);
            if (s.releaseNextFrame) {
                // Copies the press to keep its key; only the type differs.
                InputEvent up = s.event;
                up.type = InputEvent::Type::KeyUp;
                releases_.push_back(up);
            }
        }
        ++next_;
    }
}

}  // namespace platform
