// Recovery files: where they live, what they hold, which damaged ones are
// refused and whose they are.

#include "session/document/recovery_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "demo_images.h"
#include "files.h"
#include "image/document.h"
#include "image/image_fields.h"
#include "session/document/recovery_writer.h"
#include "session/edits/named_edits.h"

namespace vantor::test {
namespace {

// One edit date passed to every open, load and recover below, so each session here is stamped with
// the same date.
const uint16_t kDemoDate = EditDateFor(2026, 3, 14);

// The pid of a process that has ended.
int EndedPid() {
  // Forks a child that exits at once and returns its pid, which then names no running process
  // unless the system reuses it.
  pid_t child = fork();
  if (child == 0) _exit(0);
  // Waiting reaps the child; without it the pid would still name an unreaped zombie process.
  waitpid(child, nullptr, 0);
  return int(child);
}

TEST(RecoveryFolder, FollowsTheXdgStateHome) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string folder;
  };
  // Only an absolute XDG state folder is used, with a trailing slash dropped; an unset, empty or
  // relative one falls back to HOME's .local/state, and with neither set the folder is the empty
  // string.
  const Case cases[] = {
      {"/state", "/home/ann", "/state/vantor/recovery/"},
      {"/state/", "/home/ann", "/state/vantor/recovery/"},
      {nullptr, "/home/ann", "/home/ann/.local/state/vantor/recovery/"},
      {"", "/home/ann", "/home/ann/.local/state/vantor/recovery/"},
      {"relative", "/home/ann", "/home/ann/.local/state/vantor/recovery/"},
      {nullptr, nullptr, ""},
  };
  // A null char* cannot be streamed, so an unset value is traced as "(unset)".
  for (const Case& c : cases)
    EXPECT_EQ(RecoveryFolderFor(c.xdg, c.home), c.folder) << (c.xdg ? c.xdg : "(unset)");
}

TEST(RecoveryFile, RoundTripsTheDocumentAsASaveWritesItAndItsSource) {
  const std::string dir = ScratchDir("recovery-trip");
  const std::string folder = dir + "/state/vantor/recovery";
  // Both kinds of source are round-tripped: a file opened from its path keeps that path, while an
  // image received from a receiver has no file name, as checked below.
  for (SourceKind source : {SourceKind::File, SourceKind::Received}) {
    DocumentSession session;
    if (source == SourceKind::File)
      ASSERT_TRUE(session.OpenFile(DemoPath("1.7"), kDemoDate).ok);
    else
      ASSERT_TRUE(session.OpenFileImage(DemoFileImage(kVersion17), source, kDemoDate).ok);
    session.Apply([](UserData& d) { return SatelliteNameEdit(d, 1, "SAVED"); });
    // The pid becomes part of the file's name, so 4242 gives vantor-4242.recovery.
    ASSERT_TRUE(WriteRecoveryFile(folder, 4242, session).ok);
    EXPECT_TRUE(std::filesystem::exists(folder + "/vantor-4242.recovery"));

    RecoveredDocument read = ReadRecoveryFile(RecoveryFilePath(folder, 4242));
    ASSERT_TRUE(read.ok) << read.error.English();
    EXPECT_EQ(read.source, source);
    EXPECT_EQ(read.fileName, source == SourceKind::File ? DemoPath("1.7") : "");
    const auto prepared = session.PreparedCopy();
    // What was read must equal exactly the first 0x1C000 bytes of the prepared copy's image, no
    // more and no fewer.
    EXPECT_EQ(read.fileImage,
              Bytes(prepared->FileImage.data(), prepared->FileImage.data() + 0x1C000));

    DocumentSession recovered;
    SessionResult r = Recover(recovered, read, kDemoDate);
    ASSERT_TRUE(r.ok) << r.message.English();
    // A recovered document counts as modified, since its edits were never saved.
    EXPECT_TRUE(recovered.IsModified());
    EXPECT_EQ(recovered.Source(), source);
    EXPECT_EQ(SatelliteName(recovered.Data().WorkingImage, 1), "SAVED");
    if (source == SourceKind::File) {
      EXPECT_EQ(recovered.FileName(), DemoPath("1.7"));
    }
    ASSERT_TRUE(recovered.Save(dir + "/recovered.bin").ok);
    ASSERT_TRUE(session.Save(dir + "/original.bin").ok);
    // Saving the recovered and the original session must give the same bytes, so the recovery file
    // holds all that a save writes.
    EXPECT_EQ(ReadBytes(dir + "/recovered.bin"), ReadBytes(dir + "/original.bin"));
  }
}

