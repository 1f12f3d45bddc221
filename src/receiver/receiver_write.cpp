#include "receiver/receiver_write.h"

#include <vector>

#include "image/document.h"
#include "image/image_version.h"
#include "receiver/receiver_messages.h"

namespace vantor {

namespace {

using enum ReceiverOutcome;

// A document as the backups keep it: its file image in its own version.
std::vector<uint8_t> FileBytes(const UserData& d) {
  auto copy = std::make_unique<UserData>(d);
  if (PrepareFileImage(*copy) != ConvertResult::Ok) return {};
  return {copy->FileImage.data(), copy->FileImage.data() + copy->FileImageLength};
}

// Why a backup read brought nothing to keep.
std::string BackupFailure(const ReceiverResult& read) {
  if (!read.transferMessage.empty()) return read.transferMessage;
  if (!read.message.empty()) return read.message;
  return kNoDataText.text;
}

// Reads what the receiver holds into a backup file. False when the write
// must not go ahead (`stop` then says why the sequence ended).
bool BackUp(ReceiverLink& link, const WriteSteps& steps, WriteRun& run) {
  const bool user = steps.kind == ReceiverData::User;
  auto scratch = std::make_unique<UserData>();
  ReceiverResult read = user ? ReadUserData(link, *scratch) : ReadDefaultData(link, *scratch);
  if (read.outcome == Cancelled || read.outcome == PortFailed) {
    run.write = std::move(read);
    return false;
  }
  // User data are kept as they came; default data as the document they
  // hold, in the receiver's version, so that Open brings either back.
  const std::vector<uint8_t> bytes =
      user ? read.received : (read.ok() ? FileBytes(*scratch) : std::vector<uint8_t>());
  std::string why = BackupFailure(read);
  if (!bytes.empty()) {
    const BackupWrite kept = WriteBackupFile(steps.folder, steps.kind, bytes);
    if (kept.ok) {
      run.backupPath = kept.path;
      return true;
    }
    why = Composed(kNoBackupFileText.text, {steps.folder, kept.error});
  }
  if (!steps.writeWithoutBackup || steps.writeWithoutBackup(why)) return true;
  run.write = ReceiverResult{};
  run.write.outcome = Cancelled;
  return false;
}

// Reads back what was written and compares; a difference keeps both
// documents in the folder so that they can be opened side by side.
void ReadBack(ReceiverLink& link, const WriteSteps& steps, WriteRun& run) {
  auto back = std::make_unique<UserData>();
  back->Variant = run.asSent->Variant;
  run.readBackRan = true;
  run.readBack = ReadBackWritten(link, steps.kind == ReceiverData::User, *back);
  if (!run.readBack.ok()) return;
  run.verification = VerifyWrittenData(*run.asSent, *back);
  if (run.verification.Same() || steps.folder.empty()) return;
  const BackupWrite written =
      WriteBackupFile(steps.folder, steps.kind, FileBytes(*run.asSent), "written-");
  const BackupWrite readBack =
      WriteBackupFile(steps.folder, steps.kind, FileBytes(*back), "read-back-");
  if (written.ok) run.writtenCopy = written.path;
  if (readBack.ok) run.readBackCopy = readBack.path;
}

// Names the phase of the write on the link while it lives.
class Phase {
 public:
  Phase(ReceiverLink& link, const CorePattern& phase) : link_(link) { link_.phase = phase.text; }
  ~Phase() { link_.phase.clear(); }
  Phase(const Phase&) = delete;
  Phase& operator=(const Phase&) = delete;

 private:
  ReceiverLink& link_;
};

}  // namespace

std::string WriteVerification::Message(size_t maxLines) const {
  if (Same()) return kVerifiedText.text;
  std::string text = kDifferText.text;
  for (size_t i = 0; i < differences.size() && i < maxLines; ++i)
    text += "\n" + differences[i].text.English();
  if (differences.size() > maxLines)
    text += "\n" + Composed(kMoreText.text, {std::to_string(differences.size() - maxLines)});
  return text;
}

WriteVerification VerifyWrittenData(const UserData& written, const UserData& readBack) {
  return {DiffDocuments(written, readBack)};
}

WriteRun WriteToReceiver(ReceiverLink& link, const UserData& d, const WriteSteps& steps) {
  WriteRun run;
  const bool user = steps.kind == ReceiverData::User;
  if (steps.backupFirst && !steps.folder.empty()) {
    const Phase backingUp(link, user ? kBackupUserPhase : kBackupDefaultPhase);
    if (!BackUp(link, steps, run)) return run;
  }
  // The command works on a copy: once sent, the copy is the document as
  // the receiver got it; the open document stays as it is.
  auto sent = std::make_unique<UserData>(d);
  {
    const Phase writing(link, kWritingPhase);
    run.write = user ? WriteUserData(link, *sent) : WriteDefaultData(link, *sent);
  }
  if (!run.write.sent) return run;
  run.asSent = std::move(sent);
  if (run.write.ok() && steps.verify) {
    const Phase readingBack(link, kReadBackPhase);
    ReadBack(link, steps, run);
  }
  return run;
}

CoreText WrittenSummary(const UserData& sent) {
  return CoreText(kWrittenText, {TextValue::Count(sent.TvCount), TextValue::Count(sent.RadioCount),
                                 TextValue::Plain(VersionName(sent.Variant.ImageVersion))});
}

}  // namespace vantor
