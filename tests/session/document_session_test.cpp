// The document session: which files it opens and refuses, the edit path
// with its undo history and saved point, and the bytes a save writes.

#include "session/document/document_session.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "demo_document.h"
#include "demo_images.h"
#include "files.h"
#include "image/document.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "session/edits/named_edits.h"
#include "test_texts.h"

namespace vantor::test {
namespace {

// Every open gets this date. With it, saving an unchanged demo reproduces its file byte for byte.
const uint16_t kDemoDate = EditDateFor(2026, 3, 14);

EditOutcome RenameFirstSatellite(UserData& d, const char* name) {
  return SatelliteNameEdit(d, 0, name);
}

// Each bad file must be refused with its message and detail. The document already open keeps its
// data, file name, modified mark and undo step.
TEST(SessionOpen, RefusesWhatTheEditorRefusesAndKeepsTheOpenDocument) {
  const std::string dir = ScratchDir("session-open");
  Bytes demo = ReadBytes(DemoPath("1.6"));
  // A changed byte and a flipped bit must be told apart: the first gives an unknown-version
  // refusal, the second a CRC error.
  Bytes unknown = demo;
  unknown[14596] = '9';
  Bytes damaged = demo;
  damaged[1000] ^= 0x04;
  // 0x2B000 is 176128 bytes, short of the 180224 the detail names.
  Bytes cut(demo.begin(), demo.begin() + 0x2B000);
  const std::string text = "not a user-data file\n";
  struct Case {
    const char* name;
    Bytes bytes;
    std::string message;  // with PATH for the file's path
    std::string detail;
    std::string content = {};
  };
  const Case cases[] = {
      {"empty.bin", {}, "User data Unknown!", "File: PATH", "The file is empty."},
      {"text.bin", Bytes(text.begin(), text.end()), "User data Unknown!", "File: PATH",
       "It holds text, not user data."},
      {"unknown.bin", unknown, "User data Unknown!", "File: PATH",
       "180,224 bytes without a known version string."},
      {"damaged.bin", damaged, "User data 160K CRC error!", "File: PATH"},
      {"cut.bin", cut, "The file PATH is cut off.",
       "It holds 176128 bytes; a user-data file of its version holds 180224 bytes."},
  };
  // Puts the path in place of the first PATH; a string without one comes back unchanged.
  auto withPath = [](std::string s, const std::string& path) {
    if (size_t at = s.find("PATH"); at != std::string::npos) s.replace(at, 4, path);
    return s;
  };
  DocumentSession session;
  ASSERT_TRUE(session.OpenFile(DemoPath("1.4"), kDemoDate).ok);
  // An unsaved edit, so that the refusals can be shown to keep the modified mark and the undo
  // step.
  session.Apply([](UserData& d) { return RenameFirstSatellite(d, "KEPT"); });
  auto before = std::make_unique<UserData>(session.Data());
  for (const Case& c : cases) {
    const std::string path = dir + "/" + c.name;
    WriteBytes(path, c.bytes);
    SessionResult r = session.OpenFile(path, kDemoDate);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.message.English(), withPath(c.message, path)) << c.name;
    EXPECT_EQ(r.detail.English(), withPath(c.detail, path)) << c.name;
    EXPECT_EQ(r.content.English(), c.content) << c.name;
  }
  SessionResult missing = session.OpenFile(dir + "/missing.bin", kDemoDate);
  EXPECT_EQ(missing.message.English(), "Opened file not found : " + dir + "/missing.bin");
  EXPECT_EQ(missing.reason.English(), "No such file or directory");

