/*
 * Passes each pointer callback on to an event of the same kind. Down, up and click also run a list
 * of calls loaded from data, after the code subscribers; enter, exit and the drag events reach
 * code subscribers only.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

// Relays every pointer event of its element to code subscribers and data handlers.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // Subscribers receive the event data by reference, so a change one of them makes is seen by
    // those that run later and by the caller.
    Event<PointerEventData&> onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit, onBeginDrag,
        onDrag, onEndDrag;
    // These calls are invoked without the event data, so handlers that need it must subscribe to
    // the events above.
    std::vector<PersistentCall> pointerDownCalls, pointerUpCalls, pointerClickCalls;

    template <class V>
    void Fields(V& v) {
        // The data keys carry the names of the events but fill the call lists; the events
        // themselves are not part of the data.
        v("onPointerDown", pointerDownCalls);
        v("onPointerUp", pointerUpCalls);
        v("onPointerClick", pointerClickCalls);
    }

    void OnPointerDown(PointerEventData& e) override {
        onPointerDown.Raise(e);
        InvokeAll(pointerDownCalls);
    }
    void OnPointerUp(PointerEventData& e) override {
        onPointerUp.Raise(e);
        InvokeAll(pointerUpCalls);
    }
    void OnPointerClick(PointerEventData& e) override {
        onPointerClick.Raise(e);
        InvokeAll(pointerClickCalls);
    }
    void OnPointerEnter(PointerEventData& e) override { onPointerEnter.Raise(e); }
    void OnPointerExit(PointerEventData& e) override { onPointerExit.Raise(e); }
    void OnBeginDrag(PointerEventData& e) override { onBeginDrag.Raise(e); }
    void OnDrag(PointerEventData& e) override { onDrag.Raise(e); }
    void OnEndDrag(PointerEventData& e) override { onEndDrag.Raise(e); }
};

}  // namespace platform
