#pragma once

#include "platform/Platform.h"

// The lock-key indicators of the X11 display; all off when not running on X11.
Platform::LockKeys readX11LockKeys();
