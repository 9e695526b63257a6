/*
 * Spawns coins around a point and flies them to a target, reusing arrived ones. AddFlyingMoney
 * takes a coin from cache or instantiates it and puts it in active; Update speeds it up and moves
 * it; Arrive returns it to cache and raises the events. The size of active is the number in
 * flight, which the owning counter subtracts from its balance, so every coin must eventually leave
 * the list.
 */
#include "ui/panels/money/FlyingMoneyController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

using namespace platform;

namespace {

constexpr float FADE_DISTANCE = 1.0f;
constexpr float ARRIVE_DISTANCE = 0.3f;
constexpr float FADE_TIME = 0.3f;

Image* CoinImage(Transform* coin) {
    return coin->gameObject()->GetComponentInChildren<Image>(true);
}

}  // namespace

// Speeds are authored for a screen 1920 pixels high; at 960 the factor is 0.5 and coins move half
// as fast.
FlyingMoneyController::FlyingMoneyController() : screenSizeScaler(static_cast<float>(Screen::height()) / 1920.0f) {}

void FlyingMoneyController::AddFlyingMoneyWorld(const Vector3& uiWorldPos, int count) {
    Vector3 local = spawnParent ? spawnParent->InverseTransformPoint(uiWorldPos) : uiWorldPos;
    for (int i = 0; i < std::max(count, 1); ++i) {
        float dx = Random::Range(-flyMoneySpread, flyMoneySpread);
        float dy = Random::Range(-flyMoneySpread, flyMoneySpread);
        AddFlyingMoney(Vector2(local.x + dx, local.y + dy));
    }
}

void FlyingMoneyController::AddFlyingMoney(const Vector2& localPoint) {
    Transform* coin = nullptr;
    // Cached coins may have been destroyed meanwhile; null references are discarded until a live
    // one turns up or the cache is empty.
    while (!cache.empty() && !coin) {
        coin = cache.back().Get();
        cache.pop_back();
    }
    if (coin) {
        coin->gameObject()->SetActive(true);
    } else {
        GameObject* go = flyingMoneyPrefab ? Instantiate(flyingMoneyPrefab, spawnParent.Get()) : nullptr;
        if (!go) {
            Log::Error("FlyingMoneyController: no coin template");
            return;
        }
        coin = go->transform();
    }
    Image* image = CoinImage(coin);
    // A reused coin may still carry the fade of its last arrival.
    Tweens::Kill(coin->gameObject());
    if (image) Tweens::Kill(image);
    coin->SetLocalScale(Vector3(0));
    Tweens::ScaleTo(coin, 1.0f, 0.5f).SetDelay(0.2f);
    if (image) image->SetColor(Color::White());
    coin->SetLocalPosition(Vector3(localPoint, 0));
    ElementData data;
    data.Transform = coin;
    data.Aceleration = Random::Range(aceleration.x, aceleration.y);
    data.MaxSpeed = Random::Range(maxSpeed.x, maxSpeed.y);
    active.push_back(data);
}

void FlyingMoneyController::Update(float dt) {
    // The index advances only for coins that stay: Arrive erases the entry, so the next coin
    // slides into the same index. The coin reference must not be used after that call.
    for (size_t i = 0; i < active.size();) {
        ElementData& coin = active[i];
        Transform* t = coin.Transform.Get();
        // A destroyed coin or a missing target counts as an arrival, or the counter would wait for
        // it forever.
        if (!t || !targetTransform) {
            Arrive(i);
            continue;
        }
        // Closes a share of the gap to MaxSpeed: with acceleration 10, a frame of 0.02 s and a
        // maximum of 1000, speed goes 0, 200, 360. The clamp stops a long frame from overshooting
        // the maximum.
        coin.Velocity += (coin.MaxSpeed - coin.Velocity) * std::clamp(coin.Aceleration * dt, 0.0f, 1.0f);
        Vector3 position = t->position();
        Vector3 target = targetTransform->position();
        Vector3 toTarget = target - position;
        float step = coin.Velocity * screenSizeScaler * dt;
        float distance = glm::length(toTarget);
        // Landing exactly on the target when the step would reach it prevents overshooting, and
        // the zero test avoids dividing by a zero distance.
        Vector3 next = distance <= step || distance <= 0 ? target : position + toTarget / distance * step;
        float left = glm::length(target - next);
        if (left < FADE_DISTANCE && coin.IsVisible) {
            if (Image* image = CoinImage(t)) {
                Color clear = image->color();
                clear.a = 0;
                Tweens::ColorTo(image, clear, FADE_TIME).SetRealTime();
            }
        }
        if (left < ARRIVE_DISTANCE) {
            Arrive(i);
            continue;
        }
        t->SetPosition(next);
        ++i;
    }
}

void FlyingMoneyController::Arrive(size_t index) {
    if (Transform* t = active[index].Transform.Get()) {
        cache.emplace_back(t);
        t->gameObject()->SetActive(false);
    }
    // Erased before the events are raised, so listeners read an ActiveCount without this coin. The
    // last coin raises both events.
    active.erase(active.begin() + static_cast<std::ptrdiff_t>(index));
    OnMoneyArrived.Raise();
    if (active.empty()) OnAllMoneyArrived.Raise();
}
