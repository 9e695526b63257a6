/*
 * Turns a JSON array of object entries into game objects, a slice at a time. The constructor
 * queues the top-level entries; Step takes entries from the front and BuildOne puts their children
 * at the back, so a parent exists before its children are built. A template entry is built whole
 * by a nested SceneBuild, then adjusted by the entry's own values. Once the queue is empty, Finish
 * runs the fixups, and Activate must follow to wake the objects. A bad entry is logged through the
 * ReadContext and the build goes on.
 */
#include "platform/core/SceneBuild.h"

#include "platform/core/Engine.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"

#include <algorithm>

namespace platform {

void ReadContext::Error(std::string_view message) {
    ++errors;
    Log::Error("{}: object \"{}\": {}", file, object, message);
}

// Ids of the file being read win over externals with the same number. An external hit is returned
// as its Ref yields it, not as the stored pointer.
Object* ReadContext::Resolve(int64_t id) const {
    if (ids) {
        auto it = ids->find(id);
        if (it != ids->end()) return it->second;
    }
    if (externals) {
        auto it = externals->find(id);
        if (it != externals->end()) {
            Ref<Object> alive(it->second);
            return alive.Get();
        }
    }
    return nullptr;
}

void FieldReader::ReportUnknown(std::string_view typeName) {
    if (!fields_.is_object()) return;
    for (auto it = fields_.begin(); it != fields_.end(); ++it)
        if (known_.find(it.key()) == known_.end())
            ctx_.Error(fmt::format("{} has no field \"{}\"", typeName, it.key()));
}

void FieldReader::TypeError(const char* name, const char* expected, const Json& j) {
    ctx_.Error(fmt::format("field \"{}\" should be {}, not {}", name, expected, JsonPreview(j)));
}

void ReadComponentFields(Component& c, const Json& fields, ReadContext& ctx) {
    const TypeInfo* info = TypeRegistry::Get().FindFor(typeid(c));
    if (!info) return;
    if (!info->read) {
        // A type without a read function accepts missing content silently; only a non-empty object
        // is reported.
        if (fields.is_object() && !fields.empty()) ctx.Error(fmt::format("{} has no authored fields", info->name));
        return;
    }
    FieldReader reader(fields, ctx);
    info->read(c, reader);
    // Has to come after info->read, because it compares the JSON's keys with the names gathered in
    // known_.
    reader.ReportUnknown(info->name);
}

Json WriteObjectFields(Object& o, WriteContext& ctx) {
    const TypeInfo* info = TypeRegistry::Get().FindFor(typeid(o));
    if (!info || !info->write) return Json::object();
    FieldWriter writer(ctx);
    info->write(o, writer);
    return writer.Result();
}

// ctx_ points at this object's own ids_ and fixups_, and pending_ points into doc_, so the build
// must stay at one address and doc_ must not change once the queue is filled.
SceneBuild::SceneBuild(const Json& objects, std::string file, Scene* scene, Transform* parent)
    : doc_(objects), file_(std::move(file)), scene_(scene) {
    ctx_.file = file_;
    ctx_.ids = &ids_;
    ctx_.fixups = &fixups_;
    if (!doc_.is_array()) {
        ctx_.Error("\"objects\" should be an array");
        doc_ = Json::array();
    }
    for (const auto& desc : doc_)
        pending_.push_back({&desc, parent, true, 0});
    total_ = static_cast<int>(doc_.size());
}

float SceneBuild::Progress() const {
    if (done_) return 1;
    int built = static_cast<int>(built_.size());
    // An expanded template adds several objects for one entry, so total_ alone can be too small.
    // With 4 entries, the first of them a template of 5 objects, built is 5 and pending 3: the
    // result is 5/8, not 5/4.
    int expected = std::max(total_, built + static_cast<int>(pending_.size()));
    return expected == 0 ? 1.0f : static_cast<float>(built) / static_cast<float>(expected);
}

bool SceneBuild::Step(int budget) {
    if (done_) return true;
    int n = 0;
    // The budget counts entries, not objects: a template instance costs 1 however many objects it
    // holds, and a failed entry costs 1 too.
    while (!pending_.empty() && n < budget) {
        // Copied before the pop, since popping destroys the queue's element.
        Pending p = pending_.front();
        pending_.pop_front();
        GameObject* go = nullptr;
        try {
            go = BuildOne(*p.desc, p.parent, p.depth);
        } catch (const Json::exception& e) {
            ctx_.Error(e.what());
        }
        if (go && p.root) roots_.push_back(go);
        ++n;
    }
    if (pending_.empty()) Finish();
    return done_;
}

void SceneBuild::Finish() {
    // Fixups wait until the queue is empty, when ids_ is complete, so a reference may name an
    // entry that comes later in the file.
    for (auto& f : fixups_)
        f();
    fixups_.clear();
    done_ = true;
}

GameObject* SceneBuild::BuildOne(const Json& desc, Transform* parent, int depth) {
    if (!desc.is_object()) {
        ctx_.object = "?";
        ctx_.Error("an object entry should be a JSON object");
        return nullptr;
    }
    auto name = desc.find("name");
    // Set before anything else can fail, so that later errors name this object.
    ctx_.object = name != desc.end() && name->is_string() ? name->get<std::string>() : "GameObject";
    if (name != desc.end() && !name->is_string())
        ctx_.Error(fmt::format("field \"name\" should be a string, not {}", JsonPreview(*name)));
    // Top-level entries have depth 0, so depth 100 is still built and 101 is not. Returning here
    // also keeps the skipped entry's children out of the queue.
    if (depth > kMaxObjectDepth) {
        ctx_.Error(fmt::format("objects nested deeper than {} levels are skipped", kMaxObjectDepth));
        return nullptr;
    }
    GameObject* go = nullptr;
    if (desc.contains("template")) {
        go = BuildTemplateInstance(desc, parent, depth);
        if (!go) return nullptr;
    } else {
        go = Engine::Current().NewGameObject(ctx_.object, scene_);
        // Set before components are added, so that no hook runs on a half-built object.
        go->dormant_ = true;
        built_.push_back(go);
        // The parent comes first and the local values are kept, so the position, rotation and
        // scale applied next are relative to it. SetParent also moves the object into the parent's
        // scene if that differs.
        if (parent) go->transform()->SetParent(parent, false);
        ApplyObjectDesc(go, desc, false);
        if (desc.contains("components")) AddComponents(go, desc["components"], false);
    }
    // For a template instance this gives the template's root an id in the outer file; the ids
    // inside the template stay in the nested build. A repeated id ends up naming the object built
    // last.
    if (desc.contains("id") && desc["id"].is_number_integer()) ids_[desc["id"].get<int64_t>()] = go;
    if (desc.contains("children")) {
        if (desc["children"].is_array()) {
            for (const auto& child : desc["children"])
                pending_.push_back({&child, go->transform(), false, depth + 1});
            total_ += static_cast<int>(desc["children"].size());
        } else {
            ctx_.Error("\"children\" should be an array");
        }
    }
    return go;
}

GameObject* SceneBuild::BuildTemplateInstance(const Json& desc, Transform* parent, int depth) {
    const Json& name = desc["template"];
    Template* t = name.is_string() ? Resources::LoadTemplate(name.get<std::string>()) : nullptr;
    if (!t) {
        ctx_.Error(fmt::format("template {} is missing", JsonPreview(name)));
        return nullptr;
    }
    // templates_ is the chain of enclosing templates, not a list of those used so far. Two
    // siblings may share a template, but A containing B containing A is caught when the chain is
    // A, B.
    if (std::find(templates_.begin(), templates_.end(), t) != templates_.end()) {
        ctx_.Error(fmt::format("template \"{}\" includes itself: skipped", t->file));
        return nullptr;
    }
    if (templates_.size() >= kMaxTemplateNesting) {
        ctx_.Error(fmt::format("templates nested deeper than {} levels are skipped", kMaxTemplateNesting));
        return nullptr;
    }
    // The template's own ids are its own: build it whole with its own context.
    Json list = Json::array({t->root});
    SceneBuild inner(list, t->file, scene_, parent);
    inner.templates_ = templates_;
    inner.templates_.push_back(t);
    // The constructor queued the single root at depth 0; carrying on from the outer depth makes
    // kMaxObjectDepth count across template borders.
    inner.pending_.front().depth = depth;
    inner.Step(INT_MAX);
    if (inner.Roots().empty()) return nullptr;
    GameObject* go = inner.Roots().front();
    // The nested build is never activated itself. Its objects join this build's list, so the
    // outermost Activate clears their dormant flags.
    built_.insert(built_.end(), inner.built_.begin(), inner.built_.end());
    if (auto n = desc.find("name"); n != desc.end() && n->is_string()) ctx_.object = n->get<std::string>();
    // Applied over the finished template root, so keys the entry leaves out keep the template's
    // values.
    ApplyObjectDesc(go, desc, true);
    if (desc.contains("components")) AddComponents(go, desc["components"], true);
    return go;
}

void SceneBuild::ApplyObjectDesc(GameObject* go, const Json& desc, bool isInstance) {
    // A JSON exception ends this function only: values already set stay, and the caller goes on to
    // the components.
    try {
        if (desc.contains("name") && desc["name"].is_string()) go->SetName(desc["name"].get<std::string>());
        if (desc.contains("tag") && desc["tag"].is_string()) go->SetTag(desc["tag"].get<std::string>());
        if (desc.contains("layer") && desc["layer"].is_number_integer()) go->SetLayer(desc["layer"].get<int>());
        if (desc.contains("active") && desc["active"].is_boolean()) {
            // Dormant objects run no hooks: set the flag directly.
            bool active = desc["active"].get<bool>();
            if (go->activeSelf() != active) go->SetActive(active);
        }
        Transform* t = go->transform();
        // ReportUnknown is not called on this reader, because desc also holds keys that are
        // handled elsewhere, such as "components" and "children".
        FieldReader reader(desc, ctx_);
        if (desc.contains("position")) {
            Vector3 p{0};
            reader.Read(desc["position"], p, "position");
            t->SetLocalPosition(p);
        }
        if (desc.contains("rotation")) {
            Quaternion q = IdentityRotation();
            reader.Read(desc["rotation"], q, "rotation");
            t->SetLocalRotation(q);
        }
        if (desc.contains("scale")) {
            Vector3 s{1};
            reader.Read(desc["scale"], s, "scale");
            t->SetLocalScale(s);
        }
    } catch (const Json::exception& e) {
        ctx_.Error(e.what());
    }
    (void)isInstance;
}

void SceneBuild::AddComponents(GameObject* go, const Json& components, bool overrideExisting) {
    if (!components.is_array()) {
        ctx_.Error("\"components\" should be an array");
        return;
    }
    for (const auto& cj : components) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            ctx_.Error("a component entry needs a \"type\"");
            continue;
        }
        std::string type = cj["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Get().Find(type);
        if (!info || !info->isComponent || !info->create) {
            ctx_.Error(fmt::format("unknown component type \"{}\"", type));
            continue;
        }
        Component* c = nullptr;
        // Done before the search below, which then sees the component list as Replace left it.
        if (overrideExisting && cj.contains("replaces")) Replace(go, cj["replaces"], type);
        if (overrideExisting) {
            // Matches the exact registered type and takes the first hit, so two override entries
            // of one type both write to the same component. With no hit, a new one is created.
            for (auto& existing : go->components())
                if (TypeRegistry::Get().FindFor(typeid(*existing)) == info) {
                    c = existing.get();
                    break;
                }
        }
        if (!c) {
            // The cast relies on the isComponent check above; release hands ownership over to the
            // new pointer.
            std::unique_ptr<Object> made = info->create();
            c = go->AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        }
        if (cj.contains("id") && cj["id"].is_number_integer()) ids_[cj["id"].get<int64_t>()] = c;
        if (cj.contains("enabled") && cj["enabled"].is_boolean()) c->SetEnabled(cj["enabled"].get<bool>());
        if (cj.contains("fields")) {
            // Caught per component, so bad fields in one entry don't stop the entries after it.
            try {
                ReadComponentFields(*c, cj["fields"], ctx_);
            } catch (const Json::exception& e) {
                ctx_.Error(fmt::format("{}: {}", type, e.what()));
            }
        }
    }
}

