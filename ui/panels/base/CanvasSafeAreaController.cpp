/*
 * Polls the safe area on mobile platforms and converts its margins into offsets for the listed
 * rectangles. OnChange then lets dependent elements adjust after the new offsets are in place.
 */
#include "ui/panels/base/CanvasSafeAreaController.h"

#include "frame/helpers/ActionExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/Registration.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

BLOCKYARD_REGISTER(CanvasSafeAreaController);

using namespace platform;

void CanvasSafeAreaController::Update() {
    if (!Application::isMobilePlatform()) return;
    UiRect safeArea = UiSystem::Get().SafeArea();
    // Comparing with the last applied area limits the layout pass and the event to real changes.
    if (safeArea != lastSafeArea) Apply(safeArea);
}

void CanvasSafeAreaController::Apply(const UiRect& safeArea) {
    lastSafeArea = safeArea;
    // The scale comes from the rectangle's current width: a canvas made this frame is not laid out yet.
    UiSystem::Get().Layout();
    Vector2 screen = UiSystem::Get().ScreenSize();
    if (screen.x > 0) {
        for (auto& area : safeAreas) {
            RectTransform* rect = area.Get();
            if (!rect) continue;
            // Converts screen pixels to canvas units: a 500-wide rectangle on a 1000-pixel screen
            // gives k = 0.5, so a 40-pixel left margin becomes an offset of 20.
            float k = rect->rect().width / screen.x;
            rect->SetOffsetMin(Vector2(safeArea.xMin() * k, safeArea.yMin() * k));
            rect->SetOffsetMax(Vector2(-(screen.x - safeArea.xMax()) * k, -(screen.y - safeArea.yMax()) * k));
        }
    }
    ActionExtensions::SafeInvoke(OnChange);
}
