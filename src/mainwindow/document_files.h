#pragma once

#include <QCoreApplication>
#include <QMimeData>
#include <QString>
#include <memory>

#include "dialogs/user_host.h"
#include "image/image_buffer.h"
#include "platform/ui.h"
#include "session/document/document_session.h"

namespace vantor {

// How Close ended: the document closed, the user cancelled, or it stays open
// because its file could not be reached or written.
enum class CloseOutcome { Closed, Cancelled, Failed };

// What the document's files are given by the window: the Ui, the status
// bar, and the views, which show what the session now holds.
class DocumentFilesHost : public virtual UserHost {
 public:
  // The session opened a document: every view shows it.
  virtual void ShowOpened(const SessionResult& opened) = 0;
  // The session was saved to `path`: the title and the commands follow.
  virtual void ShowSaved(const QString& path) = 0;
  // The session closed its document: the views show none.
  virtual void ShowClosed() = 0;
};

// The document lifecycle of the window: open (the file dialog, the command
// line, a dropped file, what a receiver read brought), save, save as and
// close, with the questions about unsaved edits before they would be lost.
// All of it goes through the session.
class DocumentFiles {
  Q_DECLARE_TR_FUNCTIONS(DocumentFiles)

 public:
  DocumentFiles(DocumentSession& session, DocumentFilesHost& host);

  // Asks the Close question about unsaved edits before they would be lost;
  // false when the user cancelled or the save failed.
  bool AskToKeepEdits();
  void Open();
  // Opens `path` as Open does after the dialog.
  bool OpenFile(const QString& path);
  // Opens a file of File › Recent Files, asking first about unsaved edits;
  // one that is no longer there is said so and leaves the list.
  bool OpenRecent(const QString& path);
  // Asks for another user-data file and reads it as Open reads one, into a
  // session of its own: the open document stays as it is. Nothing after a
  // cancel or a file that does not load (said as Open says it).
  std::unique_ptr<DocumentSession> OpenOther();
  // Opens the file dropped on the window, asking first about unsaved
  // changes; false when the drop holds none.
  bool OpenDropped(const QMimeData& mime);
  // Opens user data as they came from the receiver, with a file's checks.
  bool OpenReceivedImage(const ImageBuffer& fileImage);
  // Takes what a receiver read loaded as the open document.
  void AdoptReceived(std::unique_ptr<UserData> received);
  bool Save();
  bool SaveAs();
  CloseOutcome Close();

 private:
  bool AskAndOpen();
  QString DialogFolder() const;
  QString ProposedSaveName() const;
  // Opens `path` in `session` with Open's checks and messages.
  bool OpenChecked(DocumentSession& session, const QString& path, SessionResult& opened);
  bool WriteDocument(const QString& path, bool saveAs);

  DocumentSession& session_;
  DocumentFilesHost& host_;
  Ui& ui_;
};

}  // namespace vantor
