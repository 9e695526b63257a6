#pragma once
#include "platform/core/FieldIO.h"
#include "platform/core/Json.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Scene;
class Template;
class Transform;

// Builds game objects from scene or template JSON into a scene, a few at a time. Objects stay dormant (no hooks)
// until Activate. Format:
//   {"objects": [ {"id": 1, "name": "Player", "tag": "Player", "layer": 0, "active": true,
//                  "position": [x, y, z], "rotation": [x, y, z] (euler degrees) or [x, y, z, w], "scale": [x, y, z],
//                  "template": "templates/Player",
//                  "components": [ {"type": "MiningUnit", "id": 2, "enabled": true, "fields": {...}} ],
//                  "children": [ ... ] } ]}
// Fields refer to objects and components of the same file by {"ref": id}; ids inside a template are its own.
// A template instance's components override the fields of the template root's component of that type, or are
// added when it has none; one with "replaces": "<type>" takes the place of the template's component of that type
// (its fields are the entry's own). A template that includes itself, templates nested deeper than kMaxTemplateNesting
// and objects deeper than kMaxObjectDepth are logged and skipped.
class SceneBuild {
public:
    SceneBuild(const Json& objects, std::string file, Scene* scene, Transform* parent = nullptr);

    // Builds up to budget objects; true when every object is built and references are resolved.
    bool Step(int budget);
    bool Done() const { return done_; }
    float Progress() const;
    const std::vector<GameObject*>& Roots() const { return roots_; }
    int Errors() const { return ctx_.errors; }

    // Makes the built objects live: Awake and OnEnable in hierarchy order.
    void Activate();

    // External objects that {"ref"} may name by instance id (copies of live objects).
    void SetExternals(const std::unordered_map<int64_t, Object*>* externals) { ctx_.externals = externals; }

private:
    static constexpr int kMaxObjectDepth = 100;
    static constexpr size_t kMaxTemplateNesting = 32;

    struct Pending {
        const Json* desc;
        Transform* parent;
        bool root;
        int depth;
    };
    GameObject* BuildOne(const Json& desc, Transform* parent, int depth);
    GameObject* BuildTemplateInstance(const Json& desc, Transform* parent, int depth);
    void ApplyObjectDesc(GameObject* go, const Json& desc, bool isInstance);
    void AddComponents(GameObject* go, const Json& components, bool overrideExisting);
    // Removes the instance's component of the replaced type, for the one of type `by` that takes its place.
    void Replace(GameObject* go, const Json& replaced, const std::string& by);
    void Finish();

    Json doc_;
    std::string file_;
    Scene* scene_;
    std::unordered_map<int64_t, Object*> ids_;
    std::vector<std::function<void()>> fixups_;
    ReadContext ctx_;
    std::deque<Pending> pending_;
    // The templates being built around this one, outermost first.
    std::vector<const Template*> templates_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> built_;
    int total_ = 0;
    bool done_ = false;
};

// Reads a registered component's fields from JSON (and reports unknown members).
void ReadComponentFields(Component& c, const Json& fields, ReadContext& ctx);
// Writes a registered object's fields as JSON.
Json WriteObjectFields(Object& o, WriteContext& ctx);

}  // namespace platform
