#pragma once

namespace platform {

// The size of what the game draws into: the window, or the offscreen frame of a headless run (720 × 1280, a
// phone held upright, unless set). Kept per run.
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static float dpi() { return 160; }
};

}  // namespace platform
