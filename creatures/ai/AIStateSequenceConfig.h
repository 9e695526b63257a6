#pragma once
#include "creatures/ai/AIStateSequence.h"
#include "platform/core/Resources.h"

#include <vector>

// The ordered sequences an AI unit runs: the first whose first action is available runs.
class AIStateSequenceConfig : public platform::DataAsset {
public:
    std::vector<AIStateSequence> sequences;

    template <class V>
    void Fields(V& v) {
        v("sequences", sequences);
    }

    const std::vector<AIStateSequence>& Sequences() const { return sequences; }
};
