#pragma once
#include "frame/helpers/MathHelper.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "world/mining/IMiningObject.h"

#include <unordered_set>
#include <vector>

namespace platform {
class Component;
class Template;
class Transform;
}  // namespace platform

// What the spawner zones share about the mining objects they hold. Each takes the objects as a list and a way to
// read the object of an entry (none for an empty one).
class MiningObjectsHelper {
public:
    // The answer nearest to forPos among the objects that answer; the earlier one wins a tie.
    template <class List, class Get>
    static NearestBlock Nearest(const List& list, Get get, const platform::Vector3& forPos, float maxDistance) {
        NearestBlock best = NearestBlock::Empty();
        float bestDistance = 0;
        for (const auto& entry : list) {
            IMiningObject* object = get(entry);
            if (!object) continue;
            const NearestBlock answer = object->GetNearest(forPos, maxDistance);
            if (!answer.Successes) continue;
            const float distance = MathHelper::SqrDistance(answer.BlockPosition, forPos);
            if (!best.Successes || distance < bestDistance) {
                best = answer;
                bestDistance = distance;
            }
        }
        return best;
    }

    // Wears the objects down in order until maxCount is taken; a worn-out object may leave the list meanwhile, so
    // the objects are read first.
    template <class List, class Get>
    static int RemoveCount(const List& list, Get get, MiningUnit* forUnit, ThingConfig* thingConfig, int maxCount) {
        std::vector<platform::Ref<IMiningObject>> objects;
        for (const auto& entry : list)
            if (IMiningObject* object = get(entry)) objects.emplace_back(object);
        int total = 0;
        for (const auto& ref : objects) {
            if (maxCount <= 0) break;
            IMiningObject* object = ref.Get();
            if (!object) continue;
            const int removed = object->RemoveCount(forUnit, thingConfig, maxCount);
            maxCount -= removed;
            total += removed;
        }
        return total;
    }

    // A copy of the template at a position as a child of the parent, and its mining object (none without one).
    static IMiningObject* Place(platform::Template* prefab, const platform::Vector3& position,
                                platform::Transform* parent);
    static void AddKinds(IMiningObject* object, std::unordered_set<ThingConfig*>& kinds);
    // A box trigger on the owner's object enclosing its origin and the points, grown by 4 on each axis.
    static void FitTrigger(platform::Component* owner, const std::vector<platform::Vector3>& points);
};
