#pragma once
#include "platform/core/Engine.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiDrawList.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class Canvas;
class Graphic;

// The screen interface: lays out every canvas after LateUpdate, builds the draw list at render time and
// delivers pointer input to the topmost element under the pointer (in OnInput, before Update).
class UiSystem : public EngineSystem {
public:
    static UiSystem& Get();

    void Register(Canvas* c);
    void Unregister(Canvas* c);

    // Pointer input, from the input facility or a test.
    void QueuePointer(int pointerId, PointerPhase phase, const Vector2& screenPosition);
    // The topmost element that catches the pointer at a screen point (nullptr: none).
    GameObject* Raycast(const Vector2& screenPoint);
    bool IsPointerOverUi(int pointerId) const;

    // Pixels a pointer must move after a press before a drag begins.
    float dragThreshold = 10;

    Vector2 ScreenSize() const;
    void SetScreenSizeSource(std::function<Vector2()> source) { screenSize_ = std::move(source); }
    // The screen area clear of notches; the whole screen on a desktop, or what a test's source gives.
    UiRect SafeArea() const;
    void SetSafeAreaSource(std::function<UiRect()> source) { safeArea_ = std::move(source); }
    void SetFontMetrics(std::unique_ptr<UiFontMetrics> metrics) { font_ = std::move(metrics); }
    const UiFontMetrics& Font() const { return *font_; }

    // Lays out now (the engine does it after LateUpdate).
    void Layout();
    const UiDrawList& DrawList() const { return drawList_; }
    // Builds the draw list now (the engine does it at render time).
    void BuildDrawList();

    void OnInput() override;
    void OnAfterLateUpdate() override { Layout(); }
    void OnRender() override { BuildDrawList(); }
    // Before the renderer, which draws the list over the world in the same phase.
    SystemOrder Order() const override { return SystemOrder::Ui; }

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        Ref<GameObject> press;  // took the down (or the click handler when nothing took it)
        Ref<GameObject> clickHandler;
        Ref<GameObject> dragHandler;
        Ref<GameObject> enter;
    };
    std::vector<Canvas*> SortedCanvases() const;
    void Process(int id, PointerPhase phase, const Vector2& position);
    void CollectTargets();

    std::vector<Canvas*> canvases_;
    std::deque<std::tuple<int, PointerPhase, Vector2>> queue_;
    std::map<int, Pointer> pointers_;
    std::vector<Graphic*> targets_;  // raycast targets in draw order
    UiDrawList drawList_;
    std::function<Vector2()> screenSize_;
    std::function<UiRect()> safeArea_;
    std::unique_ptr<UiFontMetrics> font_ = std::make_unique<UiFontMetrics>();
};

}  // namespace platform
