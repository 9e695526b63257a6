/*
 * Creates game objects and keeps their active state in step with their parents. SetActive and
 * Create both end in RefreshActive, which recomputes activeInHierarchy_, wakes and enables or
 * disables the components, then goes down into the children. Each object owns its components
 * through components_, and transform_ is a raw pointer into that list.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

GameObject::GameObject(std::string name) {
    SetName(std::move(name));
    auto t = std::make_unique<Transform>();
    // Linked by hand because AddComponent isn't used here; the transform's Awake comes with the
    // first RefreshActive that turns the object on.
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Scene* scene) {
    Engine& e = Engine::Current();
    GameObject* go = e.NewGameObject(std::move(name), scene ? scene : e.Scenes().ActiveScene());
    go->RefreshActive();
    return go;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    Transform* p = transform_->parent();
    // Reads the parent's stored result, so a parent must be refreshed before its children. With
    // the parent off, a child whose activeSelf_ is true still gets false here, and comes back on
    // with the parent.
    bool should = activeSelf_ && !dormant_ && !destroyPending_ && (!p || p->gameObject()->activeInHierarchy());
    Engine& e = Engine::Current();
    if (should != activeInHierarchy_) {
        // Stored before the hooks run, so a hook that calls back into RefreshActive sees the new
        // state and doesn't repeat this change.
        activeInHierarchy_ = should;
        if (should) {
            // Components added by a hook are handled by AddComponent itself.
            for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
                Component* c = components_[i].get();
                if (c->destroyPending_) continue;
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                // Awake may have switched the object off or already led to the component being
                // enabled, so both are checked again.
                if (activeInHierarchy_ && c->enabled() && !c->enabledState_) e.EnableComponent(c);
            }
        } else {
            for (size_t i = 0; i < components_.size(); ++i) {
                Component* c = components_[i].get();
                if (c->enabledState_) e.DisableComponent(c);
            }
        }
    }
    // Children follow (copy: a hook may reparent).
    std::vector<Transform*> kids = transform_->children();
    for (Transform* c : kids)
        c->gameObject()->RefreshActive();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    // On an inactive object the component is only stored; its Awake waits for RefreshActive.
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        c->awoken_ = true;
        c->Awake();
        if (activeInHierarchy_ && c->enabled() && !c->enabledState_ && !c->destroyPending_)
            Engine::Current().EnableComponent(c);
    }
    return c;
}

void GameObject::RemoveComponent(Component* c) {
    std::erase_if(components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

std::unique_ptr<Component> GameObject::TakeComponent(Component* c) {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() != c) continue;
        // Moved out before the erase, which would otherwise destroy the component; the caller now
        // owns it.
        std::unique_ptr<Component> out = std::move(*it);
        components_.erase(it);
        return out;
    }
    return nullptr;
}

void GameObject::SetScene(Scene* scene) {
    scene_ = scene;
    for (Transform* c : transform_->children())
        c->gameObject()->SetScene(scene);
}

bool GameObject::SendMessage(std::string_view method) {
    bool any = false;
    // Weak copies: a handler may add components or destroy the object at once.
    std::vector<Ref<Component>> comps;
    for (auto& c : components_)
        comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (c && !c->destroyPending_ && TypeRegistry::Get().Invoke(*c, method)) any = true;
    }
    return any;
}

}  // namespace platform
