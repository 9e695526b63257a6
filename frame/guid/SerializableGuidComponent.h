#pragma once
#include "frame/guid/SerializableGuid.h"
#include "platform/core/Component.h"

// Gives a scene object an authored identifier, with the ids of the object and of the template it was made from.
class SerializableGuidComponent : public platform::Component {
public:
    ::SerializableGuid SerializableGuid;
    uint64_t ObjectId = 0;
    uint64_t TemplateId = 0;

    template <class V>
    void Fields(V& v) {
        v("SerializableGuid", SerializableGuid);
        v("ObjectId", ObjectId);
        v("TemplateId", TemplateId);
    }
};
