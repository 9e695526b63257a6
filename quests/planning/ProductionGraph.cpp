#include "quests/planning/ProductionGraph.h"

#include "economy/factories/FactoryController.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Scene.h"
#include "world/mining/MiningController.h"

ProductionGraph ProductionGraph::FromScene() {
    ProductionGraph graph;
    if (auto* mining = InGameContext::Find<MiningController>())
        for (const auto& zone : mining->AllZones())
            if (zone) graph.mined.insert(zone->ExpectedThings().begin(), zone->ExpectedThings().end());
    // A factory whose site is not built yet still counts: building it is on the way to its product.
    for (auto* factory : platform::Scene::FindObjectsOfType<FactoryController>(true))
        if (const FactoryConfig* config = factory->Config()) graph.factories.push_back(config);
    return graph;
}
