/*
 * Runs the interface in two tree walks over the sorted root canvases: one places elements, the
 * other visits their graphics to fill the draw list or the list of pointer targets. Pointer events
 * wait in a queue until OnInput, which lays out first and then hands them to Process one at a
 * time. Process raycasts against the targets and keeps per-pointer state for enter, press, click
 * and drag between events. Drawing and hit testing share the same order, so what is drawn last is
 * hit first.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

UiSystem& UiSystem::Get() {
    return Engine::Current().GetOrAddSystem<UiSystem>();
}

// A canvas listed twice would be laid out and drawn twice, so a repeat is ignored. The list holds
// plain pointers that SortedCanvases dereferences, so a canvas must unregister before it is
// destroyed.
void UiSystem::Register(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::Unregister(Canvas* c) {
    std::erase(canvases_, c);
}

Vector2 UiSystem::ScreenSize() const {
    return screenSize_ ? screenSize_() : Vector2(720, 1280);
}

UiRect UiSystem::SafeArea() const {
    if (safeArea_) return safeArea_();
    Vector2 s = ScreenSize();
    return UiRect(0, 0, s.x, s.y);
}

// Keeps active canvases without a parent; nested ones are reached by the walk from their root. The
// stable sort leaves canvases of equal sortingOrder in registration order, which keeps their
// stacking steady from frame to frame.
std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> sorted;
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && !c->transform()->parent()) sorted.push_back(c);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return sorted;
}

namespace {

// Parents before children; each child gets its parent's size and pivot from the walk, not by a search upward.
void LayoutTree(Transform* t, const Vector2& parentSize, const Vector2& parentPivot) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    auto* rt = go->GetComponent<RectTransform>();
    if (rt) rt->ApplyLayoutIn(parentSize, parentPivot);
    // Runs once this object has its own place and before the walk goes down to the children.
    if (auto* lg = go->GetComponent<LayoutGroup>(); lg && lg->enabled()) lg->Arrange();
    // An object without a RectTransform hands its children a zero size and a centred pivot, so
    // their anchors, being fractions of the parent, add nothing to their size.
    const Vector2 size = rt ? rt->RectIn(parentSize).size() : Vector2(0);
    const Vector2 pivot = rt ? rt->pivot : Vector2(0.5f);
    for (Transform* c : t->children())
        LayoutTree(c, size, pivot);
}

struct DrawState {
    float alpha;
    bool blocks;
};

// Each element's rectangle comes from its parent's size, handed down the walk instead of searched upward (none for
// an object without a RectTransform).
template <class Visit>
void WalkGraphics(Transform* t, const Vector2& parentSize, DrawState state, const Visit& visit) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // By index and without a copied list: walked every frame over every widget.
    const auto& components = go->components();
    RectTransform* rt = nullptr;
    // Groups are gathered in a pass of their own before graphics are visited, so a CanvasGroup
    // affects the graphics of its object wherever it stands among the components. Alphas multiply:
    // 0.5 under 0.5 gives 0.25, or 0.5 with ignoreParentGroups. The state is passed by value, so
    // siblings don't affect each other.
    for (size_t i = 0; i < components.size(); ++i) {
        if (!rt) rt = ComponentCast<RectTransform>(components[i].get());
        auto* g = ComponentCast<CanvasGroup>(components[i].get());
        if (!g || !g->enabled()) continue;
        state.alpha = g->ignoreParentGroups ? g->alpha() : state.alpha * g->alpha();
        state.blocks = g->ignoreParentGroups ? g->blocksRaycasts : state.blocks && g->blocksRaycasts;
    }
    const UiRect rect = rt ? rt->RectIn(parentSize) : UiRect(0, 0, 0, 0);
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* g = ComponentCast<Graphic>(components[i].get()); g && g->enabled())
            visit(g, rt ? &rect : nullptr, state);
    for (Transform* c : t->children())
        WalkGraphics(c, rect.size(), state, visit);
}

}  // namespace

void UiSystem::Layout() {
    Vector2 screen = ScreenSize();
    for (Canvas* c : SortedCanvases()) {
        c->ApplyScreen(screen);
        LayoutTree(c->transform(), Vector2(0), Vector2(0.5f));
    }
}

// Clears both lists and refills them in one walk. A graphic under a group that doesn't block
// raycasts is still drawn but isn't a target, and one without a RectTransform gets no Populate
// call.
void UiSystem::BuildDrawList() {
    drawList_.Clear();
    targets_.clear();
    for (Canvas* c : SortedCanvases()) {
        WalkGraphics(c->transform(), Vector2(0), {1, true}, [&](Graphic* g, const UiRect* rect, const DrawState& s) {
            if (g->raycastTarget && s.blocks) targets_.push_back(g);
            Color own = g->color();
            if (auto* b = g->GetComponent<Button>(); b && b->targetGraphic.Get() == g) {
                Color tint = b->CurrentTint();
                g->SetColor(Color(own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a));
            }
            if (rect) g->Populate(drawList_, *rect, s.alpha, *font_);
            // The tint is multiplied into the graphic's colour just for Populate. Without putting
            // the colour back it would build up each frame: a tint of 0.8 would give 0.8, then
            // 0.64.
            g->SetColor(own);
        });
    }
}

void UiSystem::CollectTargets() {
    targets_.clear();
    for (Canvas* c : SortedCanvases())
        WalkGraphics(c->transform(), Vector2(0), {1, true}, [&](Graphic* g, const UiRect*, const DrawState& s) {
            if (g->raycastTarget && s.blocks) targets_.push_back(g);
        });
}

// Collects the targets afresh, so changes made by the handlers of an earlier event count. Walking
// them backwards finds the topmost first; a target that doesn't contain the point lets the search
// go on below it. Positions are those of the last Layout.
GameObject* UiSystem::Raycast(const Vector2& p) {
    CollectTargets();
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        auto* rt = (*it)->rectTransform();
        if (rt && rt->ContainsScreenPoint(p)) return (*it)->gameObject();
    }
    return nullptr;
}

// Answers from the last processed event of that pointer, not from a new raycast; an unknown
// pointer gives false.
bool UiSystem::IsPointerOverUi(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.enter;
}

void UiSystem::QueuePointer(int pointerId, PointerPhase phase, const Vector2& position) {
    queue_.emplace_back(pointerId, phase, position);
}

void UiSystem::OnInput() {
    if (queue_.empty()) return;
    Layout();
    // The queue is emptied before any handler runs, so events that handlers queue wait for the
    // next OnInput instead of extending this loop.
    auto pending = std::move(queue_);
    queue_.clear();
    for (auto& [id, phase, pos] : pending)
        Process(id, phase, pos);
}

namespace {

// The first object from go upward with a component of interface I.
template <class I>
GameObject* HandlerUpward(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return t->gameObject();
    return nullptr;
}

// Calls each active component of the object that implements I. They are gathered first, so a
// handler that adds components doesn't disturb the list being walked.
template <class I, class F>
void Send(GameObject* go, const F& call) {
    if (!go) return;
    std::vector<I*> handlers;
    for (auto& c : go->components())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<I*>(c.get())) handlers.push_back(h);
    for (I* h : handlers)
        call(*h);
}

}  // namespace

void UiSystem::Process(int id, PointerPhase phase, const Vector2& position) {
    Pointer& p = pointers_[id];
    PointerEventData& e = p.data;
    e.pointerId = id;
    // Taken before e.position is overwritten: a move from (100, 200) to (103, 200) gives (3, 0).
    e.delta = phase == PointerPhase::Down ? Vector2(0) : position - e.position;
    e.position = position;
    GameObject* hit = Raycast(position);

    // Enter and exit follow the element under the pointer.
    GameObject* oldEnter = p.enter.Get();
    // Compares the hit objects, not their handlers, so moving between two graphics under one
    // handler sends it an exit and then an enter. During the exit pointerEnter still names the
    // object being left.
    if (hit != oldEnter) {
        e.pointerEnter = oldEnter;
        Send<IPointerExitHandler>(HandlerUpward<IPointerExitHandler>(oldEnter), [&](auto& h) { h.OnPointerExit(e); });
        p.enter = hit;
        e.pointerEnter = hit;
        Send<IPointerEnterHandler>(HandlerUpward<IPointerEnterHandler>(hit), [&](auto& h) { h.OnPointerEnter(e); });
    }

    if (phase == PointerPhase::Down) {
        p.pressed = true;
        e.pressPosition = position;
        e.dragging = false;
        e.eligibleForClick = true;
        GameObject* down = HandlerUpward<IPointerDownHandler>(hit);
        p.clickHandler = HandlerUpward<IPointerClickHandler>(hit);
        // When nothing handles the down, the click handler stands in as the pressed object and so
        // receives the up.
        p.press = down ? down : p.clickHandler.Get();
        p.dragHandler = HandlerUpward<IDragHandler>(hit);
        e.pointerPress = p.press.Get();
        Send<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(e); });
        return;
    }
    if (phase == PointerPhase::Move) {
        if (!p.pressed) return;
        GameObject* drag = p.dragHandler.Get();
        // With the threshold at 10, a press at (100, 100) and a move to (106, 108) is a distance
        // of exactly 10 and starts the drag. That ends the chance of a click, and the same move
        // also sends the first OnDrag.
        if (drag && !e.dragging && glm::length(position - e.pressPosition) >= dragThreshold) {
            e.dragging = true;
            e.eligibleForClick = false;
            Send<IBeginDragHandler>(HandlerUpward<IBeginDragHandler>(drag), [&](auto& h) { h.OnBeginDrag(e); });
        }
        if (drag && e.dragging) Send<IDragHandler>(drag, [&](auto& h) { h.OnDrag(e); });
        return;
    }
    // Up
    if (!p.pressed) return;
    p.pressed = false;
    e.pointerPress = p.press.Get();
    Send<IPointerUpHandler>(p.press.Get(), [&](auto& h) { h.OnPointerUp(e); });
    // The click goes out when the handler found under the release is the one found at the press,
    // so pressing a button's label and releasing on its background still clicks.
    GameObject* clickNow = HandlerUpward<IPointerClickHandler>(hit);
    if (e.eligibleForClick && clickNow && clickNow == p.clickHandler.Get())
        Send<IPointerClickHandler>(clickNow, [&](auto& h) { h.OnPointerClick(e); });
    if (e.dragging) {
        GameObject* drag = p.dragHandler.Get();
        Send<IEndDragHandler>(HandlerUpward<IEndDragHandler>(drag), [&](auto& h) { h.OnEndDrag(e); });
    }
    e.dragging = false;
    p.press = nullptr;
    p.clickHandler = nullptr;
    p.dragHandler = nullptr;
    e.pointerPress = nullptr;
}

}  // namespace platform
