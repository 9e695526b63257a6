#include "ui/FadeUI.h"

#include "platform/core/Engine.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

BLOCKYARD_REGISTER(FadeUI);

FadeUI* FadeUI::Generate() {
    platform::GameObject* go = nullptr;
    if (auto* t = platform::Resources::LoadTemplate(RESOURCES_LOAD_PATH)) go = platform::Instantiate(t);
    if (!go) go = platform::GameObject::Create("FadeUI");
    auto* fade = go->GetComponent<FadeUI>();
    if (!fade) fade = go->AddComponent<FadeUI>();
    platform::DontDestroyOnLoad(go);
    go->SetActive(false);
    return fade;
}

void FadeUI::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void FadeUI::Show(std::function<void()> onShowed, float waitDelay, float appearingTime, bool blocksRaycasts) {
    gameObject()->SetActive(true);
    if (canvasGroup) canvasGroup->blocksRaycasts = blocksRaycasts;
    StopRoutine(fade_);
    fade_ = StartRoutine(Fade(0, 1, appearingTime, 0, waitDelay, std::move(onShowed), false));
}

void FadeUI::Hide(std::function<void()> onHided, float waitDelay, float appearingTime) {
    if (!gameObject()->activeInHierarchy()) {
        if (onHided) onHided();
        return;
    }
    StopRoutine(fade_);
    fade_ = StartRoutine(Fade(1, 0, appearingTime, waitDelay, 0, std::move(onHided), true));
}

platform::Routine FadeUI::Fade(float from, float to, float time, float waitBefore, float waitAfter,
                               std::function<void()> done, bool deactivate) {
    if (waitBefore > 0) co_await platform::RealSeconds{waitBefore};
    SetAlpha(from);
    for (float t = 0; t < time; t += platform::Time::unscaledDeltaTime()) {
        SetAlpha(from + (to - from) * (t / time));
        co_await platform::NextFrame{};
    }
    SetAlpha(to);
    if (waitAfter > 0) co_await platform::RealSeconds{waitAfter};
    if (done) done();
    if (deactivate) gameObject()->SetActive(false);
}
