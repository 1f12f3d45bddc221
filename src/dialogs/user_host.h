#pragma once

#include <QString>

#include "platform/ui.h"

namespace vantor {

// How a part of the window reaches the user: the Ui through which it asks
// its questions and shows its messages, and the status bar, where it says
// what a command did. Every host a part of the window is given has these
// two from here, so the window answers them once.
class UserHost {
 public:
  virtual ~UserHost() = default;

  virtual Ui& Asker() = 0;
  // Says in the status bar what a command did.
  virtual void ShowStatus(const QString& text) = 0;
};

}  // namespace vantor
