#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "image/core_text.h"
#include "image/user_data.h"
#include "session/document/document_changes.h"
#include "session/document/edit_history.h"
#include "session/document/edit_outcome.h"

namespace vantor {

// Where the open document came from.
enum class SourceKind { None, File, Received };

// What an open, a save or a recovery did; `message` is the text for the
// user (the status text after an open, the saved message after a save, the
// refusal otherwise), `detail` the informative text the window shows with a
// refusal (which file, why it is cut off), `reason` the system's reason
// when a file could not be read or written ("No such file or directory")
// and `content`, for a file without a known version string, what the file
// holds ("The file is empty.").
struct SessionResult {
  bool ok = false;
  CoreText message;
  CoreText detail;
  CoreText reason;
  CoreText content;

  // The lines the window shows below a refusal: `content`, `detail` and
  // `reason`, those that are set, one a line.
  CoreText RefusalDetail() const;
};

// A named edit of the document: it changes the document and says what it
// did, or refuses and leaves it as it found it.
using NamedEdit = std::function<EditOutcome(UserData&)>;

// A named edit as the session ran it: its outcome, `changed` set, and the
// parts of the document it changed (none when it made no step).
struct AppliedEdit {
  EditOutcome outcome;
  DocumentChanges changes;
};

struct SaveResult : SessionResult {
  // Channels beyond what the document's version stores, left out of the
  // file: the document stays modified.
  int channelsNotStored = 0;
};

// The one open document of an editor: its data, its undo history, the point
// it was last saved at and where it came from. The window, vantor-cli and
// the tests open, edit, undo, save and close through it, so all of them
// accept and refuse the same files and write the same bytes.
class DocumentSession {
 public:
  DocumentSession();

  bool IsOpen() const { return open_; }
  const UserData& Data() const { return *data_; }
  SourceKind Source() const { return source_; }
  bool FromReceiver() const { return source_ == SourceKind::Received; }
  // The file the document was last opened from or saved to; kept by Close,
  // as the window's Save As proposes it again; none for data from the
  // receiver until they are saved.
  const std::string& FileName() const { return fileName_; }

  // Opens the file at `path`, stamping `editDate` into later saves: the
  // file is read into a zero-filled scratch image, so nothing of an earlier
  // document shows through a short one. Unreadable, cut-off, unknown and
  // damaged files are refused and leave the open document as it was.
  SessionResult OpenFile(const std::string& path, uint16_t editDate);

  // Opens a file image that came from elsewhere (the receiver), with the
  // same checks as a file.
  SessionResult OpenFileImage(const ImageBuffer& fileImage, SourceKind source, uint16_t editDate);

  // Opens the file image of a recovery file with the same checks, as the
  // document of `fileName` (for a File source) or of the receiver. It is
  // modified: its edits were never saved.
  SessionResult OpenRecovered(const ImageBuffer& fileImage, SourceKind source,
                              const std::string& fileName, uint16_t editDate);

  // Takes a document that was loaded elsewhere (a receiver read) as the open
  // one, with an empty history, saved as it is.
  void Adopt(UserData&& loaded, SourceKind source);

  // Changes the document just opened as part of its opening (what the
  // window's settings page stores when it is filled): no undo step, and a
  // document that was saved as opened stays so.
  void AmendOpened(const std::function<void(UserData&)>& change);

  // Runs `edit` on the document as one undo step under the name its outcome
  // gives. A refused edit is taken back whole; one that changed nothing
  // records no step.
  AppliedEdit Apply(const NamedEdit& edit);
  // The same, but a step that directly follows one of the same name (and no
  // undo) joins it: the keys typed into one box are one step.
  AppliedEdit ContinueApply(const NamedEdit& edit);

  DocumentChanges Undo();
  DocumentChanges Redo();
  bool CanUndo() const { return open_ && history_.CanUndo(); }
  bool CanRedo() const { return open_ && history_.CanRedo(); }
  // The names of the steps Undo and Redo would take; empty when none.
  CoreText UndoName() const;
  CoreText RedoName() const;

  // True when the document differs from the point it was last opened or
  // saved at (a recovered or re-versioned document always is).
  bool IsModified() const;
  void MarkSaved();

  // Writes the document to `path` in its version and makes it the
  // document's file, whatever it came from. The failure
  // text is the window's Save wording ("Cannot create file " + path) or its
  // Save As wording ("Cannot create new file : " + path).
  SaveResult Save(const std::string& path);
  SaveResult SaveAs(const std::string& path);

  // The file image a save would write now (FileImage, FileImageLength of a
  // copy); the document itself is not touched.
  std::unique_ptr<UserData> PreparedCopy() const;

  // Converts the document to another layout version on its next save; the
  // document is then modified. Not an undo step.
  void SetImageVersion(uint8_t version);

  // Leaves the no-document state: no history, no saved point. The file name
  // stays (see FileName).
  void Close();

 private:
  AppliedEdit RunEdit(const NamedEdit& edit, bool continues);
  SaveResult Write(const std::string& path, const CorePattern& failure);
  void Opened(SourceKind source);

  std::unique_ptr<UserData> data_;
  EditHistory history_;
  std::optional<DocumentSnapshot> saved_;
  SourceKind source_ = SourceKind::None;
  std::string fileName_;
  bool open_ = false;
};

}  // namespace vantor
