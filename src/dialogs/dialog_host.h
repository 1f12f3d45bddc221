#pragma once

#include "dialogs/user_host.h"
#include "image/user_data.h"
#include "session/document/document_session.h"

namespace vantor {

// What an edit dialog is given by the window that opens it: the Ui through
// which it is shown and answers, and the window's one edit path, which runs
// a named edit as one undoable step, shows its refusal and refreshes every
// view after it. A dialog never reaches the window itself.
class DialogHost : public virtual UserHost {
 public:
  // Runs `edit` on the document as one undoable step under the name its
  // outcome gives; a refusal is shown in a message box. Returns the outcome,
  // `changed` set when the document changed.
  virtual EditOutcome Edit(const NamedEdit& edit) = 0;
};

}  // namespace vantor
