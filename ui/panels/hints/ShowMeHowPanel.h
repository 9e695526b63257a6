#pragma once
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "ui/panels/base/CanvasGroupPanel.h"

#include <string>

namespace platform {
class Animator;
class Button;
class Text;
}  // namespace platform

// The quest hint: a text, and a finger that points at the quest block for a while; pressing the block hides the
// finger.
class ShowMeHowPanel : public CanvasGroupPanel {
public:
    platform::Ref<platform::Text> textMesh;
    platform::Ref<platform::GameObject> fingerObject;
    float fingerTime = 2;
    platform::Ref<platform::Button> questBlock;  // the quest block's button
    platform::Ref<platform::Animator> selfAnimator;

    template <class V>
    void Fields(V& v) {
        CanvasGroupPanel::Fields(v);
        v("textMesh", textMesh);
        v("fingerObject", fingerObject);
        v("fingerTime", fingerTime);
        v("questBlock", questBlock);
        v("selfAnimator", selfAnimator);
    }

    void SetShowMeHowTutorial(const std::string& localization, bool useFinger);
    // Hides the finger and plays the "Hide" animation (closes like any panel without an animator).
    void Hide() override;
    void HideFinger();
    void OnDisable() override;

    bool FingerShown() const { return fingerObject && fingerObject->activeSelf(); }

private:
    platform::Routine ShowFinger();
    platform::Routine FadeFingerOut();

    platform::Subscription questPressed_;
};
