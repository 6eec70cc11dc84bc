#pragma once

#include "core/WeakTap.h"
