// The receiver commands against the simulated receiver in virtual time.

#include "receiver/receiver_commands.h"
#include "receiver/receiver_write.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "demo_images.h"
#include "files.h"
#include "image/default_data.h"
#include "image/document.h"
#include "image/image_version.h"
#include "link/packets.h"
#include "receiver_model.h"
#include "recording_port.h"
#include "test_texts.h"
#include "uncompressible_document.h"
#include "virtual_line.h"

namespace vantor::test {
namespace {

constexpr uint16_t kDate = 0x3A21;

// A simulated receiver on a virtual line, and a command's link to it.
struct Receiver {
  // Members are built in declaration order, so the line can take the model, and the link can take
  // the session, port and line, only because those are declared above them; reordering the fields
  // would hand the constructors unbuilt objects.
  explicit Receiver(sim::ReceiverSetup setup) : model(std::move(setup)), line(model) {
    // Each store the model reports lands in storedUser or storedDefault by its user flag, and a
    // later store of the same kind overwrites the earlier one; an empty buffer afterwards means
    // the receiver stored nothing of that kind.
    model.onStored = [this](bool user, const Bytes& data) {
      (user ? storedUser : storedDefault) = data;
    };
    // Every transfer a command starts is logged in kinds before it runs, so the tests can compare
    // the exact order of transfers. The line is settled after each one before its end is handed
    // back to the command.
    link.runTransfer = [this](TransferKind kind) {
      kinds.push_back(kind);
      TransferEnd end = RunTransfer(session.Link, session.Transfer, line);
      line.Settle();
      return end;
    };
  }
  // A linear search of every packet id the model has received; true if pid arrived at least once
  // during the command.
  bool Got(uint16_t pid) const {
    const auto& pids = model.ReceivedPids();
    return std::find(pids.begin(), pids.end(), pid) != pids.end();
  }

