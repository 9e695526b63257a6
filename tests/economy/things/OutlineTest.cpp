/*
 * Checks which materials an outline puts on renderers, when it does so, and which shader values it
 * sets on its own copies. Tests add the component to a body with two materials of its own, step
 * the engine to reach the end of a frame, then read the renderers' material lists. Settings
 * changed through SetParamsFrom are read back before and after such a step, because the refresh is
 * deferred. A derived fixture runs the same setup without the outline materials.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "economy/things/Outline.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <memory>
#include <string>
#include <vector>

using platform::GameObject;
using platform::Material;
using platform::MeshRenderer;

namespace {

// Builds an active body whose renderer carries the two materials in own. The outline materials are
// registered before any test adds an outline, since the copies are made from them.
class OutlineTest : public testing::Test {
protected:
    void SetUp() override {
        engine.SetClock(std::make_unique<platform::ManualClock>());
        if (withOutlineMaterials) {
            AddMaterial("Materials/OutlineMask");
            AddMaterial("Materials/OutlineFill");
        }
        // Filled before AddRenderer runs, because AddRenderer hands this list to each renderer it
        // makes.
        own = {AddMaterial("Tests/Body"), AddMaterial("Tests/Trim")};
        body = GameObject::Create("Body");
        renderer = AddRenderer(body);
    }
    // Resources takes ownership of the material; the returned raw pointer serves for comparing and
    // for filling renderer lists. The expected names show that only the last part of the path
    // becomes the name: "Tests/Body" is listed as "Body".
    static Material* AddMaterial(const std::string& name) {
        auto m = std::make_unique<Material>();
        Material* raw = m.get();
        platform::Resources::Add(name, std::move(m));
        return raw;
    }
    MeshRenderer* AddRenderer(GameObject* go) {
        go->AddComponent<platform::MeshFilter>()->primitive = "Cube";
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterials(own);
        return r;
    }
    // Lists names in slot order, so a comparison covers both the order and the number of
    // materials. An empty slot gives "null" instead of a crash.
    std::vector<std::string> Names(const MeshRenderer* r) const {
        std::vector<std::string> names;
        for (Material* m : r->sharedMaterials())
            names.push_back(m ? m->Name() : "null");
        return names;
    }
    using Names_ = std::vector<std::string>;

    // Read in SetUp, so a derived fixture has to change it in its constructor; after SetUp it has
    // no effect.
    bool withOutlineMaterials = true;
    platform::Engine engine;
    std::vector<Material*> own;
    GameObject* body = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(OutlineTest, ItsTwoCopiesGoOnAtTheEndOfTheFrameAndComeOffExactlyWhenDisabled) {
    // One active and one inactive child, both in place before the outline is added. The outline
    // reaches renderers below its own object, but leaves out those that are inactive at that
    // moment.
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(body->transform());
    MeshRenderer* childRenderer = AddRenderer(child);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(body->transform());
    hidden->SetActive(false);
    MeshRenderer* hiddenRenderer = AddRenderer(hidden);

    auto* outline = body->AddComponent<Outline>();
    EXPECT_EQ(Names(renderer), (Names_{"Body", "Trim"}));  // not before the end of the frame
    engine.Step(0.1);
    const Names_ outlined{"Body", "Trim", "OutlineMask (Instance)", "OutlineFill (Instance)"};
    EXPECT_EQ(Names(renderer), outlined);
    EXPECT_EQ(Names(childRenderer), outlined);
    EXPECT_EQ(Names(hiddenRenderer), (Names_{"Body", "Trim"}));  // inactive at creation: not taken
    EXPECT_TRUE(outline->MaterialsAdded());
    // The outline works on its own copy, so its settings do not reach the shared material or other
    // outlines.
    EXPECT_NE(outline->OutlineMaskMaterial(), platform::Resources::Load<Material>("Materials/OutlineMask"));

    outline->SetEnabled(false);
    // Compares pointers, not names: the very same two materials must be left, in their old order.
    EXPECT_EQ(renderer->sharedMaterials(), own);
    EXPECT_EQ(childRenderer->sharedMaterials(), own);
    EXPECT_FALSE(outline->MaterialsAdded());

    // Enabling again also waits for the end of a frame, hence the step before the list is read.
    outline->SetEnabled(true);
    engine.Step(0.1);
    EXPECT_EQ(Names(renderer), outlined);
}

TEST_F(OutlineTest, EachModeSetsTheDepthTestsAndWidth) {
    struct Case {
        Outline::Mode mode;
        float maskZTest, fillZTest, width;
    };
    // Each row gives the mode, the mask's depth test, the fill's depth test and the width the fill
    // should get. The width set below is always 5, yet SilhouetteOnly expects 0, because that mode
    // overrides the width.
    const Case cases[] = {{Outline::Mode::OutlineAll, 8, 8, 5},
                          {Outline::Mode::OutlineVisible, 8, 4, 5},
                          {Outline::Mode::OutlineHidden, 8, 5, 5},
                          {Outline::Mode::OutlineAndSilhouette, 4, 8, 5},
                          {Outline::Mode::SilhouetteOnly, 4, 5, 0}};
    auto* outline = body->AddComponent<Outline>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        outline->outlineMode = c.mode;
        outline->outlineWidth = 5;
        outline->outlineColor = platform::Color(0, 1, 0, 1);
        // Applies the fields at once, so no engine step is needed. The copies already exist here,
        // as the body was active when the component was added.
        outline->UpdateMaterialProperties();
        EXPECT_EQ(outline->OutlineMaskMaterial()->GetFloat("_ZTest"), c.maskZTest);
        EXPECT_EQ(outline->OutlineFillMaterial()->GetFloat("_ZTest"), c.fillZTest);
        EXPECT_EQ(outline->OutlineFillMaterial()->GetFloat("_OutlineWidth"), c.width);
        EXPECT_EQ(outline->OutlineFillMaterial()->GetColor("_OutlineColor"), platform::Color(0, 1, 0, 1));
    }
}

// The reference object has no renderer and only carries settings. The body is switched off before
// its outline is added, so the fields are copied immediately while the materials wait.
TEST_F(OutlineTest, SetParamsFromOnAnInactiveObjectWaitsForActivation) {
    auto* reference = GameObject::Create("Reference")->AddComponent<Outline>();
    reference->outlineMode = Outline::Mode::OutlineHidden;
    reference->outlineWidth = 3;
    body->SetActive(false);
    auto* outline = body->AddComponent<Outline>();
    outline->SetParamsFrom(reference);
    EXPECT_EQ(outline->outlineMode, Outline::Mode::OutlineHidden);
    engine.Step(0.1);
    // A whole frame passes while the object is inactive, and its renderer still has only its own
    // materials.
    EXPECT_EQ(renderer->sharedMaterials(), own);

    body->SetActive(true);
    engine.Step(0.1);
    // Two own materials plus the two copies. The values below match OutlineHidden with the
    // reference's width of 3, so settings copied while inactive are not lost on activation.
    EXPECT_EQ(renderer->sharedMaterials().size(), 4u);
    EXPECT_EQ(outline->OutlineFillMaterial()->GetFloat("_ZTest"), 5);
    EXPECT_EQ(outline->OutlineFillMaterial()->GetFloat("_OutlineWidth"), 3);
}

TEST_F(OutlineTest, TwoChangesInAFrameRefreshOnceWithTheLastSettings) {
    auto* outline = body->AddComponent<Outline>();
    engine.Step(0.1);
    auto* first = GameObject::Create("First")->AddComponent<Outline>();
    first->outlineWidth = 1;
    auto* second = GameObject::Create("Second")->AddComponent<Outline>();
    second->outlineMode = Outline::Mode::SilhouetteOnly;
    second->outlineWidth = 9;
    outline->SetParamsFrom(first);
    outline->SetParamsFrom(second);
    // The fill still has width 2 from the first frame, neither 1 from the first reference nor 9
    // from the second.
    EXPECT_EQ(outline->OutlineFillMaterial()->GetFloat("_OutlineWidth"), 2);  // still the settings it had
    engine.Step(0.1);
    EXPECT_EQ(outline->OutlineMaskMaterial()->GetFloat("_ZTest"), 4);
    // The last call wins: SilhouetteOnly turns its width of 9 into 0. Had the first reference won,
    // this would be 1. The count of 4 below shows that the refresh did not stack a second pair of
    // copies.
    EXPECT_EQ(outline->OutlineFillMaterial()->GetFloat("_OutlineWidth"), 0);
    EXPECT_EQ(renderer->sharedMaterials().size(), 4u);
}

class OutlineWithoutMaterialsTest : public OutlineTest {
protected:
    // Runs before SetUp, which is where the flag is read.
    OutlineWithoutMaterialsTest() { withOutlineMaterials = false; }
};

TEST_F(OutlineWithoutMaterialsTest, MissingOutlineMaterialsAreLoggedAndAddNothing) {
    testing_support::ScopedGameFolders emptyResources;
    platform::LogCapture log;
    // Replaces the two usual materials with one, so a count of 1 means nothing was added.
    renderer->SetSharedMaterials({AddMaterial("Tests/Alone")});
    auto* outline = body->AddComponent<Outline>();
    engine.Step(0.1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Materials/OutlineMask"));
    EXPECT_EQ(outline->OutlineMaskMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterials().size(), 1u);
    // Disabling must also cope with copies that were never made and leave the renderer's own
    // material in place.
    outline->SetEnabled(false);
    EXPECT_EQ(renderer->sharedMaterials().size(), 1u);
}

// MaterialsAdded becomes true even with no renderer to change: it tells that the adding step has
// run, not that some renderer received the copies.
TEST_F(OutlineTest, WithoutRenderersOnlyItsCopiesExist) {
    auto* outline = GameObject::Create("Empty")->AddComponent<Outline>();
    engine.Step(0.1);
    EXPECT_NE(outline->OutlineMaskMaterial(), nullptr);
    EXPECT_EQ(outline->OutlineMaskMaterial()->Name(), "OutlineMask (Instance)");
    EXPECT_EQ(outline->OutlineFillMaterial()->Name(), "OutlineFill (Instance)");
    EXPECT_TRUE(outline->MaterialsAdded());
}

// The scale is a global shader value shared by all outlines, so Init comes first to start from 1
// whatever ran before. No outline object is needed to set it.
TEST_F(OutlineTest, TheGlobalWidthScaleIsProcessWide) {
    Outline::Init();
    EXPECT_EQ(platform::Shader::GetGlobalFloat("_globalWidthScale"), 1);
    Outline::SetGlobalWidthScale(0.25f);
    EXPECT_EQ(platform::Shader::GetGlobalFloat("_globalWidthScale"), 0.25f);
}

}  // namespace
