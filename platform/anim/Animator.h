#pragma once
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"

#include <string_view>
#include <vector>

namespace platform {

// What a layer plays now (or goes to, during a transition).
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0;  // unwrapped: 2.5 is half-way through the third loop
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view name) const {
        int h = StringToHash(name);
        return h == shortNameHash || h == fullPathHash;
    }
};

// Runs an animator controller on its object: parameters, layers of states and transitions, the pose of the child
// parts its clips animate, and animation events sent to the object's components. Animators advance once a frame
// after routines (see AnimationSystem), so Update's changes are shown that frame and LateUpdate sees the pose.
class Animator : public Component {
public:
    AnimatorController* controller = nullptr;
    float speed = 1;
    bool keepAnimatorStateOnDisable = false;

    template <class V>
    void Fields(V& v) {
        v("controller", controller);
        v("speed", speed);
        v("keepAnimatorStateOnDisable", keepAnimatorStateOnDisable);
    }

    ~Animator() override;
    void OnEnable() override;
    void OnDisable() override;

    AnimatorController* runtimeAnimatorController() const { return controller; }
    // Swaps the controller: parameters and states start over and parts are bound again.
    void SetRuntimeAnimatorController(AnimatorController* c);
    float GetSpeed() const { return speed; }
    void SetSpeed(float s) { speed = s; }

    static int StringToHash(std::string_view name) { return platform::StringToHash(name); }

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool HasParameter(int id) const;

    // Goes to the state at once (no transition), at the normalized time. Layer -1: the first layer that has it.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    bool HasState(int layer, int stateHash) const;

    int layerCount() const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Advances by dt seconds (times speed), poses the parts and sends the events passed. The engine calls it.
    using Component::Update;
    void Update(float dt);
    // Binds the animated parts again and takes their current local poses as the rest pose.
    void Rebind();

private:
    struct StateRun {
        int state = -1;
        double time = 0;  // seconds into the state, unwrapped
        double previous = 0;
        bool fresh = true;  // events at `time` are still due
    };
    struct LayerRun {
        StateRun current;
        StateRun next;
        int transition = -1;  // running transition, -1: none
        double transitionElapsed = 0;
        float weight = 1;
    };
    union Value {
        float f;
        int i;
        bool b;
    };
    struct Binding {
        Ref<Transform> target;
        CurveProperty property;
        Vector3 restValue;
        Quaternion restRotation;
    };

    void ResetState();
    void EnsureReady();
    void EnterState(StateRun& run, int layer, int state, double normalizedTime);
    void Advance(StateRun& run, int layer, double dt);
    void StepLayer(int layer, double dt);
    int FindTransition(int layer, const StateRun& run) const;
    bool ExitTimeReached(const AnimatorStateTransition& t, const AnimatorState& s, const StateRun& run) const;
    bool ConditionHolds(const AnimatorCondition& c) const;
    void TakeTransition(int layer, int transition);
    void Pose();
    void SampleInto(const StateRun& run, int layer, float weight, bool blendWithEarlier);
    void DispatchEvents();
    const AnimatorState* StateOf(int layer, const StateRun& run) const;
    AnimatorStateInfo InfoOf(int layer, const StateRun& run) const;
    // Index of the parameter of that id and kind; logged once per id when there is none. `name` is for the log.
    int ParameterIndex(int id, AnimatorControllerParameterType expected, std::string_view name = {}) const;
    void GoToState(int stateHash, int layer, float normalizedTime, std::string_view name);

    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    std::vector<Binding> bindings_;
    // Per-frame pose scratch, per binding.
    std::vector<Vector3> poseValue_, layerValue_;
    std::vector<Quaternion> poseRotation_, layerRotation_;
    std::vector<uint32_t> poseStamp_, layerStamp_;
    uint32_t stamp_ = 0;
    std::vector<const AnimationEvent*> pendingEvents_;
    const AnimatorController* bound_ = nullptr;
    bool stateReady_ = false;
    mutable std::vector<int> reported_;  // parameter ids already logged as missing

public:
    int systemIndex_ = -1;  // engine use
};

}  // namespace platform
