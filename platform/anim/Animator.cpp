/*
 * Steps a controller's layered state machine and turns it into local transforms and events. Update
 * drives the frame: each layer advances its state or running transition and may take a new one,
 * Pose blends the sampled curves of the layers, and DispatchEvents sends the events that were
 * passed. Parameters set between frames steer the transitions. values_, layers_ and bindings_ run
 * parallel to the controller's parameters, layers and properties, so EnsureReady must rebuild them
 * after a change of controller before a frame or a Play uses them.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <algorithm>
#include <cmath>

namespace platform {

BLOCKYARD_REGISTER(Animator);

Animator::~Animator() {
    // The system holds a raw pointer while the index is 0 or more, so it has to go before the
    // memory does. The engine itself may be gone by now.
    if (systemIndex_ >= 0)
        if (Engine* e = Engine::CurrentOrNull())
            if (auto* s = e->GetSystem<AnimationSystem>()) s->Remove(this);
}

void Animator::EnsureReady() {
    // The controller field is public, so a direct assignment is only noticed here, at the next
    // enable, Update or Play.
    if (bound_ != controller) {
        Rebind();
        ResetState();
    } else if (!stateReady_) {
        // The bindings stay as they are, and with them the rest pose taken when they were made.
        ResetState();
    }
}

void Animator::OnEnable() {
    EnsureReady();
    Engine::Current().GetOrAddSystem<AnimationSystem>().Add(this);
}

void Animator::OnDisable() {
    if (auto* s = Engine::Current().GetSystem<AnimationSystem>()) s->Remove(this);
    // Only marks the state as stale: parameters and layers can still be read until EnsureReady
    // starts them over.
    if (!keepAnimatorStateOnDisable) stateReady_ = false;
}

void Animator::SetRuntimeAnimatorController(AnimatorController* c) {
    controller = c;
    // Runs even when the same controller is set again, which therefore restarts everything.
    Rebind();
    ResetState();
}

void Animator::Rebind() {
    bound_ = controller;
    bindings_.clear();
    if (controller) {
        for (const auto& p : controller->Properties()) {
            Transform* t = p.path.empty() ? transform() : transform()->Find(p.path);
            if (!t) Log::Warning("Animator of \"{}\": no child \"{}\" to animate", gameObject()->Name(), p.path);
            // A missing child still gets a binding, with a null target, because curveProperties
            // address bindings_ by position and a gap would shift the later ones.
            Binding b{Ref<Transform>(t), p.property, Vector3(0), IdentityRotation()};
            if (t) {
                // The rest pose is whatever the part shows now, so a Rebind in mid-animation makes
                // that moment the base for later blends.
                b.restValue = p.property == CurveProperty::Scale ? t->localScale() : t->localPosition();
                b.restRotation = t->localRotation();
            }
            bindings_.push_back(std::move(b));
        }
    }
    size_t n = bindings_.size();
    poseValue_.assign(n, Vector3(0));
    layerValue_.assign(n, Vector3(0));
    poseRotation_.assign(n, IdentityRotation());
    layerRotation_.assign(n, IdentityRotation());
    // 0 means not written: Pose raises stamp_ before it compares, so a cleared slot doesn't match
    // the current pass.
    poseStamp_.assign(n, 0);
    layerStamp_.assign(n, 0);
}

void Animator::ResetState() {
    values_.clear();
    layers_.clear();
    // Events gathered but not yet sent are dropped with the old state.
    pendingEvents_.clear();
    stateReady_ = true;
    if (!controller) return;
    for (const auto& p : controller->parameters) {
        Value v{};
        if (p.type == AnimatorControllerParameterType::Float)
            v.f = p.defaultFloat;
        else if (p.type == AnimatorControllerParameterType::Int)
            v.i = p.defaultInt;
        else
            v.b = p.defaultBool;
        // One entry per parameter in controller order, so the same index serves both lists.
        values_.push_back(v);
    }
    layers_.resize(controller->layers.size());
    for (size_t i = 0; i < layers_.size(); ++i) {
        // The first layer is the base and starts at full weight whatever the controller's data
        // says.
        layers_[i].weight = i == 0 ? 1.0f : controller->layers[i].weight;
        EnterState(layers_[i].current, static_cast<int>(i), controller->layers[i].defaultStateIndex, 0);
    }
}

// ---- parameters ----

int Animator::ParameterIndex(int id, AnimatorControllerParameterType expected, std::string_view name) const {
    int i = controller ? controller->FindParameter(id) : -1;
    // The second test turns away an index for which ResetState has not made a value yet.
    if (i >= 0 && i < static_cast<int>(values_.size())) {
        auto type = controller->parameters[i].type;
        bool boolLike =
            type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
        bool wantBool =
            expected == AnimatorControllerParameterType::Bool || expected == AnimatorControllerParameterType::Trigger;
        // Bool and Trigger both live in the union's b member, so either kind of call works on
        // either. A Float used as an Int would touch the wrong member and is refused.
        if (type == expected || (boolLike && wantBool)) return i;
    }
    // Getters are const and often run each frame, so the ids already logged are kept in a mutable
    // list.
    if (std::find(reported_.begin(), reported_.end(), id) == reported_.end()) {
        reported_.push_back(id);
        std::string label = name.empty() ? std::to_string(id) : fmt::format("\"{}\"", name);
        Log::Warning("Animator of \"{}\": parameter {} does not exist or is of another type", gameObject()->Name(),
                     label);
    }
    return -1;
}

void Animator::SetFloat(int id, float value) {
    if (int i = ParameterIndex(id, AnimatorControllerParameterType::Float); i >= 0) values_[i].f = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParameterIndex(StringToHash(name), AnimatorControllerParameterType::Float, name); i >= 0)
        values_[i].f = value;
}
float Animator::GetFloat(int id) const {
    int i = ParameterIndex(id, AnimatorControllerParameterType::Float);
    // A parameter that is missing or of another type reads as zero.
    return i >= 0 ? values_[i].f : float{};
}
float Animator::GetFloat(std::string_view name) const {
    int i = ParameterIndex(StringToHash(name), AnimatorControllerParameterType::Float, name);
    return i >= 0 ? values_[i].f : float{};
}

void Animator::SetInteger(int id, int value) {
    if (int i = ParameterIndex(id, AnimatorControllerParameterType::Int); i >= 0) values_[i].i = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParameterIndex(StringToHash(name), AnimatorControllerParameterType::Int, name); i >= 0)
        values_[i].i = value;
}
int Animator::GetInteger(int id) const {
    int i = ParameterIndex(id, AnimatorControllerParameterType::Int);
    return i >= 0 ? values_[i].i : int{};
}
int Animator::GetInteger(std::string_view name) const {
    int i = ParameterIndex(StringToHash(name), AnimatorControllerParameterType::Int, name);
    return i >= 0 ? values_[i].i : int{};
}

void Animator::SetBool(int id, bool value) {
    if (int i = ParameterIndex(id, AnimatorControllerParameterType::Bool); i >= 0) values_[i].b = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterIndex(StringToHash(name), AnimatorControllerParameterType::Bool, name); i >= 0)
        values_[i].b = value;
}
bool Animator::GetBool(int id) const {
    int i = ParameterIndex(id, AnimatorControllerParameterType::Bool);
    return i >= 0 ? values_[i].b : bool{};
}
bool Animator::GetBool(std::string_view name) const {
    int i = ParameterIndex(StringToHash(name), AnimatorControllerParameterType::Bool, name);
    return i >= 0 ? values_[i].b : bool{};
}

void Animator::SetTrigger(int id) {
    // On a plain Bool parameter this sets a lasting true, since TakeTransition lowers only those
    // of type Trigger.
    if (int i = ParameterIndex(id, AnimatorControllerParameterType::Trigger); i >= 0) values_[i].b = true;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParameterIndex(StringToHash(name), AnimatorControllerParameterType::Trigger, name); i >= 0)
        values_[i].b = true;
}
void Animator::ResetTrigger(int id) {
    if (int i = ParameterIndex(id, AnimatorControllerParameterType::Trigger); i >= 0) values_[i].b = false;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterIndex(StringToHash(name), AnimatorControllerParameterType::Trigger, name); i >= 0)
        values_[i].b = false;
}
bool Animator::HasParameter(int id) const {
    // Asks without logging, unlike the getters, so it can probe for an optional parameter.
    return controller && controller->FindParameter(id) >= 0;
}

// ---- states ----

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    GoToState(stateHash, layer, normalizedTime, {});
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    GoToState(StringToHash(stateName), layer, normalizedTime, stateName);
}

void Animator::GoToState(int stateHash, int layer, float normalizedTime, std::string_view name) {
    if (!controller) {
        Log::Warning("Animator of \"{}\" has no controller to play", gameObject()->Name());
        return;
    }
    // A reset still due must happen first, or the next Update would put the layer back into its
    // default state.
    EnsureReady();
    int first = layer < 0 ? 0 : layer;
    // With three layers, -1 tries 0, 1 and 2 and stops at the first that has the state.
    int last = layer < 0 ? layerCount() - 1 : layer;
    for (int l = first; l <= last && l < layerCount(); ++l) {
        int s = controller->FindState(l, stateHash);
        if (s < 0) continue;
        LayerRun& run = layers_[l];
        // Drops a running transition together with its target. Playing the state that already runs
        // restarts it.
        run.transition = -1;
        EnterState(run.current, l, s, normalizedTime);
        return;
    }
    std::string label = name.empty() ? std::to_string(stateHash) : fmt::format("\"{}\"", name);
    Log::Warning("Animator of \"{}\": state {} could not be found in layer {}", gameObject()->Name(), label, layer);
}

bool Animator::HasState(int layer, int stateHash) const {
    return controller && controller->FindState(layer, stateHash) >= 0;
}

int Animator::layerCount() const {
    return controller ? static_cast<int>(controller->layers.size()) : 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (controller->layers[i].name == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The weight is not clamped: Pose skips a layer at 0 or less and takes 1 or more as full. For
    // layer 0 it is stored, but Pose uses 1 there.
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) layers_[layer].weight = weight;
}

const AnimatorState* Animator::StateOf(int layer, const StateRun& run) const {
    // The layer index is not checked here, so callers must pass a valid one.
    if (!controller || run.state < 0) return nullptr;
    return &controller->layers[layer].states[run.state];
}

AnimatorStateInfo Animator::InfoOf(int layer, const StateRun& run) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateOf(layer, run);
    if (!s) return info;
    info.shortNameHash = s->nameHash;
    info.fullPathHash = s->fullPathHash;
    info.length = static_cast<float>(s->clipLength);
    info.normalizedTime = static_cast<float>(run.time / s->clipLength);
    info.speed = s->speed;
    info.loop = s->looping;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    return InfoOf(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    // The next run keeps old data after a transition ends, so it only counts while one is running.
    if (!IsInTransition(layer)) return {};
    return InfoOf(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].transition >= 0;
}

void Animator::EnterState(StateRun& run, int layer, int state, double normalizedTime) {
    run.state = state;
    // Makes an event exactly at the entry time due in the first Advance; later steps leave out
    // their start so that nothing is sent twice.
    run.fresh = true;
    const AnimatorState* s = StateOf(layer, run);
    // A normalized 0.5 in a state of 2 s starts at 1 s. StateOf reads run.state, so that has to be
    // set before.
    run.time = s ? normalizedTime * s->clipLength : 0;
    run.previous = run.time;
}

// ---- the frame ----

void Animator::Update(float dt) {
    if (!controller) return;
    EnsureReady();
    double step = static_cast<double>(dt) * speed;
    for (int l = 0; l < layerCount(); ++l)
        StepLayer(l, step);
    // Posing comes before the events, so their handlers already see this frame's pose.
    Pose();
    DispatchEvents();
}

void Animator::Advance(StateRun& run, int layer, double dt) {
    const AnimatorState* s = StateOf(layer, run);
    if (!s) return;
    run.previous = run.time;
    // The time is left unwrapped: CollectEvents needs the whole span to count loops, and LocalTime
    // wraps it for sampling.
    run.time += dt * s->speed;
    if (s->clipData) s->clipData->CollectEvents(run.previous, run.time, run.fresh, pendingEvents_);
    run.fresh = false;
}

void Animator::StepLayer(int layer, double dt) {
    LayerRun& run = layers_[layer];
    if (run.current.state < 0) return;
    if (run.transition >= 0) {
        // Both states play on and both add their events. No other transition is looked for until
        // this one has ended.
        Advance(run.current, layer, dt);
        Advance(run.next, layer, dt);
        run.transitionElapsed += dt;
        // The epsilon ends a transition whose summed steps fall a rounding error short, which
        // would otherwise take one more frame.
        if (run.transitionElapsed + kClipTimeEpsilon >=
            controller->layers[layer].transitions[run.transition].duration) {
            // The target takes over with its time as it stands, so it plays on instead of starting
            // again.
            run.current = run.next;
            run.transition = -1;
        }
        return;
    }
    Advance(run.current, layer, dt);
    // Searched after the advance, so exit times see this frame's step. A state entered here first
    // moves on in the next frame.
    int t = FindTransition(layer, run.current);
    if (t >= 0) TakeTransition(layer, t);
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    // A condition without a resolved parameter blocks its transition.
    if (c.parameterIndex < 0) return false;
    const Value& v = values_[c.parameterIndex];
    auto type = controller->parameters[c.parameterIndex].type;
    // All kinds are compared as one double, a bool as 1 or 0, so If also holds for an Int of 3.
    double x = type == AnimatorControllerParameterType::Float ? v.f
               : type == AnimatorControllerParameterType::Int ? v.i
                                                              : (v.b ? 1.0 : 0.0);
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return x != 0;
        case AnimatorConditionMode::IfNot:
            return x == 0;
        case AnimatorConditionMode::Greater:
            return x > c.threshold;
        case AnimatorConditionMode::Less:
            return x < c.threshold;
        case AnimatorConditionMode::Equals:
            return x == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return x != c.threshold;
    }
    return false;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& t, const AnimatorState& s, const StateRun& run) const {
    if (!t.hasExitTime) return true;
    double from = run.previous / s.clipLength;
    double to = run.time / s.clipLength;
    // With exit time 0.75, a step from 1.70 to 1.80 gives the point 1.75, which lies inside, so it
    // is reached. The next step, from 1.80 to 1.90, gives 1.75 again, now behind the start, so it
    // is not.
    if (s.looping && t.exitTime < 1) {
        // Once per loop, in the frame that passes the point.
        double point = std::floor(to - t.exitTime + kClipTimeEpsilon) + t.exitTime;
        bool afterFrom = run.fresh ? point >= from - kClipTimeEpsilon : point > from + kClipTimeEpsilon;
        // Before the first pass the point is negative (at 0.5 with exit time 0.75 it is -0.25) and
        // must not count.
        return point >= 0 && afterFrom && point <= to + kClipTimeEpsilon;
    }
    // Here it stays reached from that point on, so conditions that come true later can still pass.
    // For a looping state, 2.5 means half-way through the third loop.
    return to + kClipTimeEpsilon >= t.exitTime;
}

int Animator::FindTransition(int layer, const StateRun& run) const {
    const auto& l = controller->layers[layer];
    const AnimatorState& s = l.states[run.state];
    auto usable = [&](int index) {
        const auto& t = l.transitions[index];
        // Without this, an any-state transition to the running state would restart it for as long
        // as its conditions hold.
        if (t.fromIndex < 0 && t.toIndex == run.state && !t.canTransitionToSelf) return false;
        if (!ExitTimeReached(t, s, run)) return false;
        // A transition without exit time needs a condition, or it would be taken every frame.
        if (!t.hasExitTime && t.conditions.empty()) return false;
        for (const auto& c : t.conditions)
            if (!ConditionHolds(c)) return false;
        return true;
    };
    // Any-state transitions go before the state's own, and within a list the first usable one
    // wins, so the order of the data is the priority.
    for (int t : l.anyStateTransitions)
        if (usable(t)) return t;
    for (int t : s.transitions)
        if (usable(t)) return t;
    return -1;
}

void Animator::TakeTransition(int layer, int transition) {
    const auto& t = controller->layers[layer].transitions[transition];
    // Taking the transition uses up its triggers. Layers step in order, so a later layer already
    // sees them lowered in the same frame.
    for (const auto& c : t.conditions)
        if (c.parameterIndex >= 0 &&
            controller->parameters[c.parameterIndex].type == AnimatorControllerParameterType::Trigger)
            values_[c.parameterIndex].b = false;
    LayerRun& run = layers_[layer];
    // Switches at once without a blend, which also keeps a zero duration out of the division in
    // Pose.
    if (t.duration <= 0) {
        EnterState(run.current, layer, t.toIndex, t.offset);
        return;
    }
    EnterState(run.next, layer, t.toIndex, t.offset);
    run.transition = transition;
    run.transitionElapsed = 0;
}

void Animator::SampleInto(const StateRun& run, int layer, float weight, bool blendWithEarlier) {
    const AnimatorState* s = StateOf(layer, run);
    if (!s || !s->clipData) return;
    const ClipData& clip = *s->clipData;
    double t = clip.LocalTime(run.time);
    for (size_t c = 0; c < clip.curves.size(); ++c) {
        // curveProperties runs parallel to the clip's curves and names the binding that each one
        // writes.
        int p = s->curveProperties[c];
        const Binding& b = bindings_[p];
        // Stamp minus one is the current state's pass. If it wrote this property, its sample is
        // the base of the blend, otherwise the rest pose is: from 0 to 8 at weight 0.25 gives 2.
        bool earlier = blendWithEarlier && layerStamp_[p] == stamp_ - 1;
        if (b.property == CurveProperty::Rotation) {
            Quaternion q = clip.SampleRotation(clip.curves[c], t);
            Quaternion base = earlier ? layerRotation_[p] : b.restRotation;
            layerRotation_[p] = weight >= 1 ? q : glm::slerp(base, q, weight);
        } else {
            Vector3 v = clip.SampleVector(clip.curves[c], t);
            Vector3 base = earlier ? layerValue_[p] : b.restValue;
            layerValue_[p] = weight >= 1 ? v : glm::mix(base, v, weight);
        }
        layerStamp_[p] = stamp_;
    }
}

void Animator::Pose() {
    if (bindings_.empty()) return;
    // Stamps spare clearing the scratch lists: a slot counts only if it carries the number of this
    // frame or pass.
    uint32_t frame = ++stamp_;
    for (int l = 0; l < layerCount(); ++l) {
        const LayerRun& run = layers_[l];
        float layerWeight = l == 0 ? 1.0f : run.weight;
        if (layerWeight <= 0) continue;
        // First the current state; during a transition the next state blends over it and what only the current
        // state animates goes back toward the rest pose.
        ++stamp_;
        // Sampled at full weight, as the layer's own weight is applied further down, when the
        // layer goes over the pose.
        SampleInto(run.current, l, 1.0f, false);
        const AnimatorState* cur = StateOf(l, run.current);
        const AnimatorState* next = nullptr;
        if (run.transition >= 0) {
            // 0.1 s into a transition of 0.4 s gives 0.25.
            float w =
                static_cast<float>(run.transitionElapsed / controller->layers[l].transitions[run.transition].duration);
            w = std::clamp(w, 0.0f, 1.0f);
            // A new number tells the two states' samples apart: what still has the old one after
            // sampling was written by the current state alone.
            ++stamp_;
            SampleInto(run.next, l, w, true);
            if (cur)
                for (int p : cur->curveProperties)
                    if (layerStamp_[p] == stamp_ - 1) {
                        // At w 0.25, a value of 8 over a rest of 0 becomes 6.
                        layerValue_[p] = glm::mix(layerValue_[p], bindings_[p].restValue, w);
                        layerRotation_[p] = glm::slerp(layerRotation_[p], bindings_[p].restRotation, w);
                        // Counts the slot as part of this pass, so the merge below picks it up.
                        layerStamp_[p] = stamp_;
                    }
            next = StateOf(l, run.next);
        }
        for (const AnimatorState* s : {cur, next}) {
            if (!s) continue;
            for (int p : s->curveProperties) {
                if (layerStamp_[p] != stamp_) continue;
                // Clearing the stamp merges a property that both states animate only once; a
                // second time would apply a partial layer weight twice.
                layerStamp_[p] = 0;
                const Binding& b = bindings_[p];
                // A layer blends over what lower layers made of the property this frame, or over
                // the rest pose if none did: 2 below and 10 here at weight 0.5 gives 6.
                bool earlier = poseStamp_[p] == frame;
                Vector3 baseValue = earlier ? poseValue_[p] : b.restValue;
                Quaternion baseRotation = earlier ? poseRotation_[p] : b.restRotation;
                poseValue_[p] = layerWeight >= 1 ? layerValue_[p] : glm::mix(baseValue, layerValue_[p], layerWeight);
                poseRotation_[p] =
                    layerWeight >= 1 ? layerRotation_[p] : glm::slerp(baseRotation, layerRotation_[p], layerWeight);
                poseStamp_[p] = frame;
            }
        }
    }
    // A property that no layer sampled this frame is not written. Bindings whose child is missing
    // are passed over.
    for (size_t p = 0; p < bindings_.size(); ++p)
        if (poseStamp_[p] == frame)
            if (Transform* t = bindings_[p].target.Get())
                ApplyProperty(*t, bindings_[p].property, poseValue_[p], poseRotation_[p]);
}

void Animator::DispatchEvents() {
    if (pendingEvents_.empty()) return;
    std::vector<const AnimationEvent*> events;
    // A handler can call Play or swap the controller, which may clear pendingEvents_, so the list
    // being walked is held locally.
    events.swap(pendingEvents_);
    // A handler may also destroy this animator; self then reads null and the members must not be
    // touched.
    Ref<Animator> self(this);
    SendAnimationEvents(*gameObject(), events, this);
    if (self && pendingEvents_.empty()) {
        events.clear();
        pendingEvents_.swap(events);  // keeps the capacity
    }
}

}  // namespace platform
