/*
 * Defines the object that holds components and answers searches over them, on itself, up through
 * its parents or down through its children. The searches walk the Transform tree and test each
 * component with Cast, going by activeInHierarchy_ unless inactive objects are asked for. That
 * flag is a stored result which RefreshActive updates, so reading it costs no walk up the tree.
 * The Component search templates are defined at the end, since they need the complete GameObject.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class Scene;

// A named object in a scene: tag, layer, active flag, a Transform (always its first component) and components.
class GameObject final : public Object {
public:
    // Creates an object in the active scene (or the given one), active, at the origin.
    static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        // The cast back is exact, as the component was just made as a T. On an active object Awake
        // has already run when this returns.
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        // Goes in the order the components were added, so with two of type T the earlier one is
        // returned.
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (Transform* t = transform_; t; t = t->parent()) {
            GameObject* go = t->gameObject();
            // An inactive object is passed over but the climb goes on: a search from a
            // switched-off child can still find a component on its active parent.
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (auto* c = go->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Unlike the climb to the parents, an inactive object ends the search for its whole
        // subtree.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* c = GetComponent<T>()) return c;
        // Depth first: if the first child's own child has a T and the second child has one too,
        // the grandchild's is returned.
        for (Transform* child : transform_->children())
            if (auto* c = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // Appends to out without clearing it, which lets the whole recursion share one vector.
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get())) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the registered method of that name on every component that has one; false when none had it.
    bool SendMessage(std::string_view method);

    // Engine state and operations.
    bool destroyPending_ = false;
    // Built but not yet activated (scene loading, instantiation): searches pass it by.
    bool IsDormant() const { return dormant_; }
    int storeIndex_ = -1;
    void SetScene(Scene* scene);  // moves the whole subtree
    void RefreshActive();         // recompute active-in-hierarchy of the subtree, running hooks
    void RemoveComponent(Component* c);
    std::unique_ptr<Component> TakeComponent(Component* c);

private:
    template <class T>
    static T* Cast(Component* c) {
        // Transform is told apart by its own IsTransform test, and the other types go through
        // ComponentCast.
        if constexpr (std::is_same_v<T, Transform>)
            return c->IsTransform() ? static_cast<Transform*>(c) : nullptr;
        else
            return ComponentCast<T>(c);
    }
    explicit GameObject(std::string name);
    friend class Engine;
    friend class SceneBuild;

    // While set, RefreshActive keeps the object inactive, so no component is woken or enabled
    // through it.
    bool dormant_ = false;

    // Points at the first entry of components_, so that entry has to stay in the list as long as
    // the object is in use.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true, so the first RefreshActive sees a change and
    // runs the hooks.
    bool activeInHierarchy_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    // Needs gameObject_, which is set on attaching: a component can't search from its own
    // constructor.
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace platform
