/*
 * Fills a configuration record from JSON by letting a reader visit each name and field pair listed
 * in Fields. A field changes only when a usable value is found, so missing and null entries keep
 * the defaults.
 */
#include "frame/kit/TovikGameConfig.h"

#include "platform/core/Log.h"

#include <cmath>
#include <limits>

namespace {

// The overloads let Fields pick the conversion by the field's type. The JSON is held by reference
// and must outlive the reader.
class RemoteFieldReader {
public:
    explicit RemoteFieldReader(const platform::Json& json) : json_(json) {}

    void operator()(const char* name, std::string& value) {
        const platform::Json* j = Find(name);
        if (!j || j->is_null()) return;
        if (j->is_string())
            value = j->get<std::string>();
        else
            value = j->dump();  // nested JSON reaches the service as text
    }

    void operator()(const char* name, int& value) {
        const platform::Json* j = Find(name);
        if (!j || j->is_null()) return;
        if (j->is_boolean()) {
            value = j->get<bool>() ? 1 : 0;
        } else if (j->is_number()) {
            double d = j->get<double>();
            // Converting a double outside the int range is undefined, so it is tested first: 2.9
            // is stored as 2, while 3000000000 is logged and skipped.
            if (std::isfinite(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
                value = static_cast<int>(d);
            else
                platform::Log::Error("TovikGameConfig: \"{}\" is out of range: {}", name, platform::JsonPreview(*j));
        } else {
            platform::Log::Error("TovikGameConfig: \"{}\" should be a number, not {}", name, platform::JsonPreview(*j));
        }
    }

private:
    const platform::Json* Find(const char* name) const {
        // JSON that is not an object makes each lookup fail, giving a record of defaults.
        if (!json_.is_object()) return nullptr;
        auto it = json_.find(name);
        return it == json_.end() ? nullptr : &*it;
    }
    const platform::Json& json_;
};

}  // namespace

TovikGameConfig TovikGameConfig::FromJson(const platform::Json& json) {
    TovikGameConfig config;
    RemoteFieldReader reader(json);
    config.Fields(reader);
    return config;
}
