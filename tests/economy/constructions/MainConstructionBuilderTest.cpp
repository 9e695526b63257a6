/*
 * Checks how a builder fits a building site around a layout of things. SetPattern measures the
 * layout's bounds, aligns them to the builder and widens them. From the result come the place of
 * the pattern, the camera target, the blocking and delivery volumes, the widget's target and the
 * ring of corner, edge and stand pieces. The fixture wires all of these up around a builder at the
 * origin, so expected positions can be read as offsets from it.
 */
#include "economy/PatternTestFixture.h"
#include "economy/constructions/MainConstructionBuilder.h"
#include "platform/camera/TargetGroup.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "ui/widgets/UiThingsPatternInfo.h"

#include <cmath>

using platform::GameObject;
using platform::Vector3;

namespace {

// A builder at the origin with its pattern, blocking volume, delivery volume, widget and piece templates.
class MainConstructionBuilderTest : public PatternTestFixture {
protected:
    void SetUp() override {
        PatternTestFixture::SetUp();
        AddTemplate("Tests/Corner", R"({"name": "Corner"})");
        AddTemplate("Tests/Edge", R"({"name": "Edge"})");
        AddTemplate("Tests/Stand", R"({"name": "Stand"})");
        auto* root = GameObject::Create("Builder");
        // Inactive while its fields are filled, so the builder wakes with its templates, colliders
        // and pattern in place.
        root->SetActive(false);
        builder = root->AddComponent<MainConstructionBuilder>();
        builder->cornerPrefab = platform::Resources::LoadTemplate("Tests/Corner");
        builder->edgePrefab = platform::Resources::LoadTemplate("Tests/Edge");
        builder->standPrefab = platform::Resources::LoadTemplate("Tests/Stand");
        builder->collider = GameObject::Create("Blocking")->AddComponent<platform::BoxCollider>();
        builder->targetGroup = GameObject::Create("Group")->AddComponent<platform::TargetGroup>();
        auto* widget = GameObject::Create("Widget");
        // The widget is not assigned to any field of the builder; it is a child of the builder's
        // object, and the tests find its target moved from there.
        widget->transform()->SetParent(root->transform());
        info = widget->AddComponent<UiThingsPatternInfo>();
        delivery = GameObject::Create("Delivery")->AddComponent<platform::BoxCollider>();
        delivery->SetIsTrigger(true);
        pattern = MakePattern(Layout("Empty", {}));
        // The builder gets the delivery volume by way of the pattern, unlike the blocking one,
        // which it holds itself.
        pattern->triggerCollider = delivery;
        builder->pattern = pattern;
        root->SetActive(true);
    }
    // Pieces named after the template, as (x, z) of their world position.
    std::vector<std::pair<float, float>> Pieces(const std::string& name) const {
        std::vector<std::pair<float, float>> out;
        for (platform::Transform* child : builder->transform()->children())
            if (child->gameObject()->Name().rfind(name, 0) == 0)
                out.emplace_back(child->position().x, child->position().z);
        return out;
    }
    // The corners of the bounds come from the first two nodes and the third lies inside, so the
    // bounds run from (0, 0, 0) to (4, 1, 2).
    ThingsPatternConfig* SpanLayout() {
        auto* config = Add<ThingsPatternConfig>("Tests/Span");
        for (Vector3 p : {Vector3(0, 0, 0), Vector3(4, 1, 2), Vector3(2, 0, 1)}) {
            ThingsPatternConfig::Node node;
            node.Thing = wood;
            node.Position = p;
            config->Nodes.push_back(node);
        }
        return config;
    }