TEST(RecoveryFile, RefusesDamagedAndCutOffFiles) {
  const std::string dir = ScratchDir("recovery-bad");
  DocumentSession session;
  ASSERT_TRUE(session.OpenFile(DemoPath("1.5"), kDemoDate).ok);
  ASSERT_TRUE(WriteRecoveryFile(dir, 7, session).ok);
  const Bytes good = ReadBytes(RecoveryFilePath(dir, 7));
  // The first 200 bytes are treated as text because the header fields lie within them.
  const std::string text(good.begin(), good.begin() + 200);
  // The image begins 15 bytes after the start of the "crc32 " tag, which is 9 bytes past the tag's
  // end; for example, a tag at offset 120 puts the image at 135.
  const size_t image = text.find("crc32 ") + 15;  // the first byte of the file image
  // Changes one field of the header text and reattaches the image unchanged, so the file differs
  // from the good one only in that field.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string header = text.substr(0, image);
    header.replace(header.find(from), from.size(), to);
    Bytes b(header.begin(), header.end());
    b.insert(b.end(), good.begin() + long(image), good.end());
    return b;
  };
  Bytes flipped = good;
  // Flips one bit 5000 bytes into the image while the header stays as it was, so only a check of
  // the image's contents can refuse it.
  flipped[image + 5000] ^= 0x10;
  Bytes longer = good;
  longer.push_back(0);
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // Every case must be refused with an error text, and Recover must then open no session.
  const Case cases[] = {
      {"empty", {}},
      {"header only", Bytes(good.begin(), good.begin() + long(image))},
      {"cut off", Bytes(good.begin(), good.end() - 1)},
      {"a byte longer", longer},
      {"a flipped bit", flipped},
      {"another magic", replaced("VANTOR RECOVERY 1", "VANTOR RECOVERY 2")},
      {"no source", replaced("source file", "source disk")},
      {"a wrong path length", replaced("path ", "path 9")},
      {"no length", replaced("length ", "size ")},
      {"length past an image", replaced("length 180224", "length 180225")},
      {"a crc in capitals", replaced("crc32 ", "crc32 A")},
  };
  for (const Case& c : cases) {
    const std::string path = dir + "/bad.recovery";
    WriteBytes(path, c.bytes);
    RecoveredDocument r = ReadRecoveryFile(path);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
    DocumentSession s;
    EXPECT_FALSE(Recover(s, r, kDemoDate).ok) << c.what;
    EXPECT_FALSE(s.IsOpen()) << c.what;
  }
  // A file that does not exist is refused too.
  EXPECT_FALSE(ReadRecoveryFile(dir + "/missing.recovery").ok);
}

TEST(RecoveryFile, EditorsFindOnlyTheFilesOfEditorsThatEnded) {
  const std::string dir = ScratchDir("recovery-pids");
  const int self = int(getpid());
  const int ended = EndedPid();
  EXPECT_TRUE(ProcessRuns(self));
  // These checks establish the premise: the test's own process runs, and the forked one does not.
  EXPECT_FALSE(ProcessRuns(ended));

  DocumentSession session;
  ASSERT_TRUE(session.OpenFile(DemoPath("1.6"), kDemoDate).ok);
  ASSERT_TRUE(WriteRecoveryFile(dir, self, session).ok);
  ASSERT_TRUE(WriteRecoveryFile(dir, ended, session).ok);
  // A name without a number and a file of another kind must both be skipped by the finder.
  WriteBytes(dir + "/vantor-12x.recovery", {});
  WriteBytes(dir + "/notes.txt", {});

  std::vector<LeftRecoveryFile> left = FindLeftRecoveryFiles(dir);
  // Only the file of the ended pid is left over; the running process's file is not offered.
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].pid, ended);
  EXPECT_EQ(left[0].path, RecoveryFilePath(dir, ended));

  // Of two editors that found it, only the first takes it.
  const int next = std::max(self, ended) + 1;  // another editor that runs
  std::optional<std::string> taken = TakeRecoveryFile(dir, left[0], next);
  ASSERT_TRUE(taken);
  EXPECT_EQ(*taken, RecoveryFilePath(dir, next));
  // The entry has already been taken, so a second editor's take fails.
  EXPECT_FALSE(TakeRecoveryFile(dir, left[0], self));
  EXPECT_TRUE(ReadRecoveryFile(*taken).ok);
  // Taking one editor's file leaves the running editor's file readable.
  EXPECT_TRUE(ReadRecoveryFile(RecoveryFilePath(dir, self)).ok);

  EXPECT_TRUE(RemoveRecoveryFile(dir, next));
  EXPECT_FALSE(std::filesystem::exists(*taken));
  // With a check that reports every pid as not running, the only recovery file still present, the
  // running process's own, is listed.
  EXPECT_TRUE(FindLeftRecoveryFiles(dir, [](int) { return false; }).size() == 1);
}

// The writer's thread keeps only the newest document: what an editor hands
// in while a write runs replaces what still waits; Remove leaves no file,
// and a snapshot still waiting when the writer ends is written.
TEST(RecoveryWriter, WritesTheNewestSnapshotAndRemovesTheFileOnRequest) {
  const std::string dir = ScratchDir("writer");
  DocumentSession session;
  ASSERT_TRUE(session.OpenFile(DemoPath("1.5"), kDemoDate).ok);
  // Reads back the satellite name stored in pid 11's file, or "(none)" when there is no readable
  // file.
  auto nameInFile = [&] {
    const RecoveredDocument r = ReadRecoveryFile(RecoveryFilePath(dir, 11));
    if (!r.ok) return std::string("(none)");
    DocumentSession back;
    EXPECT_TRUE(Recover(back, r, kDemoDate).ok);
    return SatelliteName(back.Data().WorkingImage, 1);
  };
  {
    RecoveryWriter writer(dir, 11);
    for (const char* name : {"ONE", "TWO", "THREE"}) {
      session.Apply([&](UserData& d) { return SatelliteNameEdit(d, 1, name); });
      writer.Submit(TakeRecoverySnapshot(session));
    }
    // Flush waits for the queued write, so the file holds the last name submitted even if earlier
    // snapshots were replaced.
    writer.Flush();
    EXPECT_EQ(nameInFile(), "THREE");

    writer.Remove();
    EXPECT_FALSE(std::filesystem::exists(RecoveryFilePath(dir, 11)));

    session.Apply([](UserData& d) { return SatelliteNameEdit(d, 1, "LAST"); });
    // This snapshot is submitted after Remove and never flushed; leaving the block destroys the
    // writer.
    writer.Submit(TakeRecoverySnapshot(session));
  }
  EXPECT_EQ(nameInFile(), "LAST");
}

}  // namespace
}  // namespace vantor::test
