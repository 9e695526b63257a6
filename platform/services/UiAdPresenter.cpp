/*
 * Builds a modal panel out of game objects and turns button taps into actions for the caller to
 * poll. The click handlers only store an action in pending_; Update refreshes the panel from the
 * view, then hands that action out once, and only if the view allows it. Open starts by closing
 * any earlier panel, and Close resets the references so that later calls find nothing to touch.
 */
#include "platform/services/UiAdPresenter.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

namespace platform {
namespace {

RectTransform* Child(GameObject* parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    // Both anchors get the same point, so the rect keeps its own size instead of following the
    // parent; Dim calls Stretch afterwards to fill the screen.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

Text* Label(GameObject* parent, const char* name, Vector2 position, Vector2 size, float fontSize, Color color) {
    RectTransform* rt = Child(parent, name, {0.5f, 0.5f}, position, size);
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = fontSize;
    text->SetColor(color);
    // A caption lies over its button's image, so it must not catch the tap meant for the button.
    text->raycastTarget = false;
    return text;
}

Button* MakeButton(GameObject* parent, const char* name, const char* caption, Vector2 position, Color color) {
    RectTransform* rt = Child(parent, name, {0.5f, 0.5f}, position, {360, 120});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    Text* text = Label(rt->gameObject(), "Caption", {0, 0}, {360, 120}, 48, Color::White());
    text->SetText(caption);
    return button;
}

}  // namespace

void UiAdPresenter::Open(const AdView& view) {
    Close();
    // A tap left over from an earlier panel must not count for this one.
    pending_ = AdAction::None;
    GameObject* root = GameObject::Create("[AdPlaceholder]");
    DontDestroyOnLoad(root);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = 30000;
    root->AddComponent<CanvasScaler>();
    root_ = root;

    RectTransform* dim = Child(root, "Dim", {0.5f, 0.5f}, {0, 0}, {0, 0});
    dim->Stretch();
    dim->gameObject()->AddComponent<Image>()->SetColor(Color(0.05f, 0.05f, 0.08f, 0.92f));  // takes every tap

    RectTransform* card = Child(root, "Card", {0.5f, 0.5f}, {0, 0}, {900, 760});
    card->gameObject()->AddComponent<Image>()->SetColor(Color(0.95f, 0.95f, 0.92f, 1));
    label_ = Label(card->gameObject(), "Label", {0, 220}, {820, 260}, 44, Color(0.1f, 0.1f, 0.1f, 1));
    countdown_ = Label(card->gameObject(), "Countdown", {0, 10}, {820, 120}, 72, Color(0.2f, 0.2f, 0.25f, 1));
    // A rewarded ad moves Close to -200 to make room for Claim at 200: centers 400 apart and
    // buttons 360 wide leave a gap of 40.
    close_ = MakeButton(card->gameObject(), "Close", "Close", {view.kind == AdKind::Rewarded ? -200.0f : 0.0f, -240},
                        Color(0.45f, 0.45f, 0.5f, 1));
    // The handler captures this, so its subscription is kept in a member and dropped by Close.
    subscriptions_.push_back(close_->onClick.Subscribe([this] { pending_ = AdAction::Close; }));
    if (view.kind == AdKind::Rewarded) {
        claim_ = MakeButton(card->gameObject(), "Claim", "Claim", {200, -240}, Color(0.2f, 0.6f, 0.25f, 1));
        subscriptions_.push_back(claim_->onClick.Subscribe([this] { pending_ = AdAction::Claim; }));
    }
    // Fills in the texts and hides buttons that are not allowed yet. The result can be ignored,
    // since pending_ was reset above.
    Update(view);
}

AdAction UiAdPresenter::Update(const AdView& view) {
    if (Text* label = label_.Get()) label->SetText(view.label);
    // Adding 0.999 before the cast rounds up: 2.3 seconds left shows 3 and 0.4 shows 1. At zero
    // the text is emptied.
    if (Text* countdown = countdown_.Get())
        countdown->SetText(view.secondsLeft > 0 ? fmt::format("{}", static_cast<int>(view.secondsLeft + 0.999)) : "");
    if (Button* close = close_.Get()) close->gameObject()->SetActive(view.canClose);
    if (Button* claim = claim_.Get()) claim->gameObject()->SetActive(view.canClaim);
    // The action is taken and cleared before it is checked, so a tap refused now is not replayed
    // once the button becomes allowed.
    AdAction action = pending_;
    pending_ = AdAction::None;
    if (action == AdAction::Close && !view.canClose) return AdAction::None;
    if (action == AdAction::Claim && !view.canClaim) return AdAction::None;
    return action;
}

void UiAdPresenter::Close() {
    // Subscriptions go first, while the buttons they belong to have not yet been destroyed.
    subscriptions_.clear();
    if (GameObject* root = root_.Get()) Destroy(root);
    root_ = nullptr;
    label_ = nullptr;
    countdown_ = nullptr;
    close_ = nullptr;
    claim_ = nullptr;
}

}  // namespace platform
