#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

namespace platform {

class Object;

// Shared by an object and the references to it; the target is cleared when the object is destroyed.
struct LifeToken {
    Object* target;
    int refs;
};

// Base of everything the engine owns and game code can reference: game objects, components, data assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    uint64_t InstanceId() const { return id_; }

    // Registered type name ("" when the type is not registered).
    const std::string& TypeName() const;

    LifeToken* Token() const;

private:
    std::string name_;
    uint64_t id_;
    mutable LifeToken* token_ = nullptr;
};

template <class T>
Object* AsObject(T* p) {
    if constexpr (std::is_base_of_v<Object, T>)
        return const_cast<Object*>(static_cast<const Object*>(p));
    else
        return dynamic_cast<Object*>(const_cast<std::remove_const_t<T>*>(p));
}

// A weak handle: reads as empty once its target is destroyed. T may be an interface of an Object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Bind(p); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) { Bind(o.Get()); }
    Ref(const Ref& o) { Bind(o.Get()); }
    Ref(Ref&& o) noexcept : ptr_(o.ptr_), token_(o.token_) {
        o.ptr_ = nullptr;
        o.token_ = nullptr;
    }
    Ref& operator=(const Ref& o) {
        if (this != &o) {
            T* p = o.Get();
            Release();
            Bind(p);
        }
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            Release();
            ptr_ = o.ptr_;
            token_ = o.token_;
            o.ptr_ = nullptr;
            o.token_ = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* p) {
        Release();
        Bind(p);
        return *this;
    }
    ~Ref() { Release(); }

    T* Get() const { return token_ && token_->target ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return AsObjectOrNull(Get()) == AsObjectOrNull(o.Get());
    }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { Release(); }

private:
    template <class U>
    static Object* AsObjectOrNull(U* p) {
        return p ? AsObject(p) : nullptr;
    }
    void Bind(T* p) {
        ptr_ = p;
        token_ = nullptr;
        if (!p) return;
        Object* o = AsObject(p);
        if (!o) {
            ptr_ = nullptr;
            return;
        }
        token_ = o->Token();
        ++token_->refs;
    }
    void Release() {
        if (token_ && --token_->refs == 0 && token_->target == nullptr) delete token_;
        token_ = nullptr;
        ptr_ = nullptr;
    }

    T* ptr_ = nullptr;
    LifeToken* token_ = nullptr;
};

}  // namespace platform
