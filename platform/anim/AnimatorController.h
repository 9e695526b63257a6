#pragma once
#include "platform/anim/AnimationClip.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
template <>
struct EnumNames<AnimatorControllerParameterType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, AnimatorControllerParameterType> values[] = {
        {"float", AnimatorControllerParameterType::Float},
        {"int", AnimatorControllerParameterType::Int},
        {"bool", AnimatorControllerParameterType::Bool},
        {"trigger", AnimatorControllerParameterType::Trigger}};
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, AnimatorConditionMode> values[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
};

// The hashed id of a parameter, state or layer name.
int StringToHash(std::string_view name);

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    Json defaultValue;  // a number or a boolean; absent: 0 / false
    int nameHash = 0;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("default", defaultValue);
    }
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1;  // -1: unknown parameter, never true

    template <class V>
    void Fields(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

// A transition from a state ("from" is the state's name, or "Any" for every state) to another. With an exit time
// it can only be taken once the source's normalized time reaches it (on each loop when below 1 for a looping
// state); its conditions must all hold. The cross-fade lasts `duration` seconds; the target starts at `offset`.
struct AnimatorStateTransition {
    std::string from;
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    float offset = 0;
    bool canTransitionToSelf = false;  // for "Any" transitions
    std::vector<AnimatorCondition> conditions;
    int fromIndex = -1;  // -1: any state
    int toIndex = -1;

    template <class V>
    void Fields(V& v) {
        v("from", from);
        v("to", to);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
        v("duration", duration);
        v("offset", offset);
        v("canTransitionToSelf", canTransitionToSelf);
        v("conditions", conditions);
    }
};

// A state plays a clip (an inline clip of the controller or a clip asset by name) at its speed.
struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1;
    std::optional<bool> loop;  // unset: the clip's own setting
    float length = 1;          // used when the state has no clip
    const ClipData* clipData = nullptr;
    double clipLength = 1;
    bool looping = false;
    int nameHash = 0;                  // "State"
    int fullPathHash = 0;              // "Layer.State"
    std::vector<int> curveProperties;  // per curve of the clip: index into the controller's properties
    std::vector<int> transitions;      // outgoing transitions, in authored order

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("clip", clip);
        v("speed", speed);
        v("loop", loop);
        v("length", length);
    }
};

struct AnimatorControllerLayer {
    std::string name;
    float weight = 1;
    std::string defaultState;  // "" : the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
    int defaultStateIndex = -1;
    std::vector<int> anyStateTransitions;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("weight", weight);
        v("defaultState", defaultState);
        v("states", states);
        v("transitions", transitions);
    }
};

// A local property of a child part that some clip of the controller animates.
struct AnimatedProperty {
    std::string path;
    CurveProperty property;
};

// A state machine authored as a data asset ("Animators/Character"): parameters, layers of states, transitions and
// inline clips. Names are resolved once when it is loaded.
class AnimatorController final : public DataAsset {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
    std::vector<ClipData> clips;

    template <class V>
    void Fields(V& v) {
        v("parameters", parameters);
        v("layers", layers);
        v("clips", clips);
    }
    void OnLoaded() override;

    int FindParameter(int hash) const;
    int FindState(int layer, int hash) const;  // by short or full name hash
    const std::vector<AnimatedProperty>& Properties() const { return properties_; }

private:
    void ResolveLayer(AnimatorControllerLayer& layer);
    int PropertyIndex(const std::string& path, CurveProperty property);
    std::vector<AnimatedProperty> properties_;
};

}  // namespace platform