void SceneBuild::Replace(GameObject* go, const Json& replaced, const std::string& by) {
    const TypeInfo* info = replaced.is_string() ? TypeRegistry::Get().Find(replaced.get<std::string>()) : nullptr;
    if (!info || !info->isComponent) {
        ctx_.Error(fmt::format("{}: \"replaces\" should name a component type", by));
        return;
    }
    for (auto& existing : go->components()) {
        Component* old = existing.get();
        if (TypeRegistry::Get().FindFor(typeid(*old)) != info) continue;
        // Ids of the old component go before it does; otherwise a fixup run later could resolve to
        // a removed component.
        std::erase_if(ids_, [old](const auto& entry) { return entry.second == old; });
        go->RemoveComponent(old);
        // Leaves at once, since the removal changes the list this loop walks. Only the first
        // component of the type is replaced.
        return;
    }
    ctx_.Error(fmt::format("{}: the template has no {} to replace", by, replaced.get<std::string>()));
}

void SceneBuild::Activate() {
    // The flags are cleared on all objects before the first root is refreshed, so a hook that
    // reaches another object of this build doesn't find it dormant.
    for (GameObject* go : built_)
        go->dormant_ = false;
    for (GameObject* root : roots_) {
        // Hooks run by an earlier root may have destroyed this one.
        Ref<GameObject> alive(root);
        if (alive) root->RefreshActive();
    }
    built_.clear();
}

}  // namespace platform
