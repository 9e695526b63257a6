#pragma once
#include "economy/things/ThingConfig.h"

#include <map>
#include <memory>
#include <string>

// Kinds of things made on first use by name, living as long as the table.
class NamedKinds {
public:
    ThingConfig* operator()(const std::string& name) {
        auto& kind = kinds[name];
        if (!kind) {
            kind = std::make_unique<ThingConfig>();
            kind->SetName(name);
        }
        return kind.get();
    }

private:
    std::map<std::string, std::unique_ptr<ThingConfig>> kinds;
};
