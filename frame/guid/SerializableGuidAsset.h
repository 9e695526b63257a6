#pragma once
#include "frame/guid/SerializableGuid.h"
#include "platform/core/Resources.h"

// Base of data assets that carry an authored identifier.
class SerializableGuidAsset : public platform::DataAsset {
public:
    ~SerializableGuidAsset() override = 0;

    ::SerializableGuid SerializableGuid;

    template <class V>
    void Fields(V& v) {
        v("SerializableGuid", SerializableGuid);
    }
};

inline SerializableGuidAsset::~SerializableGuidAsset() = default;