    MainConstructionBuilder* builder = nullptr;
    ThingsPattern* pattern = nullptr;
    UiThingsPatternInfo* info = nullptr;
    platform::BoxCollider* delivery = nullptr;
};

TEST_F(MainConstructionBuilderTest, FitsTheSiteToTheLayout) {
    // The bounds are centred at (2, 0.5, 1). Alignment moves them by (-2, 0, -1) so that they are
    // centred on the builder in x and z but keep their height, and the pattern moves by the same
    // amount. Widening adds 1 on every side: 4, 1, 2 becomes 6, 3, 4.
    builder->SetPattern(SpanLayout());
    ExpectNear(builder->PatternBounds.center, Vector3(2, 0.5f, 1));
    ExpectNear(builder->PatternBounds.size(), Vector3(4, 1, 2));
    ExpectNear(builder->AlignedBounds.center, Vector3(0, 0.5f, 0));
    ExpectNear(builder->ExtendedBounds.size(), Vector3(6, 3, 4));
    ExpectNear(pattern->transform()->position(), Vector3(-2, 0, -1));
    EXPECT_EQ(pattern->PatternConfig()->Name(), "Span");
    EXPECT_EQ(*pattern->TotalThingCount().Find(wood), 3);

    platform::Transform* target = builder->transform()->Find("TG-0");
    ASSERT_NE(target, nullptr);
    ExpectNear(target->localPosition(), Vector3(0, 0.5f, 0));
    ASSERT_EQ(builder->targetGroup->members.size(), 1u);
    // Half the diagonal of the 4 by 2 footprint, sqrt(2 * 2 + 1 * 1), plus 1.
    EXPECT_NEAR(builder->targetGroup->members[0].radius, std::sqrt(5.0f) + 1, 1e-4f);

    // Both volumes grow from the widened 6, 3, 4: the blocking one by 1 per axis and the delivery
    // one by 3, so it reaches 1 further than the blocking one on every side.
    ExpectNear(builder->collider->size(), Vector3(7, 4, 5));
    ExpectNear(delivery->size(), Vector3(9, 6, 7));
    ASSERT_NE(builder->navMeshObstacle.Get(), nullptr);
    EXPECT_TRUE(builder->navMeshObstacle->carving());
    // The middle of the front side: the widened depth of 4 puts it at z = -2.
    ExpectNear(info->TargetTransform()->position(), Vector3(0, 0, -2));

    auto corners = Pieces("Corner");
    // The corners of the widened 6 by 4 footprint, starting at the front left and going round by
    // way of the back.
    EXPECT_EQ(corners, (std::vector<std::pair<float, float>>{{-3, -2}, {-3, 2}, {3, 2}, {3, -2}}));
    // Pieces stand one unit apart between the corners, so a side of 6 takes 5 and a side of 4
    // takes 3.
    EXPECT_EQ(Pieces("Edge").size(), 2u * 5 + 2u * 3);
    // Four at the corners and 7 and 5 along the sides, as many as unit spacing gives on an 8 by 6
    // footprint, one unit further out than the edges.
    EXPECT_EQ(Pieces("Stand").size(), 4u + 2u * 7 + 2u * 5);
}

// Covers the other alignment, a layout without nodes, and a widget target that is placed by hand.
TEST_F(MainConstructionBuilderTest, AlignmentAndEmptyLayouts) {
    builder->fitToRightCorner = true;
    // Now the bounds touch the builder with a corner instead of their centre: x runs from -4 to 0
    // and z from 0 to 2.
    ExpectNear(builder->AlignBounds(SpanLayout()->CalculateBounds()).center, Vector3(-2, 0.5f, 1));
    builder->fitToRightCorner = false;
    info->manualTargetTransform = true;
    info->TargetTransform()->SetPosition(Vector3(5, 5, 5));
    builder->SetPattern(nullptr);  // the empty layout stays
    // Bounds of no size still get 1 on every side, giving a cube of 2 with room for one edge piece
    // between each two corners.
    ExpectNear(builder->ExtendedBounds.size(), Vector3(2, 2, 2));
    EXPECT_EQ(Pieces("Corner").size(), 4u);
    EXPECT_EQ(Pieces("Edge").size(), 4u);
    // With manualTargetTransform set, fitting the site leaves the target where it was put.
    ExpectNear(info->TargetTransform()->position(), Vector3(5, 5, 5));
}

}  // namespace
