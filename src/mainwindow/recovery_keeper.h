#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "dialogs/user_host.h"
#include "platform/ui.h"
#include "session/document/document_session.h"
#include "session/document/recovery_writer.h"

namespace vantor {

// What the recovery keeper is given by the window: the Ui for its
// questions, and where a recovered document is shown as the open one.
class RecoveryHost : public virtual UserHost {
 public:
  virtual void ShowOpened(const SessionResult& opened) = 0;
};

// The editor's recovery file: the session's document is kept after each
// edit step, so that unsaved edits outlive a crash, and the files of
// editors that ended without saving are offered at the next start.
class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  RecoveryKeeper(DocumentSession& session, RecoveryHost& host, QObject* parent);
  ~RecoveryKeeper() override;

  // Where this editor keeps its recovery file; empty (the default) keeps
  // none.
  void SetFolder(const QString& folder);
  // Offers, one after another, the unsaved edits of editors that ended
  // without saving; true when one was recovered and is the open document.
  bool Offer();
  // After an edit, a load or a save: a recovery file only while there is
  // something unsaved to keep.
  void Follow();
  // The document closed or was saved: its recovery file goes.
  void Drop();

 private:
  void Keep();

  DocumentSession& session_;
  RecoveryHost& host_;
  std::unique_ptr<RecoveryWriter> writer_;
};

}  // namespace vantor
