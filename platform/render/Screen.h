#pragma once

namespace platform {

// The size of what the game draws into: the window, or the offscreen frame of a headless run (720 × 1280, a
// phone held upright, unless set).
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetResolution(int width, int height);
    static float dpi() { return 160; }

private:
    static inline int width_ = 720;
    static inline int height_ = 1280;
};

}  // namespace platform
