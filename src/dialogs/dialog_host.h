#pragma once

#include <QString>
#include <functional>

#include "image/user_data.h"
#include "platform/ui.h"

namespace vantor {

// What an edit dialog is given by the window that opens it: the Ui through
// which it is shown and answers, and the window's one edit path, which runs
// a store as one undoable step and refreshes every view after it. A dialog
// never reaches the window itself.
class DialogHost {
 public:
  virtual ~DialogHost() = default;

  virtual Ui& Asker() = 0;
  // Runs `edit` on the document as one undoable step named `name`; `edit`
  // returns false when it declined. True when the document changed.
  virtual bool Edit(const QString& name, const std::function<bool(UserData&)>& edit) = 0;
};

}  // namespace vantor
