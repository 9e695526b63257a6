#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRect.h"

#include <vector>

// Keeps the listed rectangles inside the screen's safe area on a phone; elsewhere they keep their offsets.
class CanvasSafeAreaController : public platform::Component {
public:
    std::vector<platform::Ref<platform::RectTransform>> safeAreas;
    platform::UiRect lastSafeArea;

    template <class V>
    void Fields(V& v) {
        v("safeAreas", safeAreas);
    }

    // Raised after every application of a new safe area.
    platform::Event<> OnChange;

    void Update() override;

private:
    void Apply(const platform::UiRect& safeArea);
};
