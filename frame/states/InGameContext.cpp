#include "frame/states/InGameContext.h"

#include "frame/states/InGameController.h"

#include <memory>

namespace {
std::unique_ptr<InGameContext>& Slot() {
    static std::unique_ptr<InGameContext> current;
    return current;
}
}  // namespace

::InGameController* InGameContext::InGameController() const {
    return dynamic_cast<::InGameController*>(InGameControllerBase());
}

InGameContext* InGameContext::Current() {
    return Slot().get();
}

void InGameContext::SetCurrent(std::unique_ptr<InGameContext> context) {
    Slot() = std::move(context);
}
