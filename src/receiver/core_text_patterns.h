#pragma once

#include <vector>

#include "image/composed_text.h"

namespace vantor {

// Every pattern the core composes the window's lines and messages from,
// list by list, for the one table that takes them apart again.
const std::vector<std::vector<CorePattern>>& CoreTextPatterns();

}  // namespace vantor
