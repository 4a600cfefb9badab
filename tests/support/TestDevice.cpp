#include "support/TestDevice.h"
