#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}

// The loading caption with cycling dots: "LOADING" and up to dotsCount full stops.
class LoadingDotsText : public platform::Component {
public:
    platform::Ref<platform::Text> text;
    int dotsCount = 3;
    float delayBetweenDots = 0.3f;

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("dotsCount", dotsCount);
        v("delayBetweenDots", delayBetweenDots);
    }

    void Update() override;
    int CurrentDotIndex() const { return currentDotIndex; }

private:
    float lastDotsTime = 0;
    int currentDotIndex = 0;
};
