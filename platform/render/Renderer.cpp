/*
 * Keeps the per-run list of enabled renderers, each one's material slots and its visibility state.
 * Enabling adds a renderer to the list, and disabling or destroying it takes it out. Slots hold
 * plain pointers, while copies made on demand are owned by the renderer and live as long as it
 * does.
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/render/Material.h"

#include <algorithm>

namespace platform {

namespace {
struct Renderers {
    std::vector<Renderer*> all;
};
std::vector<Renderer*>& Registry() {
    return RunState::Get<Renderers>().all;
}
}  // namespace

Renderer::~Renderer() {
    Unregister();
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

void Renderer::OnEnable() {
    if (registryIndex_ >= 0) return;
    registryIndex_ = static_cast<int>(Registry().size());
    Registry().push_back(this);
}

void Renderer::OnDisable() {
    Unregister();
    SetVisible(false);
}

// Removes in constant time by moving the last entry into the gap, so list order isn't kept: taking
// B from A, B, C, D leaves A, D, C. The index is reset last because the moved entry may be this
// renderer itself.
void Renderer::Unregister() {
    if (registryIndex_ < 0) return;
    auto& all = Registry();
    Renderer* last = all.back();
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
    registryIndex_ = -1;
}

void Renderer::SetSharedMaterial(Material* m) {
    if (shared_.empty())
        shared_.push_back(m);
    else
        shared_[0] = m;
}

void Renderer::SetSharedMaterials(std::vector<Material*> materials) {
    shared_ = std::move(materials);
}

Material* Renderer::OwnCopy(size_t slot) {
    if (slot >= shared_.size()) return nullptr;
    Material* current = shared_[slot];
    // A slot already holding one of our copies is returned as is, so repeated calls don't clone
    // again.
    for (auto& own : instances_)
        if (own.get() == current) return current;
    auto copy = (current ? current : Material::Default())->Clone();
    if (!current) copy->SetName("Default-Material (Instance)");
    shared_[slot] = copy.get();
    instances_.push_back(std::move(copy));
    return shared_[slot];
}

Material* Renderer::material() {
    if (shared_.empty()) shared_.push_back(nullptr);
    return OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
    for (size_t i = 0; i < shared_.size(); ++i)
        OwnCopy(i);
    return shared_;
}

Material* Renderer::MaterialAt(size_t slot) const {
    if (slot < shared_.size() && shared_[slot]) return shared_[slot];
    return Material::Default();
}

Bounds Renderer::bounds() const {
    return Bounds(transform()->position(), Vector3(0));
}

void Renderer::SetVisible(bool visible) {
    if (visible_ == visible) return;
    // Stored before the callbacks, so a nested call with the same value returns at once.
    visible_ = visible;
    GameObject* go = gameObject();
    if (visible) {
        becameVisible.Raise();
        if (go) go->SendMessage("OnBecameVisible");
    } else {
        becameInvisible.Raise();
        if (go) go->SendMessage("OnBecameInvisible");
    }
}

}  // namespace platform
