/*
 * Registers empty step methods by name, so that step events find a receiver and do nothing.
 */
#include "player/units/FakeCharacterStepsController.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(FakeCharacterStepsController);
BLOCKYARD_REGISTER_METHOD(FakeCharacterStepsController, LeftStep);
BLOCKYARD_REGISTER_METHOD(FakeCharacterStepsController, RightStep);
BLOCKYARD_REGISTER_METHOD(FakeCharacterStepsController, PlayFootSteps);
