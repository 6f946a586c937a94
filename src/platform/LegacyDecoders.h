#pragma once

#include <memory>

#include "util/LegacyTextDecoder.h"

// The decoder this platform uses for files without a byte-order mark.
std::unique_ptr<LegacyTextDecoder> MakeSystemLegacyDecoder();
