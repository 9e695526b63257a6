/*
 * Pushes one element outward by the safe area margins. It follows the nearest controller above it,
 * and does nothing without one.
 */
#include "ui/panels/base/CanvasSafeAreaReverter.h"

#include "platform/core/Registration.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "ui/panels/base/CanvasSafeAreaController.h"

BLOCKYARD_REGISTER(CanvasSafeAreaReverter);

using namespace platform;

void CanvasSafeAreaReverter::Start() {
    rectTransform = GetComponent<RectTransform>();
    scaler = GetComponentInParent<CanvasSafeAreaController>(true);
    if (!scaler) return;
    onChange_ = scaler->OnChange.Subscribe([this] { Apply(); });
    // The controller may have raised its event before this subscription, so the current area is
    // applied once by hand.
    Apply();
}

void CanvasSafeAreaReverter::OnDestroy() {
    // The handler captures this, so the subscription must end before the object does.
    onChange_.Reset();
}

void CanvasSafeAreaReverter::Apply() {
    RectTransform* rect = rectTransform.Get();
    Vector2 screen = UiSystem::Get().ScreenSize();
    if (!rect || screen.x <= 0) return;
    // The scale comes from the rectangle's current width: a canvas made this frame is not laid out yet.
    UiSystem::Get().Layout();
    UiRect safeArea = UiSystem::Get().SafeArea();
    float k = rect->rect().width / screen.x;
    // Signs are the reverse of the controller's: with k = 0.5 and a 40-pixel left margin, the left
    // offset is -20, which cancels the controller's +20.
    rect->SetOffsetMin(Vector2(-(safeArea.xMin() * k), -(safeArea.yMin() * k)));
    rect->SetOffsetMax(Vector2((screen.x - safeArea.xMax()) * k, (screen.y - safeArea.yMax()) * k));
}