  // The simulated receiver; the setup it is built from fixes what it answers, what data it holds
  // and which faults it injects.
  sim::ReceiverModel model;
  sim::VirtualLine line;
  LinkSession session;
  RecordingPort port;
  // The command-side link under test, bound to this session, port and virtual line and given the
  // shared kDate.
  ReceiverLink link{session, port, line, kDate};
  // Transfer kinds in the order the commands started them, one entry per runTransfer call.
  std::vector<TransferKind> kinds;
  Bytes storedUser, storedDefault;
};

// A receiver that answers the version query with an info block for this model and version. An
// empty version still answers: the query cases show SA0704 then yielding kVersion15 and SA0703
// yielding kVersion14.
sim::ReceiverSetup Speaking(const std::string& version, const std::string& model = "SA0704") {
  sim::ReceiverSetup setup;
  setup.info = sim::MakeInfoBlock(model, version);
  return setup;
}

// A receiver set up with a single Silent fault; in these tests it makes the version query end
// NoVersion and a user read end TransferFailed.
sim::ReceiverSetup Silent() {
  sim::ReceiverSetup setup;
  setup.faults.push_back({sim::FaultKind::Silent, 0, 1});
  return setup;
}

// Builds a default data image of kDefaultDataSize bytes from the demo document of `version`. A
// failed build is only reported through EXPECT_TRUE, so the caller still gets the buffer back.
Bytes DefaultDataOf(uint8_t version) {
  auto d = LoadedDemo(version, kDate);
  Bytes image(kDefaultDataSize);
  EXPECT_TRUE(BuildDefaultDataImage(*d, DefaultDataImage(image.data(), kDefaultDataSize)).ok());
  return image;
}

// The document's file image as a write to a receiver of `version` sends it.
Bytes PreparedFor(const UserData& d, uint8_t version) {
  // The work is done on a copy so the caller's document keeps its own version and file image; only
  // the first FileImageLength bytes of the prepared image are returned.
  auto copy = std::make_unique<UserData>(d);
  copy->Variant.ImageVersion = version;
  EXPECT_EQ(PrepareFileImage(*copy), ConvertResult::Ok);
  return Bytes(copy->FileImage.data(), copy->FileImage.data() + copy->FileImageLength);
}

// The fields compared here are what these tests count as the document being left as it was: both
// images, both layout versions, the TV order list and the TV count.
void ExpectUnchanged(const UserData& d, const UserData& before) {
  EXPECT_TRUE(d.WorkingImage == before.WorkingImage);
  EXPECT_TRUE(d.FileImage == before.FileImage);
  EXPECT_EQ(d.Variant.ImageVersion, before.Variant.ImageVersion);
  EXPECT_EQ(d.Variant.SavedImageVersion, before.Variant.SavedImageVersion);
  EXPECT_EQ(d.TvOrderList, before.TvOrderList);
  EXPECT_EQ(d.TvCount, before.TvCount);
}

struct QueryCase {
  const char* model;
  const char* version;  // nullptr: the receiver stays silent
  uint8_t before;
  ReceiverOutcome outcome;
  uint8_t after;
};

// Each case builds a fresh receiver. A receiver that answers sets the layout version whatever it
// was before, while a silent one ends NoVersion and leaves the version it found, here kVersion16.
TEST(QueryReceiverVersion, SelectsTheReceiversLayoutOnlyWhenItAnswers) {
  const QueryCase cases[] = {
      {"SA0704", "1.7", kVersion14, ReceiverOutcome::Done, kVersion17},
      {"SA0704", "", kVersion17, ReceiverOutcome::Done, kVersion15},
      {"SA0703", "", kVersion17, ReceiverOutcome::Done, kVersion14},
      {"SA0704", nullptr, kVersion16, ReceiverOutcome::NoVersion, kVersion16},
  };
  for (const QueryCase& c : cases) {
    Receiver rx(c.version ? Speaking(c.version, c.model) : Silent());
    ImageVariant variant;
    variant.ImageVersion = c.before;
    const ReceiverResult r = QueryReceiverVersion(rx.link, variant);
    EXPECT_EQ(r.outcome, c.outcome) << c.model;
    EXPECT_EQ(variant.ImageVersion, c.after) << c.model;
  }
}

// With the port failing to open, the command stops before anything reaches the line: the message
// is the port's own, the session is not marked open and the variant keeps kVersion14.
TEST(QueryReceiverVersion, APortThatWillNotOpenStopsTheCommand) {
  Receiver rx(Speaking("1.6"));
  rx.port.fail = true;
  ImageVariant variant;
  variant.ImageVersion = kVersion14;
  const ReceiverResult r = QueryReceiverVersion(rx.link, variant);
  EXPECT_EQ(r.outcome, ReceiverOutcome::PortFailed);
  EXPECT_EQ(r.message, "no such port");
  EXPECT_FALSE(rx.session.PortOpen);
  EXPECT_TRUE(rx.line.sent.empty());
  EXPECT_EQ(variant.ImageVersion, kVersion14);
}

// The receiver claims 1.5 but holds a 1.4 file, and the document ends at kVersion14: a user read
// takes the layout from the data it receives, and it runs the single ReadUser transfer without
// querying the version.
TEST(ReadUserData, LoadsWhatTheReceiverHolds) {
  sim::ReceiverSetup setup = Speaking("1.5");
  setup.userData = ReadBytes(DemoPath(kVersion14));
  Receiver rx(setup);
  auto d = LoadedDemo(kVersion15, kDate);
  const ReceiverResult r = ReadUserData(rx.link, *d);
  ASSERT_EQ(r.outcome, ReceiverOutcome::Done) << r.message;
  EXPECT_EQ(r.received, setup.userData);
  EXPECT_EQ(d->Variant.ImageVersion, kVersion14);
  EXPECT_TRUE(d->WorkingImage == LoadedDemo(kVersion14, kDate)->WorkingImage);
  EXPECT_EQ(rx.kinds, std::vector<TransferKind>{TransferKind::ReadUser});
}

// A default read first queries the version, so there are two transfers, and the document takes
// kVersion17 from the receiver's answer even though the data were built from the 1.6 demo; the TV
// count still follows the data, and SavedImageVersion is reset to 0.
TEST(ReadDefaultData, TheDocumentKeepsTheReceiversLayoutVersion) {
  sim::ReceiverSetup setup = Speaking("1.7");
  setup.defaultData = DefaultDataOf(kVersion16);
  Receiver rx(setup);
  auto d = LoadedDemo(kVersion14, kDate);
  const ReceiverResult r = ReadDefaultData(rx.link, *d);
  ASSERT_EQ(r.outcome, ReceiverOutcome::Done) << r.message;
  EXPECT_EQ(r.received, setup.defaultData);
  EXPECT_EQ(d->Variant.ImageVersion, kVersion17);
  EXPECT_EQ(d->Variant.SavedImageVersion, 0);
  EXPECT_EQ(d->TvCount, LoadedDemo(kVersion16, kDate)->TvCount);
  EXPECT_EQ(rx.kinds,
            (std::vector<TransferKind>{TransferKind::ReadVersion, TransferKind::ReadDefault}));
}

// Which of the receiver's two data a command reads or writes.
enum class Data { User, Default };

struct FailedRead {
  const char* name;
  Data read;
  sim::ReceiverSetup setup;
  ReceiverOutcome outcome;
  const char* message;
  // Whether the read brought any bytes at all, tested as r.received being non-empty.
  bool receivedSomething;
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const FailedRead& c, std::ostream* os) {
  *os << c.name;
}

// A 1.6-speaking receiver holding the given user and default data; an empty buffer leaves that
// kind unset.
sim::ReceiverSetup Holding(Bytes user, Bytes defaultData) {
  sim::ReceiverSetup setup = Speaking("1.6");
  setup.userData = std::move(user);
  setup.defaultData = std::move(defaultData);
  return setup;
}

// Flips the lowest bit of byte 100, so the image must be longer than 100 bytes; DamagedDefaultData
// relies on this to make an image the read refuses.
Bytes Damaged(Bytes image) {
  image[100] ^= 0x01;
  return image;
}

class ReadThatFails : public testing::TestWithParam<FailedRead> {};

// A read that brings nothing usable leaves the open document exactly as it
// was, its layout version included.
TEST_P(ReadThatFails, LeavesTheDocumentAsItWas) {
  const FailedRead& c = GetParam();
  Receiver rx(c.setup);
  auto d = LoadedDemo(kVersion15, kDate);
  const auto before = std::make_unique<UserData>(*d);
  // The same document and comparison serve both kinds of read, chosen by the case.
  const ReceiverResult r =
      c.read == Data::User ? ReadUserData(rx.link, *d) : ReadDefaultData(rx.link, *d);
  EXPECT_EQ(r.outcome, c.outcome);
  EXPECT_EQ(r.message, c.message);
  EXPECT_EQ(!r.received.empty(), c.receivedSomething);
  ExpectUnchanged(*d, *before);
}

// A silent receiver fails a user read in the transfer with no message but fails a default read
// already at the version query. A user image of 0x2C000 bytes of 0x5A arrives yet is not loaded,
// and a damaged default image arrives yet is refused; in all four the document must stay
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Receiver, ReadThatFails,
    testing::Values(FailedRead{"UserFromASilentReceiver", Data::User, Silent(),
                               ReceiverOutcome::TransferFailed, "", false},
                    FailedRead{"UserDataOfNoVersion", Data::User, Holding(Bytes(0x2C000, 0x5A), {}),
                               ReceiverOutcome::NotLoaded, "User data Unknown!", true},
                    FailedRead{"DefaultFromASilentReceiver", Data::Default, Silent(),
                               ReceiverOutcome::NoVersion,
                               "The receiver did not tell its software version; nothing was sent.",
                               false},
                    FailedRead{"DamagedDefaultData", Data::Default,
                               Holding({}, Damaged(DefaultDataOf(kVersion14))),
                               ReceiverOutcome::DefaultDataRefused, kDefaultDataDamagedMessage,
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

// The receiver answers 1.7 to a 1.5 document. The confirm callback already sees the copy prepared
// as 1.7, the receiver stores exactly the bytes PreparedFor builds for 1.7, and afterwards the
// document itself carries version 1.7 and that file image.
TEST(WriteUserData, TheReceiverGetsTheDocumentInItsVersionAndTheDocumentFollows) {
  Receiver rx(Speaking("1.7"));
  auto d = LoadedDemo(kVersion15, kDate);
  const Bytes expected = PreparedFor(*d, kVersion17);
  uint8_t confirmedVersion = 0;
  rx.link.confirmWrite = [&](const UserData& prepared) {
    confirmedVersion = prepared.Variant.ImageVersion;
    return true;
  };
  const ReceiverResult r = WriteUserData(rx.link, *d);
  ASSERT_EQ(r.outcome, ReceiverOutcome::Done) << r.message;
  EXPECT_EQ(confirmedVersion, kVersion17);
  EXPECT_EQ(rx.storedUser, expected);
  EXPECT_EQ(r.transferMessage, kWriteOkMessage);
  EXPECT_EQ(d->Variant.ImageVersion, kVersion17);
  EXPECT_EQ(Bytes(d->FileImage.data(), d->FileImage.data() + expected.size()), expected);
  EXPECT_EQ(rx.kinds,
            (std::vector<TransferKind>{TransferKind::ReadVersion, TransferKind::WriteUser}));
}

// The stored default image must be the full kDefaultDataSize and equal to what the session built,
// and the document takes version 1.6 from the receiver's answer.
TEST(WriteDefaultData, SendsTheBuiltImage) {
  Receiver rx(Speaking("1.6"));
  auto d = LoadedDemo(kVersion15, kDate);
  const ReceiverResult r = WriteDefaultData(rx.link, *d);
  ASSERT_EQ(r.outcome, ReceiverOutcome::Done) << r.message;
  ASSERT_EQ(rx.storedDefault.size(), kDefaultDataSize);
  EXPECT_EQ(rx.storedDefault, rx.session.DefaultDataBuffer);
  EXPECT_EQ(d->Variant.ImageVersion, kVersion16);
}

// Initialised by position in the case list below, so the order of confirm, cancelAfterQuery,
// portFails and uncompressible must match those lists.
struct RefusedWrite {
  const char* name;
  Data write;
  sim::ReceiverSetup setup;
  ReceiverOutcome outcome;
  bool confirm = true;
  bool cancelAfterQuery = false;
  bool portFails = false;
  bool uncompressible = false;
};

void PrintTo(const RefusedWrite& c, std::ostream* os) {
  *os << c.name;
}

class WriteThatIsRefused : public testing::TestWithParam<RefusedWrite> {};

// Whatever stops a write before its transfer sends nothing and leaves the
// document exactly as it was.
TEST_P(WriteThatIsRefused, SendsNothingAndLeavesTheDocument) {
  const RefusedWrite& c = GetParam();
  Receiver rx(c.setup);
  rx.port.fail = c.portFails;
  rx.link.confirmWrite = [&](const UserData&) { return c.confirm; };
  // Cancel is requested only once at least one transfer has been logged, which is after the
  // version query and before the write itself.
  rx.link.cancelRequested = [&] { return c.cancelAfterQuery && !rx.kinds.empty(); };
  // Only DefaultDataDoNotFit uses the uncompressible document, to make the default image fail to
  // build.
  auto d = c.uncompressible ? UncompressibleDocument() : LoadedDemo(kVersion15, kDate);
  const auto before = std::make_unique<UserData>(*d);
  const ReceiverResult r =
      c.write == Data::User ? WriteUserData(rx.link, *d) : WriteDefaultData(rx.link, *d);
  EXPECT_EQ(r.outcome, c.outcome) << r.message;
  // Whatever stopped the write, the receiver never got PID_START_UPGRADE and stored nothing of
  // either kind.
  EXPECT_FALSE(rx.Got(PID_START_UPGRADE));
  EXPECT_TRUE(rx.storedUser.empty() && rx.storedDefault.empty());
  ExpectUnchanged(*d, *before);
}

// Positional trailing fields: PortDoesNotOpen sets portFails; NotConfirmed and DefaultNotConfirmed
// answer no to the confirmation; CancelledAfterTheQuery confirms but then cancels;
// DefaultDataDoNotFit confirms and uses the uncompressible document.
INSTANTIATE_TEST_SUITE_P(
    Receiver, WriteThatIsRefused,
    testing::Values(RefusedWrite{"SilentReceiver", Data::User, Silent(),
                                 ReceiverOutcome::NoVersion},
                    RefusedWrite{"PortDoesNotOpen", Data::User, Speaking("1.7"),
                                 ReceiverOutcome::PortFailed, true, false, true},
                    RefusedWrite{"NotConfirmed", Data::User, Speaking("1.7"),
                                 ReceiverOutcome::Cancelled, false},
                    RefusedWrite{"CancelledAfterTheQuery", Data::User, Speaking("1.7"),
                                 ReceiverOutcome::Cancelled, true, true},
                    RefusedWrite{"DefaultNotConfirmed", Data::Default, Speaking("1.6"),
                                 ReceiverOutcome::Cancelled, false},
                    RefusedWrite{"DefaultDataDoNotFit", Data::Default, Speaking("1.5"),
                                 ReceiverOutcome::DefaultDataRefused, true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole write: backup first, write, read-back and compare.
struct WriteSequenceCase {
  const char* name;
  Data write;
  std::vector<sim::Fault> faults;
  bool holdsData;  // the receiver answers a read (else no backup can be taken)
  // Whether the steps read the receiver's current data into a backup file before writing.
  bool backupFirst;
  // Whether the steps read the data back after the write and compare them with what was sent.
  bool verify;
  bool writeWithoutBackup;  // the answer when the backup cannot be taken
  ReceiverOutcome outcome;
  bool stored;      // the receiver stored a new document
  bool backupKept;  // a backup file was written
  bool incomplete;  // the data went out in part
  bool verified;    // the read-back matched
  int copiesKept;   // written-/read-back- files after a difference
};

void PrintTo(const WriteSequenceCase& c, std::ostream* os) {
  *os << c.name;
}

class WriteSequence : public testing::TestWithParam<WriteSequenceCase> {};

// Whatever happens, the document handed to the write stays as it was.
TEST_P(WriteSequence, EndsAsOneOutcomeAndLeavesTheDocument) {
  // Every case talks to a 1.7 receiver; only cases that hold data give it 1.7 user and default
  // images to back up.
  const WriteSequenceCase& c = GetParam();
  sim::ReceiverSetup setup = Speaking("1.7");
  if (c.holdsData) {
    setup.userData = PreparedFor(*LoadedDemo(kVersion17, kDate), kVersion17);
    setup.defaultData = DefaultDataOf(kVersion17);
  }
  setup.faults = c.faults;
  Receiver rx(setup);
  // A folder per case name, so ListBackups counts only the backups this case wrote.
  const std::string folder = ScratchDir(std::string("write-") + c.name);
  WriteSteps steps;
  steps.kind = c.write == Data::User ? ReceiverData::User : ReceiverData::Default;
  steps.folder = folder;
  steps.backupFirst = c.backupFirst;
  steps.verify = c.verify;
  std::string asked;
  // Records the reason the steps gave and returns the case's answer; the last check requires this
  // callback to have been asked exactly when a backup was wanted and none was kept.
  steps.writeWithoutBackup = [&](const std::string& why) {
    asked = why;
    return c.writeWithoutBackup;
  };
  auto d = LoadedDemo(kVersion15, kDate);
  const auto before = std::make_unique<UserData>(*d);

  const WriteRun run = WriteToReceiver(rx.link, *d, steps);

  EXPECT_EQ(run.write.outcome, c.outcome) << run.write.message << run.write.transferMessage;
  ExpectUnchanged(*d, *before);
  const Bytes& stored = c.write == Data::User ? rx.storedUser : rx.storedDefault;
  EXPECT_EQ(!stored.empty(), c.stored);
  EXPECT_EQ(!run.backupPath.empty(), c.backupKept);
  // rfind with position 0 is a starts-with test: the backup must sit directly in the case folder
  // and start with user-data- or default-data-, and it must be the only backup there.
  if (c.backupKept) {
    EXPECT_EQ(run.backupPath.rfind(
                  folder + "/" + (c.write == Data::User ? "user" : "default") + "-data-", 0),
              0u)
        << run.backupPath;
    EXPECT_EQ(ListBackups(folder).size(), 1u);
  }
  EXPECT_EQ(run.Incomplete(), c.incomplete);
  EXPECT_EQ(run.Verified(), c.verified);
  // Counts the written and read-back copies kept, from 0 to 2; only a read-back that differs keeps
  // both.
  EXPECT_EQ(int(!run.writtenCopy.empty()) + int(!run.readBackCopy.empty()), c.copiesKept);
  // The summary is checked against d's counts, which is valid because d stays unchanged and so
  // still holds the counts that were sent.
  if (run.asSent && run.write.ok()) {
    EXPECT_EQ(run.asSent->Variant.ImageVersion, kVersion17);
    EXPECT_EQ(WrittenSummary(*run.asSent).English(), std::to_string(d->TvCount) + " TV and " +
                                                         std::to_string(d->RadioCount) +
                                                         " radio channels, version 1.7");
  }
  // Asked only when a backup was wanted and none could be kept.
  EXPECT_EQ(!asked.empty(), c.backupFirst && !c.backupKept) << asked;
}

// Used by ReadBackDiffers, where the write itself still ends Done but the read-back no longer
// matches, so nothing is verified and both copies are kept.
const sim::Fault kAltered{sim::FaultKind::Alter, 15204, 1};
// The write's third block is never taken; a backup read does not see it.
const sim::Fault kWriteFails{sim::FaultKind::Lower, 3, 99};

// Field order per case: name, kind, faults, holdsData, backupFirst, verify, writeWithoutBackup,
// then outcome, stored, backupKept, incomplete, verified, copiesKept. WriteBreaksOff keeps its
// backup yet stores nothing; the two NoBackup cases differ only in the answer and the kind
// written.
INSTANTIATE_TEST_SUITE_P(Receiver, WriteSequence,
                         testing::Values(WriteSequenceCase{"BackupWriteVerify",
                                                           Data::User,
                                                           {},
                                                           true,
                                                           true,
                                                           true,
                                                           true,
                                                           ReceiverOutcome::Done,
                                                           true,
                                                           true,
                                                           false,
                                                           true,
                                                           0},
                                         WriteSequenceCase{"DefaultBackupWriteVerify",
                                                           Data::Default,
                                                           {},
                                                           true,
                                                           true,
                                                           true,
                                                           true,
                                                           ReceiverOutcome::Done,
                                                           true,
                                                           true,
                                                           false,
                                                           true,
                                                           0},
                                         WriteSequenceCase{"WriteOnly",
                                                           Data::User,
                                                           {},
                                                           true,
                                                           false,
                                                           false,
                                                           true,
                                                           ReceiverOutcome::Done,
                                                           true,
                                                           false,
                                                           false,
                                                           false,
                                                           0},
                                         WriteSequenceCase{"ReadBackDiffers",
                                                           Data::User,
                                                           {kAltered},
                                                           true,
                                                           false,
                                                           true,
                                                           true,
                                                           ReceiverOutcome::Done,
                                                           true,
                                                           false,
                                                           false,
                                                           false,
                                                           2},
                                         WriteSequenceCase{"WriteBreaksOff",
                                                           Data::User,
                                                           {kWriteFails},
                                                           true,
                                                           true,
                                                           false,
                                                           true,
                                                           ReceiverOutcome::TransferFailed,
                                                           false,
                                                           true,
                                                           true,
                                                           false,
                                                           0},
                                         WriteSequenceCase{"NoBackupNoWrite",
                                                           Data::User,
                                                           {},
                                                           false,
                                                           true,
                                                           false,
                                                           false,
                                                           ReceiverOutcome::Cancelled,
                                                           false,
                                                           false,
                                                           false,
                                                           false,
                                                           0},
                                         WriteSequenceCase{"NoBackupWriteAnyway",
                                                           Data::Default,
                                                           {},
                                                           false,
                                                           true,
                                                           false,
                                                           true,
                                                           ReceiverOutcome::Done,
                                                           true,
                                                           false,
                                                           false,
                                                           false,
                                                           0}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty list reads as verified. Message(1) shows only the first difference and then counts the
// others, here (2 more), while Message() lists every difference, one per line.
TEST(WriteVerification, SaysVerifiedOrListsTheFirstDifferences) {
  EXPECT_EQ(WriteVerification{}.Message(), "Verified: the receiver holds the list as written.");
  WriteVerification v;
  for (const char* text : {"renamed satellite 2 \"HOTBIRD\" -> \"HOTBIRD13\"", "a", "b"})
    v.differences.push_back({DiffKind::Changed, TestText(text)});
  EXPECT_FALSE(v.Same());
  EXPECT_EQ(v.Message(1),
            "The receiver's data differ from what was written:\n"
            "renamed satellite 2 \"HOTBIRD\" -> \"HOTBIRD13\"\n(2 more)");
  EXPECT_EQ(v.Message(),
            "The receiver's data differ from what was written:\n"
            "renamed satellite 2 \"HOTBIRD\" -> \"HOTBIRD13\"\na\nb");
  auto d = LoadedDemo(kVersion15, kDate);
  // A document compared with itself has no differences.
  EXPECT_TRUE(VerifyWrittenData(*d, *d).Same());
}

}  // namespace
}  // namespace vantor::test
