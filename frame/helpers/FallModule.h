#pragma once

namespace platform {
class Transform;
}

// Brings a character that fell far below its start height back up onto the navigation mesh. Checked every delay
// seconds of passed time, not every frame.
class FallModule {
public:
    static constexpr float START_LIFT = 0.5f;
    static constexpr float NAV_SEARCH_DISTANCE = 100;

    bool use = false;
    // Before Initialize, the offset below the start height; after it, the height below which the character fell.
    float minYPosition = -20;
    float delay = 0.7f;

    template <class V>
    void Fields(V& v) {
        v("use", use);
        v("minYPosition", minYPosition);
        v("delay", delay);
    }

    void Initialize(platform::Transform* watched);
    // True when the character was brought back: to the nearest navigation point within reach at the start height,
    // or straight up at its own x and z without one.
    bool TrySave(float deltaTime);

    float StartYPosition() const { return startYPosition; }

private:
    float nextUpdateTime = 0;
    platform::Transform* selfTransform = nullptr;
    float startYPosition = 0;
};
