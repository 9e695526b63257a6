#pragma once
#include "economy/constructions/IncreasedCoefficientEditor.h"
#include "economy/constructions/PatternStage.h"
#include "platform/core/Geometry.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

#include <string>
#include <vector>

class ThingConfig;

// A layout of construction slots: each node takes one thing of its kind at a local pose. A node's index in
// Nodes is its identity in saves.
class ThingsPatternConfig : public platform::DataAsset {
public:
    struct Node {
        ::ThingConfig* Thing = nullptr;  // a node without a kind is ignored
        platform::Vector3 Position{0, 0, 0};
        platform::Vector3 Rotation{0, 0, 0};  // Euler degrees
        platform::Vector3 Scale{1, 1, 1};

        template <class V>
        void Fields(V& v) {
            v("Thing", Thing);
            v("Position", Position);
            v("Rotation", Rotation);
            v("Scale", Scale);
        }
    };

    std::vector<Node> Nodes;
    std::vector<IncreasedCoefficientEditor> IncreasedInfos;
    std::string CustomSprite;  // not read by the game
    std::string CustomDescription;
    std::vector<PatternStage> Stages;

    template <class V>
    void Fields(V& v) {
        v("Nodes", Nodes);
        v("IncreasedInfos", IncreasedInfos);
        v("CustomSprite", CustomSprite);
        v("CustomDescription", CustomDescription);
        v("Stages", Stages);
    }

    int GetCountOfThings(const ::ThingConfig* thing) const;
    // The box around the nodes' positions (node scales and thing sizes not included); a zero box for no nodes.
    platform::Bounds CalculateBounds() const;
};
