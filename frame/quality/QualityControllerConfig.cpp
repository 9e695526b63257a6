/*
 * Registers the step list as a data asset and attaches an ordering hint to its Qualities field.
 */
#include "frame/quality/QualityControllerConfig.h"

#include "frame/helpers/HelpBoxAttribute.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(QualityControllerConfig);
BLOCKYARD_HELP_BOX(QualityControllerConfig, Qualities, "Best first; play steps down from one to the next", Warning);
