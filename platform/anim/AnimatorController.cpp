/*
 * Turns the names in a loaded animator controller into hashes, indices and clip pointers, so that
 * later lookups compare numbers rather than strings. OnLoaded hashes the parameters first, because
 * the conditions resolved by ResolveLayer find them by hash. Names that cannot be resolved are
 * logged and loading goes on. States point straight into the clips vector, so it must not be
 * resized once the layers are resolved.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/core/Log.h"
#include "platform/core/Registration.h"

namespace platform {

BLOCKYARD_REGISTER(AnimatorController);

int StringToHash(std::string_view name) {
    // FNV-1a, 32 bits.
    uint32_t h = 2166136261u;
    for (char c : name) {
        // Going through uint8_t keeps bytes above 127 from sign-extending into the upper bits
        // where char is signed, which would make hashes differ between platforms.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void AnimatorController::OnLoaded() {
    for (auto& p : parameters) {
        p.nameHash = StringToHash(p.name);
        const Json& d = p.defaultValue;
        if (d.is_boolean()) {
            p.defaultBool = d.get<bool>();
            p.defaultFloat = p.defaultBool ? 1.0f : 0.0f;
        } else if (d.is_number()) {
            p.defaultFloat = d.get<float>();
            p.defaultBool = p.defaultFloat != 0;
        } else if (!d.is_null()) {
            Log::Error("Animator controller \"{}\": parameter \"{}\" has a default that is not a number or a boolean",
                       Name(), p.name);
        }
        // Truncates toward zero: a default of 2.7 gives 2, and true gives 1 by way of 1.0f.
        p.defaultInt = static_cast<int>(p.defaultFloat);
        // A trigger starts unset, even with a default of true or a nonzero number.
        if (p.type == AnimatorControllerParameterType::Trigger) p.defaultBool = false;
    }
    for (auto& c : clips)
        c.Prepare();
    for (auto& layer : layers)
        ResolveLayer(layer);
}

void AnimatorController::ResolveLayer(AnimatorControllerLayer& layer) {
    for (auto& s : layer.states) {
        s.nameHash = StringToHash(s.name);
        s.fullPathHash = StringToHash(layer.name + "." + s.name);
        s.clipData = nullptr;
        if (!s.clip.empty()) {
            // The loop has no break, so the last of several inline clips with the same name wins.
            // An asset is loaded only when no inline clip matches.
            for (const auto& c : clips)
                if (c.name == s.clip) s.clipData = &c;
            if (!s.clipData) {
                if (auto* asset = Resources::Load<AnimationClip>(s.clip)) s.clipData = &asset->data;
            }
            if (!s.clipData)
                Log::Error("Animator controller \"{}\": state \"{}\" names the missing clip \"{}\"", Name(), s.name,
                           s.clip);
        }
        // Without a clip, an authored length of 0 or below becomes 1.
        s.clipLength = s.clipData ? s.clipData->length : (s.length > 0 ? s.length : 1.0f);
        s.looping = s.loop ? *s.loop : (s.clipData && s.clipData->loop);
        s.curveProperties.clear();
        if (s.clipData)
            for (const auto& curve : s.clipData->curves)
                s.curveProperties.push_back(PropertyIndex(curve.path, curve.property));
        s.transitions.clear();
    }
    // The first state with the name wins; -1 means there is none.
    auto stateIndex = [&](const std::string& name) {
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return static_cast<int>(i);
        return -1;
    };
    // An unknown default name is logged below and leaves this fallback to the first state in
    // place.
    layer.defaultStateIndex = layer.states.empty() ? -1 : 0;
    if (!layer.defaultState.empty()) {
        int i = stateIndex(layer.defaultState);
        if (i < 0)
            Log::Error("Animator controller \"{}\": layer \"{}\" has no default state \"{}\"", Name(), layer.name,
                       layer.defaultState);
        else
            layer.defaultStateIndex = i;
    }
    layer.anyStateTransitions.clear();
    for (size_t t = 0; t < layer.transitions.size(); ++t) {
        auto& tr = layer.transitions[t];
        tr.toIndex = stateIndex(tr.to);
        tr.fromIndex = tr.from == "Any" ? -1 : stateIndex(tr.from);
        // A fromIndex of -1 stands for both "Any" and a name that was not found, so the name
        // itself tells them apart. A skipped transition enters neither index list.
        if (tr.toIndex < 0 || (tr.fromIndex < 0 && tr.from != "Any")) {
            Log::Error("Animator controller \"{}\": transition \"{}\" -> \"{}\" names a missing state", Name(), tr.from,
                       tr.to);
            continue;
        }
        for (auto& c : tr.conditions) {
            c.parameterIndex = FindParameter(StringToHash(c.parameter));
            if (c.parameterIndex < 0)
                Log::Error("Animator controller \"{}\": transition \"{}\" -> \"{}\" tests the missing parameter \"{}\"",
                           Name(), tr.from, tr.to, c.parameter);
        }
        if (tr.fromIndex < 0)
            layer.anyStateTransitions.push_back(static_cast<int>(t));
        else
            layer.states[tr.fromIndex].transitions.push_back(static_cast<int>(t));
    }
}

// Curves of different clips with the same path and property share one index. Entries are only
// appended, so indices already stored in states stay valid.
int AnimatorController::PropertyIndex(const std::string& path, CurveProperty property) {
    for (size_t i = 0; i < properties_.size(); ++i)
        if (properties_[i].path == path && properties_[i].property == property) return static_cast<int>(i);
    properties_.push_back({path, property});
    return static_cast<int>(properties_.size()) - 1;
}

int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

}  // namespace platform
