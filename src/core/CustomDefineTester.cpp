#include "core/CustomDefineTester.h"
