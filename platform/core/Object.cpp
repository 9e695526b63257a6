/*
 * Gives each object a running id and creates, on first request, the life token its Ref handles
 * share; the object or its last Ref, whichever goes later, deletes it.
 */
#include "platform/core/Object.h"

#include "platform/core/TypeRegistry.h"

namespace platform {
namespace {
uint64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++) {}

Object::~Object() {
    if (token_) {
        token_->target = nullptr;
        if (token_->refs == 0) delete token_;
    }
}

LifeToken* Object::Token() const {
    if (!token_) token_ = new LifeToken{const_cast<Object*>(this), 0};
    return token_;
}

const std::string& Object::TypeName() const {
    static const std::string empty;
    const TypeInfo* info = TypeRegistry::Get().FindFor(typeid(*this));
    return info ? info->name : empty;
}

}  // namespace platform
