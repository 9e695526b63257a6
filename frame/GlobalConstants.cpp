#include "frame/GlobalConstants.h"