  EXPECT_EQ(session.Data().WorkingImage, before->WorkingImage);
  EXPECT_EQ(session.Data().FileImage, before->FileImage);
  EXPECT_EQ(session.FileName(), DemoPath("1.4"));
  EXPECT_TRUE(session.IsModified());
  EXPECT_EQ(session.UndoName().English(), "Edit Satellite Name");
}

TEST(SessionOpen, OpensAnyNameAndReadsOnlyTheFirstImageOfALongerFile) {
  const std::string dir = ScratchDir("session-names");
  Bytes bytes = ReadBytes(DemoPath("1.7"));
  // The 1.7 demo is padded with 0xEE to 0x2C000 + 100 = 180324 bytes, the size the message
  // reports. The .DAT name is accepted, and the open leaves nothing to undo.
  bytes.resize(0x2C000 + 100, 0xEE);
  WriteBytes(dir + "/image.DAT", bytes);
  DocumentSession session;
  SessionResult r = session.OpenFile(dir + "/image.DAT", kDemoDate);
  ASSERT_TRUE(r.ok) << r.message.English();
  EXPECT_EQ(r.message.English(), "File " + dir + "/image.DAT Opened.  Size : 180324");
  EXPECT_EQ(session.Source(), SourceKind::File);
  EXPECT_FALSE(session.IsModified());
  EXPECT_FALSE(session.CanUndo());
}

TEST(SessionSave, WritesTheBytesOfTheFileItOpenedWithTheDateItWasGiven) {
  const std::string dir = ScratchDir("session-save");
  // For each version, opening with kDemoDate and saving unchanged must reproduce the demo file
  // exactly.
  for (const char* version : {"1.4", "1.5", "1.6", "1.7"}) {
    DocumentSession session;
    ASSERT_TRUE(session.OpenFile(DemoPath(version), kDemoDate).ok);
    SaveResult saved = session.Save(dir + "/same.bin");
    ASSERT_TRUE(saved.ok) << saved.message.English() << saved.reason.English();
    EXPECT_EQ(saved.message.English(), "The binary file has been saved  OK");
    EXPECT_EQ(ReadBytes(dir + "/same.bin"), ReadBytes(DemoPath(version))) << version;
  }
  DocumentSession session;
  ASSERT_TRUE(session.OpenFile(DemoPath("1.5"), EditDateFor(2027, 2, 3)).ok);
  ASSERT_TRUE(session.Save(dir + "/dated.bin").ok);
  const Bytes dated = ReadBytes(dir + "/dated.bin");
  // The date word at 14600 is little-endian, with the day in bits 0-4, the month in bits 5-8 and
  // the year value from bit 9.
  EXPECT_EQ(dated[14600] | dated[14601] << 8, (27 << 9) | (2 << 5) | 3);
}

TEST(SessionSave, AFailedWriteLeavesTheOldFileAndTheModifiedMark) {
  const std::string dir = ScratchDir("session-fail");
  DocumentSession session;
  ASSERT_TRUE(session.OpenFile(DemoPath("1.5"), kDemoDate).ok);
  session.Apply([](UserData& d) { return RenameFirstSatellite(d, "NEW"); });
  const std::string target = dir + "/no-folder/out.bin";
  // The target's folder does not exist, so Save and SaveAs both fail, each with its own message.
  // Neither changes the file name or the modified mark.
  SaveResult save = session.Save(target);
  EXPECT_FALSE(save.ok);
  EXPECT_EQ(save.message.English(), "Cannot create file " + target);
  EXPECT_EQ(save.reason.English(), "No such file or directory");
  SaveResult saveAs = session.SaveAs(target);
  EXPECT_EQ(saveAs.message.English(), "Cannot create new file : " + target);
  EXPECT_TRUE(session.IsModified());
  EXPECT_EQ(session.FileName(), DemoPath("1.5"));

  // A folder in the target's place: the old content stays whole and no
  // temporary file is left behind.
  std::filesystem::create_directory(dir + "/taken.bin");
  EXPECT_FALSE(session.Save(dir + "/taken.bin").ok);
  EXPECT_TRUE(std::filesystem::is_directory(dir + "/taken.bin"));
  // The scratch folder must afterwards hold only taken.bin: no temporary file is left, and
  // no-folder was never made.
  auto entries = std::distance(std::filesystem::directory_iterator(dir),
                               std::filesystem::directory_iterator());
  EXPECT_EQ(entries, 1);
}

TEST(SessionSave, WritesInPlaceWhereTheFolderTakesNoNewFile) {
  // The superuser ignores mode 0555, so the in-place write could not be shown.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
  const std::string dir = ScratchDir("session-inplace");
  const std::string path = dir + "/locked/doc.bin";
  std::filesystem::create_directory(dir + "/locked");
  WriteBytes(path, Bytes(10, 0x11));
  ::chmod((dir + "/locked").c_str(), 0555);
  DocumentSession session;
  ASSERT_TRUE(session.OpenFile(DemoPath("1.6"), kDemoDate).ok);
  // The folder takes no new file, so the save overwrites the existing 10-byte file, which must end
  // up holding the whole demo file.
  SaveResult saved = session.Save(path);
  ::chmod((dir + "/locked").c_str(), 0755);
  ASSERT_TRUE(saved.ok) << saved.reason.English();
  EXPECT_EQ(ReadBytes(path), ReadBytes(DemoPath("1.6")));
}

TEST(SessionSave, ADocumentWhoseFileLeavesOutChannelsStaysModified) {
  const std::string dir = ScratchDir("session-17");
  auto full = std::make_unique<UserData>();
  demo::BuildFullDocument(*full, kVersion15, 2100);
  DocumentSession session;
  // Data adopted from the receiver start unmodified.
  session.Adopt(std::move(*full), SourceKind::Received);
  EXPECT_FALSE(session.IsModified());
  session.SetImageVersion(kVersion17);
  SaveResult saved = session.Save(dir + "/short.bin");
  ASSERT_TRUE(saved.ok);
  // Saving as 1.7 leaves out 100 channels and writes 0x1C000 = 114688 bytes. Since the file lacks
  // them the session stays modified, yet it takes the new file name.
  EXPECT_EQ(saved.channelsNotStored, 100);
  EXPECT_TRUE(session.IsModified());
  EXPECT_EQ(session.FileName(), dir + "/short.bin");
  EXPECT_EQ(ReadBytes(dir + "/short.bin").size(), 0x1C000u);

  session.SetImageVersion(kVersion15);
  ASSERT_TRUE(session.Save(dir + "/whole.bin").ok);
  EXPECT_FALSE(session.IsModified());
  EXPECT_EQ(session.FileName(), dir + "/whole.bin");
}

TEST(SessionEdit, DeclinedAndEmptyChangesLeaveNoStep) {
  DocumentSession session;
  // With no document open, Apply reports no change.
  EXPECT_FALSE(
      session.Apply([](UserData& d) { return RenameFirstSatellite(d, "X"); }).changes.Any());
  ASSERT_TRUE(session.OpenFile(DemoPath("1.5"), kDemoDate).ok);
  auto before = std::make_unique<UserData>(session.Data());

  // The refused edit alters the data it is handed, yet nothing reaches the session: the image and
  // TV count still equal the copy taken before.
  const AppliedEdit refused = session.Apply([](UserData& d) {
    RenameFirstSatellite(d, "GONE");
    d.TvCount = 0;
    return EditOutcome::Refuse(TestText("refused"));
  });
  EXPECT_FALSE(refused.changes.Any());
  EXPECT_FALSE(refused.outcome.changed);
  EXPECT_EQ(refused.outcome.refusal.English(), "refused");
  EXPECT_EQ(session.Data().WorkingImage, before->WorkingImage);
  EXPECT_EQ(session.Data().TvCount, before->TvCount);

  const std::string same = SatelliteName(before->WorkingImage, 0);
  // Renaming to the current name reports no change, so no undo step is made and the modified mark
  // stays clear.
  const AppliedEdit unchanged =
      session.Apply([&](UserData& d) { return SatelliteNameEdit(d, 0, same); });
  EXPECT_FALSE(unchanged.changes.Any());
  EXPECT_FALSE(unchanged.outcome.changed);
  EXPECT_FALSE(session.CanUndo());
  EXPECT_FALSE(session.IsModified());
}

TEST(SessionEdit, UndoRedoWalkTheStepsAndTheSavedPoint) {
  DocumentSession session;
  ASSERT_TRUE(session.OpenFile(DemoPath("1.5"), kDemoDate).ok);
  const std::string first = SatelliteName(session.Data().WorkingImage, 0);
  session.Apply([](UserData& d) { return RenameFirstSatellite(d, "A"); });
  // Keys typed into one box are one step, until another step comes between.
  const auto typed = [](const char* name) {
    return [name](UserData& d) {
      RenameFirstSatellite(d, name);
      return EditOutcome::Done(TestText("Type"));
    };
  };
  // The first ContinueApply after a different step starts a new step and the second joins it. One
  // undo therefore goes from "ABC" back to "A".
  session.ContinueApply(typed("AB"));
  session.ContinueApply(typed("ABC"));
  EXPECT_EQ(session.UndoName().English(), "Type");

  DocumentChanges undone = session.Undo();
  // A satellite rename is reported under the antennas flag, with the satellite's record marked.
  DocumentChanges renamed{.antennas = true};
  renamed.changedSatellites.Add(0);
  EXPECT_EQ(undone, renamed);
  EXPECT_EQ(SatelliteName(session.Data().WorkingImage, 0), "A");
  EXPECT_EQ(session.UndoName().English(), "Edit Satellite Name");
  EXPECT_EQ(session.RedoName().English(), "Type");
  session.Undo();
  EXPECT_EQ(SatelliteName(session.Data().WorkingImage, 0), first);
  // Back at the opened state the document counts as unmodified, and one more Undo reports nothing.
  EXPECT_FALSE(session.IsModified());
  EXPECT_FALSE(session.Undo().Any());

  EXPECT_TRUE(session.Redo().antennas);
  EXPECT_TRUE(session.IsModified());
  // MarkSaved moves the saved point to the current step, so undoing past it makes the document
  // modified again.
  session.MarkSaved();
  EXPECT_FALSE(session.IsModified());
  session.Undo();
  EXPECT_TRUE(session.IsModified());

  // Close clears the redo history and the open state but keeps the last file name.
  session.Close();
  EXPECT_FALSE(session.IsOpen());
  EXPECT_FALSE(session.IsModified());
  EXPECT_FALSE(session.CanRedo());
  EXPECT_EQ(session.FileName(), DemoPath("1.5"));
}

// Data from the receiver have no file (not the one open before) until they
// are saved; then they are that file.
TEST(SessionReceived, DataFromTheReceiverBecomeTheFileTheyAreSavedTo) {
  const std::string dir = ScratchDir("session-received");
  DocumentSession session;
  ImageBuffer damaged = DemoFileImage(kVersion16);
  damaged.SetU8(1000, uint8_t(damaged.U8(1000) ^ 1));
  // A received image is checked like a file. Its detail names the receiver in place of a path, and
  // a session with nothing open stays closed.
  SessionResult refused = session.OpenFileImage(damaged, SourceKind::Received, kDemoDate);
  EXPECT_EQ(refused.message.English(), "User data 160K CRC error!");
  EXPECT_EQ(refused.detail.English(), "the receiver");
  EXPECT_FALSE(session.IsOpen());

  ASSERT_TRUE(session.OpenFile(DemoPath("1.5"), kDemoDate).ok);
  // The received image replaces the open 1.5 document and leaves the session without a file name
  // until SaveAs.
  SessionResult r =
      session.OpenFileImage(DemoFileImage(kVersion16), SourceKind::Received, kDemoDate);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.message.English(), "Got data from receiver");
  EXPECT_TRUE(session.FromReceiver());
  EXPECT_EQ(session.FileName(), "");
  ASSERT_TRUE(session.SaveAs(dir + "/got.bin").ok);
  EXPECT_FALSE(session.FromReceiver());
  EXPECT_EQ(session.Source(), SourceKind::File);
  EXPECT_EQ(session.FileName(), dir + "/got.bin");
  // The received 1.6 demo image, opened with kDemoDate, saves to the same bytes as the 1.6 demo
  // file.
  EXPECT_EQ(ReadBytes(dir + "/got.bin"), ReadBytes(DemoPath("1.6")));
}

}  // namespace
}  // namespace vantor::test
