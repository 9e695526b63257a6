#pragma once
#include "frame/flags/TokenBool.h"
#include "platform/core/Component.h"

#include <set>

namespace platform {
class CanvasGroup;
}

// Hides a screen element while at least one holder keeps a hide token on it; fades on scaled time.
class PanelHider : public platform::Component {
public:
    using Token = TokenBool::Token;

    float speed = 2;  // opacity per second while fading
    bool startFromHiden = true;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("startFromHiden", startFromHiden);
    }

    void Awake() override;
    void OnEnable() override;

    // Adds the holder's token (nothing when it already holds one) and hides the element.
    void Hide(const Token& tokenObject, bool instant);
    // Removes the holder's token (nothing when it holds none); the element shows once no token is left.
    void Show(const Token& tokenObject, bool instant);

    bool IsFullShowed() const;
    bool HasHideTokens() const { return !hideTokens.empty(); }
    platform::CanvasGroup* Group() const { return canvasGroup.Get(); }

private:
    void UpdateState();
    platform::Routine Fade();

    platform::Ref<platform::CanvasGroup> canvasGroup;
    std::set<Token> hideTokens;
    bool instantHide = false;
    bool instantShow = false;
};
