#include "quests/TimingCalculatorController.h"
