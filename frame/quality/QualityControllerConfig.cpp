#include "frame/quality/QualityControllerConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(QualityControllerConfig);
