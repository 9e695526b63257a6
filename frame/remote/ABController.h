#pragma once
#include <optional>
#include <string>
#include <vector>

// A named trigger area moved or resized remotely.
struct TriggersOffsetInfo {
    std::string TriggerName;
    float CenterX = 0;
    float CenterZ = 0;
    float SizeX = 0;
    float SizeZ = 0;

    template <class V>
    void Fields(V& v) {
        v("TriggerName", TriggerName);
        v("CenterX", CenterX);
        v("CenterZ", CenterZ);
        v("SizeX", SizeX);
        v("SizeZ", SizeZ);
    }
};

// A resource generator's cost at some visual level numbers.
struct ResourceGeneratorInfo {
    std::vector<int> levels;
    int count = 0;

    template <class V>
    void Fields(V& v) {
        v("levels", levels);
        v("count", count);
    }
};

struct ABRemoteData {
    int shmCount = 3;
    int shipTutorIndex = 0;
    std::optional<std::vector<TriggersOffsetInfo>> triggersInfos;
    std::optional<std::vector<ResourceGeneratorInfo>> generatorsData;

    template <class V>
    void Fields(V& v) {
        v("shmCount", shmCount);
        v("shipTutorIndex", shipTutorIndex);
        v("triggersInfos", triggersInfos);
        v("generatorsData", generatorsData);
    }

    // The first trigger area of that name; null when there is none.
    const TriggersOffsetInfo* GetTriggerInfo(const std::string& name) const;
    // The count of the first generator entry whose levels hold the visual level number; -1 when none does.
    int GetGeneratorsCost(int visualLevelId) const;
};

// Tuning values for tests (remote field "abInfo").
class ABController {
public:
    // Empty text keeps the record; an unreadable one is logged and keeps it.
    void OnTovikInitialized();
    void Apply(const std::string& json);

    const ABRemoteData& RemoteData() const { return remoteData; }

    ABRemoteData remoteData;
};
