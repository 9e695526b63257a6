#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class SoundEventConfig;

// Remembers where its object was at the last collision that began far enough from the one before.
class OnCollisionSound : public platform::Component {
public:
    SoundEventConfig* hitSound = nullptr;
    float minDistanceToNext = 0.1f;

    template <class V>
    void Fields(V& v) {
        v("hitSound", hitSound);
        v("minDistanceToNext", minDistanceToNext);
    }

    void Start() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    platform::Vector3 RememberedPosition() const { return rememberedPosition_; }

private:
    platform::Vector3 rememberedPosition_{0};
};
