#include "world/UVMaterialMover.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/ui/Graphic.h"

BLOCKYARD_REGISTER(UVMaterialMover);

UVMaterialMover::UVMaterialMover() = default;
UVMaterialMover::~UVMaterialMover() = default;

// Screen widgets name a built-in material rather than hold one; the mover keeps a material of its own under that
// name, its texture offset being what it moves.
void UVMaterialMover::Awake() {
    auto* image = GetComponent<platform::RawImage>();
    if (!image) return;
    movedMaterial = std::make_unique<platform::Material>(platform::ShaderKind::Unlit);
    movedMaterial->SetName((image->material.empty() ? "UI/Default" : image->material) + " (Instance)");
    image->materialAsset = movedMaterial.get();
}

void UVMaterialMover::OnEnable() {
    offset = platform::Vector2(0, 0);
}

void UVMaterialMover::Update() {
    if (!movedMaterial) return;
    offset += offsetSpeed * platform::Time::unscaledDeltaTime();
    movedMaterial->SetTextureOffset(offsetName, offset);
}
