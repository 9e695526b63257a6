/*
 * Registers the asset type that supplies PreviewsFactory with its stage template.
 */
#include "ui/previews/PreviewsFactoryConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(PreviewsFactoryConfig);
