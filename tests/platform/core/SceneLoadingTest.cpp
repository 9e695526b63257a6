/*
 * Writes scenes, templates and data assets as JSON into test folders, loads them through the
 * engine and checks the resulting objects, references and logged errors. The registered types list
 * their fields in a Fields method, which ties each JSON key to a member. A load is requested first
 * and carried out by engine steps, so tests step before they look at the scene. A bad entry is
 * logged and skipped while the rest loads, but a file that can't be parsed fails the whole load
 * and the current scene stays.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

using namespace platform;

namespace {

// Scene files store the number itself and not the position in the list, so 10 means Wood although
// it is the second entry.
enum class Kind { Stone = 0, Wood = 10 };

// Has fields of many kinds: object, component and transform references, a list, numbers, an enum,
// a colour and vectors. The initial values matter, as a field whose entry is refused keeps them.
class Linker : public Component {
public:
    Ref<GameObject> target;
    Ref<Linker> peer;
    Ref<Transform> anchor;
    std::vector<Ref<GameObject>> list;
    float range = 2;
    Kind kind = Kind::Stone;
    Color tint = Color::White();
    Vector3 offset{0};
    int count = 0;
    Vector2Int cell{0};
    template <class V>
    void Fields(V& v) {
        // The quoted key is what files and error messages use, so changing it breaks the JSON in
        // the tests even if the member keeps its name.
        v("count", count);
        v("cell", cell);
        v("target", target);
        v("peer", peer);
        v("anchor", anchor);
        v("list", list);
        v("range", range);
        v("kind", kind);
        v("tint", tint);
        v("offset", offset);
    }
};

class TuningAsset : public DataAsset {
public:
    int count = 0;
    std::string title;
    // Files fill this with the name of another asset, such as "Configs/B", and not with an id as
    // for a Ref.
    TuningAsset* next = nullptr;
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("title", title);
        v("next", next);
    }
};

// Points to an asset from a scene object, and also serves as the second component type in the
// replacement test.
class UsesAsset : public Component {
public:
    TuningAsset* tuning = nullptr;
    template <class V>
    void Fields(V& v) {
        v("tuning", tuning);
    }
};

}  // namespace

// Registration makes the type known under the name that "type" and "replaces" use in the files.
BLOCKYARD_REGISTER(Linker);
BLOCKYARD_REGISTER(TuningAsset);
BLOCKYARD_REGISTER(UsesAsset);

class SceneLoadingTest : public ::testing::Test {
protected:
    // Declared before the engine, so the folders exist when it is built and outlive it on the way
    // down.
    testing_support::ScopedGameFolders folders;
    Engine engine;

    // Hides the load operation; tests that need to ask whether it failed or how far it is call the
    // loader themselves.
    void Load(const std::string& name) {
        engine.Scenes().LoadScene(name);
        engine.Step(0.02);
    }
};

TEST_F(SceneLoadingTest, ReferencesResolveToObjectsAndComponents) {
    // A refers to ids 3 and 4, which come later in the file, and B refers back to 2, so links can
    // be resolved only once the objects exist. Objects and components draw their ids from one set
    // of numbers: 1 and 3 are objects, 2 and 4 are Linkers.
    folders.resources.Write("scenes/Refs.json", R"({"objects": [
        {"id": 1, "name": "A", "position": [1, 2, 3], "rotation": [0, 90, 0],
         "components": [{"type": "Linker", "id": 2, "fields": {
            "target": {"ref": 3}, "peer": {"ref": 4}, "anchor": {"ref": 3}, "list": [{"ref": 1}, {"ref": 3}],
            "range": 2.5, "kind": 10, "tint": "#ff8000", "offset": [0, 0.5, 0]}}]},
        {"id": 3, "name": "B", "components": [{"type": "Linker", "id": 4, "fields": {"peer": {"ref": 2}}}],
         "children": [{"name": "B child", "position": [0, 1, 0]}]}
    ]})");
    Load("Refs");
    GameObject* a = Scene::Find("A");
    GameObject* b = Scene::Find("B");
    ASSERT_TRUE(a && b);
    auto* la = a->GetComponent<Linker>();
    auto* lb = b->GetComponent<Linker>();
    EXPECT_EQ(la->target.Get(), b);
    EXPECT_EQ(la->peer.Get(), lb);
    EXPECT_EQ(lb->peer.Get(), la);
    // The file gives the object's id 3 for a Transform field, and the reference lands on that
    // object's transform.
    EXPECT_EQ(la->anchor.Get(), b->transform());
    ASSERT_EQ(la->list.size(), 2u);
    EXPECT_EQ(la->list[0].Get(), a);
    EXPECT_FLOAT_EQ(la->range, 2.5f);
    EXPECT_EQ(la->kind, Kind::Wood);
    // The green part of #ff8000 is hex 80, which is 128 of 255 or about 0.502.
    EXPECT_NEAR(la->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(a->transform()->forward().x, 1, 1e-5);  // a positive turn about y turns +z toward +x
    EXPECT_EQ(b->transform()->Find("B child")->position(), Vector3(0, 1, 0));
}

TEST_F(SceneLoadingTest, BadInputIsLoggedAndTheRestLoads) {
    // The first object pairs an unknown type with a Linker that has a misspelt key, and the second
    // pairs a dangling id with text for a number, so four separate messages are expected from one
    // load.
    folders.resources.Write("scenes/Bad.json", R"({"objects": [
        {"name": "Unknown", "components": [{"type": "NoSuchComponent"}, {"type": "Linker", "fields": {"rnage": 3}}]},
        {"name": "Dangling", "components": [{"type": "Linker", "fields": {"target": {"ref": 99}, "range": "far"}}]},
        {"name": "Fine", "components": [{"type": "Linker", "fields": {"range": 4}}]}
    ]})");
    LogCapture log;
    Load("Bad");
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Bad.json: object \"Unknown\": unknown component type \"NoSuchComponent\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "object \"Unknown\": Linker has no field \"rnage\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "object \"Dangling\": field \"target\" refers to missing object 99"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "object \"Dangling\": field \"range\" should be a number"));
    ASSERT_NE(Scene::Find("Fine"), nullptr);
    EXPECT_FLOAT_EQ(Scene::Find("Fine")->GetComponent<Linker>()->range, 4);
    // The unknown type costs the object only that one component; the Linker after it is still
    // added.
    EXPECT_NE(Scene::Find("Unknown")->GetComponent<Linker>(), nullptr);
}

// An instance's component can take the place of one its template has: the template's goes, the instance's
// stands with the entry's fields; a replacement naming no component type, or one the template lacks, is logged and
// the instance's component is still added.
TEST_F(SceneLoadingTest, InstanceComponentReplacesTheTemplatesOne) {
    folders.resources.Write("templates/Linked.json",
                            R"({"name": "Linked", "components": [{"type": "Linker", "fields": {"range": 7}}]})");
    // The three objects share one template and differ in what "replaces" names: a component the
    // template has, a name that is no component type, and a real type the template lacks.
    folders.resources.Write("scenes/Replaced.json", R"({"objects": [
        {"name": "Swapped", "template": "templates/Linked",
         "components": [{"type": "UsesAsset", "replaces": "Linker"}]},
        {"name": "NoType", "template": "templates/Linked",
         "components": [{"type": "UsesAsset", "replaces": "NoSuchComponent"}]},
        {"name": "NotThere", "template": "templates/Linked",
         "components": [{"type": "Linker", "replaces": "UsesAsset", "fields": {"count": 2}}]}
    ]})");
    LogCapture log;
    Load("Replaced");
    GameObject* swapped = Scene::Find("Swapped");
    ASSERT_NE(swapped, nullptr);
    EXPECT_EQ(swapped->GetComponent<Linker>(), nullptr);
    EXPECT_NE(swapped->GetComponent<UsesAsset>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UsesAsset: \"replaces\" should name a component type"));
    // With nothing valid to replace, the template's Linker stays and the new component stands
    // beside it.
    EXPECT_NE(Scene::Find("NoType")->GetComponent<Linker>(), nullptr);
    EXPECT_NE(Scene::Find("NoType")->GetComponent<UsesAsset>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Linker: the template has no UsesAsset to replace"));
    // The template already has a Linker, so the entry is applied to that one and no second is
    // added: count becomes 2 from the entry while range keeps the template's 7.
    ASSERT_EQ(Scene::Find("NotThere")->GetComponents<Linker>().size(), 1u);
    EXPECT_EQ(Scene::Find("NotThere")->GetComponent<Linker>()->count, 2);
    EXPECT_FLOAT_EQ(Scene::Find("NotThere")->GetComponent<Linker>()->range, 7);
    // Two errors for three objects: the swap that works logs nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// An object whose children nest n deep, the innermost being the given description.
std::string Chain(int n, const std::string& innermost) {
    // Openings and closings grow in step, so the brackets match. For n = 2 the result is two
    // nested "Link" objects with the innermost description in the inner one's children; for n = 0
    // it is the description alone.
    std::string open, close;
    for (int i = 0; i < n; ++i) {
        open += R"({"name": "Link", "children": [)";
        close += "]}";
    }
    return open + innermost + close;
}

TEST_F(SceneLoadingTest, WrongTypesCyclesAndDeepNestingAreLoggedAndSkipped) {
    folders.resources.Write("templates/Self.json", R"({"name": "Self", "children": [{"template": "templates/Self"}]})");
    folders.resources.Write("templates/PingA.json", R"({"name": "A", "template": "templates/PingB"})");
    folders.resources.Write("templates/PingB.json", R"({"name": "B", "template": "templates/PingA"})");
    // The depth is split over two files on purpose. Each link nests an object and an array, so one
    // file is 121 levels of JSON, below the parser's limit of 128, while the two chains together
    // make more than 100 levels of objects.
    folders.resources.Write("templates/Deep.json", Chain(60, R"({"template": "templates/Deeper"})"));
    folders.resources.Write("templates/Deeper.json", Chain(60, R"({"name": "Bottom"})"));
    // Pairs a faulty object with a part of the message it must cause. The value 1e20 fits no int,
    // and 3000000000 is above the 32-bit maximum of 2147483647. The object whose name is a number
    // is reported under the name "GameObject".
    struct Case {
        const char* object;
        const char* logged;
    } cases[] = {
        {R"({"name": 5})", R"(object "GameObject": field "name" should be a string, not number 5)"},
        {R"({"name": "Count", "components": [{"type": "Linker", "fields": {"count": 1e20, "range": 3}}]})",
         R"(object "Count": field "count" should be an integer in range)"},
        {R"({"name": "Cell", "components": [{"type": "Linker", "fields": {"cell": [1, 3000000000]}}]})",
         R"(object "Cell": field "cell" should be an array of numbers in range)"},
        {R"({"name": "Turned", "rotation": [0, "x", 0]})", R"(object "Turned": )"},
        {R"({"name": "Selfish", "template": "templates/Self"})", R"(templates/Self.json" includes itself)"},
        {R"({"name": "Ping", "template": "templates/PingA"})", R"(templates/PingA.json" includes itself)"},
        {R"({"name": "Deep", "template": "templates/Deep"})", "objects nested deeper than 100 levels are skipped"},
    };
    std::string objects;
    // Every entry ends in a comma, which is valid only because the object "Fine" is appended last.
    // That object also shows that loading goes on past all the bad ones.
    for (const Case& c : cases)
        objects += std::string(c.object) + ",";
    folders.resources.Write("scenes/Hostile.json", R"({"objects": [)" + objects + R"({"name": "Fine"}]})");
    LogCapture log;
    Load("Hostile");
    for (const Case& c : cases)
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.object;
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Hostile");
    ASSERT_NE(Scene::Find("Fine"), nullptr);
    ASSERT_NE(Scene::Find("Count"), nullptr);
    // The refused count keeps its initial 0, while range from the same entry is still set.
    EXPECT_EQ(Scene::Find("Count")->GetComponent<Linker>()->count, 0);
    EXPECT_FLOAT_EQ(Scene::Find("Count")->GetComponent<Linker>()->range, 3);
    // The vector is refused as a whole: the valid 1 is not kept beside the number that is out of
    // range.
    EXPECT_EQ(Scene::Find("Cell")->GetComponent<Linker>()->cell, Vector2Int(0));
    ASSERT_NE(Scene::Find("Selfish"), nullptr);
    // Only the child that would include the template again is dropped; the object around it
    // remains.
    EXPECT_EQ(Scene::Find("Selfish")->transform()->childCount(), 0);
    EXPECT_NE(Scene::Find("Deep"), nullptr);  // the levels past 100 are cut, the ones above stay
    // The bottom object lies beyond the first 100 levels, so it is never made.
    EXPECT_EQ(Scene::Find("Bottom"), nullptr);

    // A file nested past the parser's limit is refused whole; the scene before stays.
    folders.resources.Write("scenes/Abyss.json", R"({"objects": [)" + Chain(100000, "{}") + "]}");
    // Called directly to keep the operation, since the outcome is read from it after the step.
    auto op = engine.Scenes().LoadScene("Abyss");
    engine.Step(0.02);
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper than 128 levels"));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Hostile");
}

TEST_F(SceneLoadingTest, BrokenOrMissingSceneFailsAndKeepsTheCurrentScene) {
    folders.resources.Write("scenes/Good.json", R"({"objects": [{"name": "Here"}]})");
    // The brackets are never closed, so this is a parse error and not merely a bad entry.
    folders.resources.Write("scenes/Torn.json", R"({"objects": [{"name": "Half")");
    Load("Good");
    LogCapture log;
    auto op = engine.Scenes().LoadScene("Torn");
    engine.Step(0.02);
    EXPECT_TRUE(op->isDone() && op->failed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Torn.json"));
    // A missing file reaches the same end through the asynchronous call: the operation fails and
    // "Good" stays active.
    auto missing = engine.Scenes().LoadSceneAsync("Nowhere");
    engine.Step(0.02);
    EXPECT_TRUE(missing->failed());
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Good");
    EXPECT_NE(Scene::Find("Here"), nullptr);
}

TEST_F(SceneLoadingTest, BackgroundLoadBuildsOverFramesWithProgress) {
    std::string objects;
    // The comma goes before every object but the first, so the list has none at its end.
    for (int i = 0; i < 100; ++i)
        objects += std::string(i ? "," : "") + R"({"name": "o)" + std::to_string(i) + "\"}";
    folders.resources.Write("scenes/Big.json", "{\"objects\": [" + objects + "]}");
    // At 30 objects a frame, 100 objects take four steps: 30, 60, 90 and then the last 10.
    engine.Scenes().objectsPerFrame = 30;
    auto op = engine.Scenes().LoadSceneAsync("Big");
    int completed = 0;
    auto sub = op->completed.Subscribe([&] { ++completed; });
    std::vector<float> progress;
    while (!op->isDone()) {
        engine.Step(0.02);
        progress.push_back(op->progress());
        // Bounds the loop, so a load that never finishes fails the test instead of hanging it.
        ASSERT_LT(progress.size(), 10u);
    }
    EXPECT_EQ(progress.size(), 4u);
    // Equal neighbours pass too: progress may stand still but must not go back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(completed, 1);
    // The scene's objects have one transform each, so this counts the objects that were built.
    EXPECT_EQ(Scene::FindObjectsOfType<Transform>().size(), 100u);
}

TEST_F(SceneLoadingTest, TemplatesInstantiateWithOverridesAndCopiesKeepInnerReferences) {
    // The ids 1 and 2 are the template's own, and its reference to 2 has to lead to the child of
    // whichever instance is made from it.
    folders.resources.Write("templates/Pair.json", R"({"id": 1, "name": "Pair",
        "components": [{"type": "Linker", "fields": {"target": {"ref": 2}, "range": 1}}],
        "children": [{"id": 2, "name": "Inner"}]})");
    folders.resources.Write("scenes/WithTemplate.json", R"({"objects": [
        {"id": 5, "template": "templates/Pair", "name": "Placed", "position": [4, 0, 0],
         "components": [{"type": "Linker", "fields": {"range": 7}}]},
        {"name": "Pointer", "components": [{"type": "Linker", "fields": {"target": {"ref": 5}}}]}
    ]})");
    Load("WithTemplate");
    GameObject* placed = Scene::Find("Placed");
    ASSERT_NE(placed, nullptr);
    auto* l = placed->GetComponent<Linker>();
    // The instance's entry overrides range only; target, which it does not mention, still comes
    // from the template.
    EXPECT_FLOAT_EQ(l->range, 7);
    EXPECT_EQ(l->target.Get(), placed->transform()->Find("Inner")->gameObject());
    // The id 5 given in the scene stands for the root of the instance.
    EXPECT_EQ(Scene::Find("Pointer")->GetComponent<Linker>()->target.Get(), placed);

    GameObject* outside = Scene::Find("Pointer");
    // Gives the original one reference into itself and one to an outside object, the two cases
    // that copying treats differently.
    l->peer = outside->GetComponent<Linker>();
    GameObject* copy = Instantiate(placed, Vector3(0, 0, 9), IdentityRotation());
    auto* lc = copy->GetComponent<Linker>();
    EXPECT_EQ(copy->Name(), "Placed(Clone)");
    EXPECT_EQ(lc->target.Get(), copy->transform()->Find("Inner")->gameObject());  // inner: into the copy
    EXPECT_EQ(lc->peer.Get(), outside->GetComponent<Linker>());                   // outer: unchanged
    EXPECT_EQ(copy->transform()->position(), Vector3(0, 0, 9));

    GameObject* fromTemplate = Instantiate(Resources::LoadTemplate("templates/Pair"));
    // The range of 7 belonged to the placed instance; the template itself still says 1.
    EXPECT_FLOAT_EQ(fromTemplate->GetComponent<Linker>()->range, 1);
}

TEST_F(SceneLoadingTest, DataAssetsLoadByNameOnceAndReportBadFiles) {
    // A names B as its next asset, so loading A brings in B as well.
    folders.resources.Write("Configs/A.json",
                            R"({"type": "TuningAsset", "fields": {"count": 3, "title": "a", "next": "Configs/B"}})");
    folders.resources.Write("Configs/B.json", R"({"type": "TuningAsset", "fields": {"count": 4}})");
    folders.resources.Write("Configs/Broken.json", R"({"type": "TuningAsset", "fields": {"count": )");
    folders.resources.Write("scenes/Assets.json", R"({"objects": [
        {"name": "User", "components": [{"type": "UsesAsset", "fields": {"tuning": "Configs/A"}}]},
        {"name": "Missing", "components": [{"type": "UsesAsset", "fields": {"tuning": "Configs/Nope"}}]}]})");
    LogCapture log;
    Load("Assets");
    auto* a = Resources::Load<TuningAsset>("Configs/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->count, 3);
    ASSERT_NE(a->next, nullptr);
    EXPECT_EQ(a->next->count, 4);
    // The component and the direct load get the same object, so a change to the asset is seen by
    // both.
    EXPECT_EQ(Scene::Find("User")->GetComponent<UsesAsset>()->tuning, a);
    EXPECT_EQ(Resources::Load<TuningAsset>("Configs/A"), a);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Configs/Nope"));
    // Nothing in the scene names this file, so it is first read here, where the cut-off text
    // yields null and an error.
    EXPECT_EQ(Resources::Load<TuningAsset>("Configs/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json"));
}
