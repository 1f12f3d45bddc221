#pragma once

#include <cstdint>

#include "image/document.h"
#include "platform/ui.h"

namespace vantor {

// The edit date stored in what the window opens or writes: today, as the
// Ui tells it (the scripted Ui of the tests fixes it).
inline uint16_t TodayEditDate(Ui& ui) {
  const CalendarDate today = ui.Today();
  return EditDateFor(today.year, today.month, today.day);
}

}  // namespace vantor
