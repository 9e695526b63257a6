#pragma once

// Counts frames and their real time; a frame longer than MAX_FRAME_TIME (a hitch, a load, a return from the
// background) is left out.
struct FpsMeter {
    static constexpr float MAX_FRAME_TIME = 0.2f;
    static constexpr float NO_TIME_FPS = 99.99f;

    int FrameCount = 0;
    float PassedTime = 0;

    // Counts the frame that took unscaledDeltaTime seconds of real time.
    void AddFrame(float unscaledDeltaTime);
    // Counts the frame that just ended, by the engine's real frame time.
    void AddCurrentFrame();
    float AverageFps() const;
    void Reset();
};
