#pragma once
#include <optional>
#include <string>
#include <vector>

struct IncreasedPatternsRemoteData {
    bool useIncreased = false;

    template <class V>
    void Fields(V& v) {
        v("useIncreased", useIncreased);
    }
};

// Remote enlargement of construction patterns ("increasedData"); the patterns read it when they build.
class IncreasedPatternsController {
public:
    void OnTovikInitialized();

    IncreasedPatternsRemoteData data;
};
