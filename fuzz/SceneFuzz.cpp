// Feeds arbitrary bytes to the scene and template readers: the bytes are a scene, and also a template the scene
// may include; beside them lie a template that includes itself and one of every field kind. Anything must load
// or be logged and skipped, without a crash, a hang or a leak.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The values have a gap, so a number such as 5 in a scene matches neither enumerator.
enum class Kind { Stone = 0, Wood = 10 };

// Gives the scene reader a target for its field conversions: Fields binds one key to each member,
// and the members differ in type. The registration below lets a scene or template name it as a
// component type.
class FuzzFields : public platform::Component {
public:
    bool flag = false;
    int count = 0;
    uint8_t small = 0;
    int64_t wide = 0;
    float range = 0;
    Kind kind = Kind::Stone;
    std::string title;
    platform::Vector3 offset{0};
    platform::Vector2Int cell{0};
    platform::Quaternion turn = platform::IdentityRotation();
    platform::Color tint = platform::Color::White();
    platform::Ref<platform::GameObject> target;
    std::vector<int> list;
    std::vector<bool> flags;
    std::map<std::string, float> named;
    std::optional<int> maybe;
    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("count", count);
        v("small", small);
        v("wide", wide);
        v("range", range);
        v("kind", kind);
        v("title", title);
        v("offset", offset);
        v("cell", cell);
        v("turn", turn);
        v("tint", tint);
        v("target", target);
        v("list", list);
        v("flags", flags);
        v("named", named);
        v("maybe", maybe);
    }
};

}  // namespace

BLOCKYARD_REGISTER(FuzzFields);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    // Runs once per process: it silences the log and writes the two fixed templates. The process
    // id in the folder's name keeps parallel runs from overwriting each other's files.
    static const fs::path root = [] {
        platform::Log::SetStderr(false);
        fs::path r = fs::temp_directory_path() / ("scene-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(r / "scenes");
        fs::create_directories(r / "templates");
        std::ofstream(r / "templates/Self.json") << R"({"name": "Self", "children": [{"template": "templates/Self"}]})";
        // The reference 1 is the id of the very object that carries the component, so the target
        // points back to its owner.
        std::ofstream(r / "templates/Fields.json") << R"({"name": "F", "components": [{"type": "FuzzFields",
            "fields": {"count": 3, "cell": [1, 2], "list": [1, 2], "target": {"ref": 1}}}], "id": 1})";
        return r;
    }();
    std::string text(reinterpret_cast<const char*>(data), size);
    // The stream is a temporary, closed at the end of the statement, so the bytes are written out
    // before the engine reads the file.
    std::ofstream(root / "scenes/Fuzz.json", std::ios::binary | std::ios::trunc) << text;
    std::ofstream(root / "templates/Fuzzed.json", std::ios::binary | std::ios::trunc) << text;
    // The paths are the same for every input; a template still cached from the previous one could
    // otherwise be used in place of the new bytes.
    platform::Resources::ClearCache();
    platform::Resources::SetRoot(root.string());
    {
        // This scope destroys the engine and its objects before the cache is cleared below, so
        // they do not outlive the templates they were made from.
        platform::Engine engine;
        engine.Scenes().LoadScene("Fuzz");
        // Stepping here runs the loaded scene by itself before the template's objects join it; the
        // second step runs both.
        engine.Step(0.02);
        if (platform::Template* t = platform::Resources::LoadTemplate("templates/Fuzzed")) platform::Instantiate(t);
        engine.Step(0.02);
    }
    platform::Resources::ClearCache();
    return 0;
}
