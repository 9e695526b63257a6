#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/FieldIO.h"
#include "platform/core/Object.h"

#include <array>
#include <string>
#include <utility>

class BackPackController;
class OnTriggerObserver;
class ThingsPositionManager;
namespace platform {
class Collider;
class TextMesh;
class Transform;
}  // namespace platform

// An arithmetic gate on the course: the first racer through it with things on its back has its count changed by
// the gate's operation and number, and the gate is gone.
class GateController : public platform::Component {
public:
    enum class Operation : int32_t { ToAdd = 0, ToSubtract = 1, Multiply = 2, Divide = 3 };

    Operation currentOperation = Operation::ToAdd;
    int variable = 1;
    platform::Ref<platform::Collider> trigger;
    platform::Ref<platform::TextMesh> textOfAktion;
    platform::Ref<platform::Transform> targeTransform;

    template <class V>
    void Fields(V& v) {
        v("currentOperation", currentOperation);
        v("variable", variable);
        v("trigger", trigger);
        v("textOfAktion", textOfAktion);
        v("targeTransform", targeTransform);
    }

    void Awake() override;
    void Initialise();

    // "+3", "-3", "*3", "/3"; empty for an unknown operation.
    static std::string Label(Operation operation, int variable);
    // How many things a racer carrying `carried` has after the gate: never below zero, never a division by zero
    // (a divide by less than one counts as one).
    static int CountAfter(Operation operation, int carried, int variable);

    void Pass(BackPackController* racer);
    void SpawnThings(int spawnCount);
    void RemoveThings(int removeCount);
    bool AlreadyUsed() const { return alreadyUsed; }

private:
    platform::Transform* Origin() const;

    platform::Ref<ThingsPositionManager> thingsPositionManager;
    platform::Ref<BackPackController> backPack;
    bool alreadyUsed = false;
    platform::Subscription enter_;
};

template <>
struct platform::EnumNames<GateController::Operation> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<const char*, GateController::Operation>, 4> values{{
        {"ToAdd", GateController::Operation::ToAdd},
        {"ToSubtract", GateController::Operation::ToSubtract},
        {"Multiply", GateController::Operation::Multiply},
        {"Divide", GateController::Operation::Divide},
    }};
};
