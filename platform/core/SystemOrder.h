#pragma once

namespace platform {

// Where each engine system runs inside a phase of the frame (the phases are EngineSystem's hooks): lower first,
// equal places in the order the systems were added. Every system takes its place from here.
enum class SystemOrder : int {
    // Input: the window's events, scripted input, the frame's input state (with audio and the kit stand-in), the
    // pointer over the interface, then the interface's own input.
    Window = -100,
    InputScript = -10,
    Input = 0,
    Audio = 0,
    KitStandIn = 0,
    UiPointer = 50,
    Ui = 90,
    // Fixed step: physics.
    Physics = 0,
    // After routines: navigation agents move, tweens run, animation samples the poses.
    NavMesh = -100,
    Tween = 0,
    Animation = 100,
    // After LateUpdate: the camera rig, the world-anchored widgets that follow it, the interface's layout (Ui).
    CameraRig = 0,
    AnchoredWidgets = 50,
    // Render and end of frame: the interface's draw list (Ui), then the scene's render.
    Render = 100,
    // A system whose place inside its phases does not matter.
    Anywhere = 0,
};

}  // namespace platform
