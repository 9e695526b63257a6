#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/PointerEvents.h"

#include <vector>

namespace platform {

class Graphic;

// A clickable element: click handlers from data (onClickCalls) or code (onClick); when interactable, it tints its
// target graphic by state.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Ref<Graphic> targetGraphic;
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<PersistentCall> onClickCalls;
    Event<> onClick;

    template <class V>
    void Fields(V& v) {
        v("targetGraphic", targetGraphic);
        v("interactable", interactable);
        v("normalColor", normalColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
        v("onClick", onClickCalls);
    }

    bool IsInteractable() const;
    void SetInteractable(bool on) { interactable = on; }
    // Clicks as a pointer would (tests, keyboard).
    void Click();

    // The colour the target graphic is multiplied by in its current state.
    Color CurrentTint() const;

    void Awake() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

private:
    bool pressed_ = false;
};

}  // namespace platform
