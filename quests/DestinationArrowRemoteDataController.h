#pragma once

struct DestinationArrowRemoteData {
    bool showArrow = true;

    template <class V>
    void Fields(V& v) {
        v("showArrow", showArrow);
    }
};

// The destination arrow's remote tuning ("arrowData").
class DestinationArrowRemoteDataController {
public:
    void OnTovikInitialized();

    DestinationArrowRemoteData data;
};
