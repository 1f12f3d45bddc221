/*
 * Keeps the one open document and sends every open, edit, undo, redo and save through the same
 * checks. An open reads the start of a file into a zero-filled image, measures it against the
 * length its version needs and loads it; only a load that passes reaches Opened, which clears the
 * history and takes the saved point. Each edit runs between a snapshot taken before it and a
 * comparison after it. A refused edit is restored, and a real change is diffed for the views and
 * recorded as an undo step. IsModified compares the saved point with the data. Write prepares the
 * file image, writes it atomically, then moves the saved point.
 */
#include "session/document/document_session.h"

#include <span>
#include <utility>

#include "image/document.h"
#include "image/image_version.h"
#include "image/unknown_file.h"
#include "session/document/file_access.h"
#include "session/document/session_texts.h"

namespace vantor {

namespace {

// The length a file of the image's version must have; 0 when the version
// is not recognised (the load then says so).
uint64_t ExpectedFileLength(const ImageBuffer& fileImage) {
  // The variant is scratch: it is filled only to read the detected version.
  ImageVariant v;
  return DetectImageVersion(v, fileImage) ? FileImageLengthOf(v.ImageVersion) : 0;
}

CoreText PathText(const CorePattern& pattern, const std::string& path) {
  return CoreText(pattern, {TextValue::Path(path)});
}

}  // namespace

CoreText SessionResult::RefusalDetail() const {
  std::vector<CoreText> lines;
  for (const CoreText* line : {&content, &detail, &reason})
    if (!line->empty()) lines.push_back(*line);
  return JoinedLines(std::move(lines));
}

DocumentSession::DocumentSession() : data_(std::make_unique<UserData>()) {}

SessionResult DocumentSession::OpenFile(const std::string& path, uint16_t editDate) {
  FileStart file = ReadFileStart(path, kUserDataSize);
  if (!file.ok) return {false, PathText(kNotFoundText, path), {}, SystemReason(file.error), {}};
  ImageBuffer image = OverlayFileBytes(ImageBuffer(0x00), file.bytes);
  // An unrecognised version gives 0, so every file passes the length check below, and the load
  // that follows does the refusing.
  uint64_t expected = ExpectedFileLength(image);
  // A file of 1000 bytes whose version needs 2000 is refused here, and the detail shows both
  // counts; nothing is loaded.
  if (file.size < expected)
    return {false,
            PathText(kCutOffText, path),
            CoreText(kCutOffSizeText,
                     {TextValue::Count(int64_t(file.size)), TextValue::Count(int64_t(expected))}),
            {},
            {}};
  SessionResult r = OpenFileImage(image, SourceKind::File, editDate);
  if (!r.ok) {
    r.detail = PathText(kFileText, path);
    // Only for an unrecognised version does the refusal also describe what the file holds. For a
    // damaged file of a known version, the content line stays empty.
    if (expected == 0) r.content = DescribeUnknownFile(file.bytes, file.size);
    return r;
  }
  // The name changes only with the document, so a later Save never writes
  // the old document over a file that failed to load.
  fileName_ = path;
  // The count is the file's whole size on disk, not only the bytes that were read.
  r.message = CoreText(kOpenedText, {TextValue::Path(path), TextValue::Count(int64_t(file.size))});
  return r;
}

SessionResult DocumentSession::OpenFileImage(const ImageBuffer& fileImage, SourceKind source,
                                             uint16_t editDate) {
  // LoadFileImage changes nothing unless version and checksums pass.
  LoadResult loaded = LoadFileImage(*data_, fileImage, editDate);
  if (loaded != LoadResult::Ok)
    return {false,
            LoadResultText(loaded),
            source == SourceKind::Received ? CoreText(kFromReceiverText) : CoreText(),
            {},
            {}};
  // Opened runs only after a successful load, so a refused image keeps the old history and saved
  // point.
  Opened(source);
  return {true, source == SourceKind::Received ? CoreText(kGotDataText) : CoreText(), {}, {}, {}};
}

SessionResult DocumentSession::OpenRecovered(const ImageBuffer& fileImage, SourceKind source,
                                             const std::string& fileName, uint16_t editDate) {
  // OpenFileImage already ran Opened, which set a saved point; it is dropped below so the
  // recovered document counts as modified.
  SessionResult r = OpenFileImage(fileImage, source, editDate);
  if (!r.ok) return r;
  // For a received source, Opened has already cleared the file name.
  if (source == SourceKind::File) fileName_ = fileName;
  saved_.reset();
  r.message = source == SourceKind::File ? PathText(kRecoveredFileText, fileName)
                                         : CoreText(kRecoveredReceivedText);
  return r;
}

// Takes the data without any version or checksum check; Opened then saves the point from the
// moved-in data.
void DocumentSession::Adopt(UserData&& loaded, SourceKind source) {
  *data_ = std::move(loaded);
  Opened(source);
}

// Clearing the history keeps undo from restoring snapshots of the previous document into this one.
void DocumentSession::Opened(SourceKind source) {
  open_ = true;
  source_ = source;
  // Data from the receiver have no file until they are saved to one; the
  // file open before is not theirs.
  if (source != SourceKind::File) fileName_.clear();
  history_.Clear();
  saved_ = SnapshotOf(*data_);
}

// Modification is checked before the change. A document that matched its saved point gets a new
// saved point that includes the change. One already modified, such as a recovered document, stays
// modified.
void DocumentSession::AmendOpened(const std::function<void(UserData&)>& change) {
  if (!open_) return;
  const bool unmodified = !IsModified();
  change(*data_);
  if (unmodified) MarkSaved();
}

AppliedEdit DocumentSession::Apply(const NamedEdit& edit) {
  return RunEdit(edit, false);
}

AppliedEdit DocumentSession::ContinueApply(const NamedEdit& edit) {
  return RunEdit(edit, true);
}

// With no document, the result is empty: not refused, not changed, and with no changes. Whether
// the edit changed anything is decided by comparing snapshots, not by what it reports.
AppliedEdit DocumentSession::RunEdit(const NamedEdit& edit, bool continues) {
  if (!open_) return {};
  DocumentSnapshot before = SnapshotOf(*data_);
  AppliedEdit applied{edit(*data_), {}};
  if (applied.outcome.Refused()) {
    // A refused edit leaves the document as it found it.
    Restore(*data_, before);
    return applied;
  }
  // An accepted edit that left every byte as it was records no step, and `changed` stays false.
  if (SameDocument(before, *data_)) return applied;
  applied.changes = ChangesBetween(before, *data_);
  applied.outcome.changed = true;
  // Continue may drop `before` and extend the last step instead, so that step still reaches back
  // to its first edit.
  if (continues)
    history_.Continue(applied.outcome.step, std::move(before));
  else
    history_.Record(applied.outcome.step, std::move(before));
  return applied;
}

// The snapshot taken before the swap lets ChangesBetween report exactly what the undone step
// restored. With nothing to undo, the result is empty.
DocumentChanges DocumentSession::Undo() {
  if (!CanUndo()) return {};
  DocumentSnapshot before = SnapshotOf(*data_);
  history_.Undo(*data_);
  return ChangesBetween(before, *data_);
}

DocumentChanges DocumentSession::Redo() {
  if (!CanRedo()) return {};
  DocumentSnapshot before = SnapshotOf(*data_);
  history_.Redo(*data_);
  return ChangesBetween(before, *data_);
}

CoreText DocumentSession::UndoName() const {
  return CanUndo() ? history_.UndoName() : CoreText();
}

CoreText DocumentSession::RedoName() const {
  return CanRedo() ? history_.RedoName() : CoreText();
}

// A missing saved point means modified for as long as the document stays open. This covers
// recovered and re-versioned documents and saves that left channels out. A closed session is never
// modified.
bool DocumentSession::IsModified() const {
  return open_ && (!saved_ || !SameDocument(*saved_, *data_));
}

void DocumentSession::MarkSaved() {
  if (open_) saved_ = SnapshotOf(*data_);
}

SaveResult DocumentSession::Save(const std::string& path) {
  return Write(path, kCannotCreateText);
}

SaveResult DocumentSession::SaveAs(const std::string& path) {
  return Write(path, kCannotCreateNewText);
}

SaveResult DocumentSession::Write(const std::string& path, const CorePattern& failure) {
  SaveResult r;
  if (!open_) {
    r.message = PathText(failure, path);
    r.detail = CoreText(kNoDocumentText);
    return r;
  }
  UserData& d = *data_;
  // Counted before PrepareFileImage, so the count reflects the document as edited, not the file
  // image it produces.
  const int notStored = ChannelsNotStored(d);
  // A conversion failure writes nothing and leaves the file name, source and saved point as they
  // were.
  if (PrepareFileImage(d) != ConvertResult::Ok) {
    r.message = LoadResultText(LoadResult::Unknown);
    return r;
  }
  FileWrite written =
      WriteFileAtomically(path, std::span<const uint8_t>(d.FileImage.data(), d.FileImageLength));
  if (!written.ok) {
    r.message = PathText(failure, path);
    r.reason = SystemReason(written.error);
    return r;
  }
  // The reference image now holds exactly the bytes that went to disk.
  d.ReferenceImage.CopyFrom(d.FileImage, 0, 0, d.FileImageLength);
  // Whatever the document came from, it is now the file it was saved to: a
  // later Save writes there, Close asks about edits made after, and a
  // recovery names it.
  fileName_ = path;
  source_ = SourceKind::File;
  // A file without every channel is not the document: it stays modified.
  if (notStored > 0)
    saved_.reset();
  else
    MarkSaved();
  r.ok = true;
  r.message = CoreText(kSavedText);
  r.channelsNotStored = notStored;
  return r;
}

std::unique_ptr<UserData> DocumentSession::PreparedCopy() const {
  auto copy = std::make_unique<UserData>(*data_);
  // The conversion result is ignored; the caller gets the copy's image whatever it holds.
  PrepareFileImage(*copy);
  return copy;
}

void DocumentSession::SetImageVersion(uint8_t version) {
  data_->Variant.ImageVersion = version;
  // The saved point is dropped, so the document stays modified until a save writes it in the new
  // version.
  saved_.reset();
}

// The data stay in memory and the file name is kept. Because open_ is false, IsModified, CanUndo
// and CanRedo all return false.
void DocumentSession::Close() {
  open_ = false;
  source_ = SourceKind::None;
  history_.Clear();
  saved_.reset();
}

}  // namespace vantor
