#pragma once

#include <memory>

#include "image/user_data.h"

namespace vantor::test {

// A full 4000-channel "1.5" document whose channel names, program numbers
// and PIDs differ randomly from record to record: its default data cannot
// fit into 64 KiB.
std::unique_ptr<UserData> UncompressibleDocument();

}  // namespace vantor::test
