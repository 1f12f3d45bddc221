#include "receiver/receiver_commands.h"

#include <memory>
#include <utility>

#include "image/default_data.h"
#include "image/document.h"
#include "image/image_version.h"
#include "receiver/receiver_messages.h"

namespace vantor {

namespace {

using enum ReceiverOutcome;

ReceiverResult Ended(ReceiverOutcome outcome, std::string message = {}) {
  ReceiverResult r;
  r.outcome = outcome;
  r.message = std::move(message);
  return r;
}

bool CancelRequested(const ReceiverLink& link) {
  return link.cancelRequested && link.cancelRequested();
}

// Opens the port for one transfer and runs it, through the caller's runner
// when there is one. `began` tells whether the transfer started.
ReceiverResult Transfer(ReceiverLink& link, TransferKind kind, uint8_t* buffer, int32_t size,
                        bool* began = nullptr) {
  if (CancelRequested(link)) return Ended(Cancelled);
  PortResult opened = BeginTransfer(link.session, link.port, link.host, kind, buffer, size);
  if (!opened.ok) return Ended(PortFailed, std::move(opened.error));
  if (began) *began = true;
  TransferEnd end = link.runTransfer
                        ? link.runTransfer(kind)
                        : RunTransfer(link.session.Link, link.session.Transfer, link.host);
  ReceiverOutcome outcome = Done;
  if (end.result == TransferResult::Cancelled || CancelRequested(link))
    outcome = Cancelled;
  else if (end.result != TransferResult::Completed)
    outcome = TransferFailed;
  ReceiverResult r = Ended(outcome);
  r.transferMessage = std::move(end.message);
  return r;
}

// A read's end: what arrived, unless the receiver delivered nothing.
ReceiverResult ReadInto(ReceiverLink& link, TransferKind kind, uint8_t* buffer, int32_t size) {
  ReceiverResult read = Transfer(link, kind, buffer, size);
  if (read.ok() && !link.session.Transfer.DataFromReceiver) read.outcome = TransferFailed;
  return read;
}

// Loads a received file image into `d` under `variant` (which may hold a
// stashed version); on failure `d` stays exactly as it was.
ReceiverResult Load(ReceiverLink& link, UserData& d, const ImageBuffer& fileImage,
                    const ImageVariant& variant, ReceiverResult read) {
  const ImageVariant before = d.Variant;
  d.Variant = variant;
  const LoadResult loaded = LoadFileImage(d, fileImage, link.editDate);
  if (loaded == LoadResult::Ok) return read;
  d.Variant = before;
  read.outcome = NotLoaded;
  read.message = LoadResultMessage(loaded);
  return read;
}

// The end of a write whose data went out, whether or not it completed: the document
// becomes what was sent, loaded again from the prepared file image.
void ReloadAsSent(ReceiverLink& link, UserData& d, UserData& prepared) {
  const ImageBuffer sent = prepared.FileImage;
  LoadFileImage(prepared, sent, link.editDate);
  d = std::move(prepared);
}

bool ConfirmWrite(const ReceiverLink& link, const UserData& prepared) {
  return !link.confirmWrite || link.confirmWrite(prepared);
}

}  // namespace

ReceiverResult QueryReceiverVersion(ReceiverLink& link, ImageVariant& variant) {
  LinkSession& session = link.session;
  ReceiverResult query = Transfer(link, TransferKind::ReadVersion, session.VersionInfo.data(),
                                  int32_t(session.VersionInfo.size()));
  if (query.outcome == TransferFailed) {
    query.outcome = NoVersion;
    query.message = kNoVersionText.text;
  }
  if (query.ok()) DetectReceiverVersion(variant, session.VersionInfo.data());
  return query;
}

ReceiverResult ReadUserData(ReceiverLink& link, UserData& d) {
  ImageBuffer scratch(0x00);
  ReceiverResult read =
      ReadInto(link, TransferKind::ReadUser, scratch.data(), int32_t(scratch.size()));
  if (!read.ok()) return read;
  read.received.assign(scratch.data(), scratch.data() + link.session.Transfer.ReceivedSize);
  return Load(link, d, scratch, d.Variant, std::move(read));
}

ReceiverResult WriteUserData(ReceiverLink& link, UserData& d) {
  // The command works on a copy so that a cancelled or refused write leaves
  // the document exactly as it was.
  auto prepared = std::make_unique<UserData>(d);
  ReceiverResult write = QueryReceiverVersion(link, prepared->Variant);
  if (!write.ok()) return write;
  if (PrepareFileImage(*prepared) != ConvertResult::Ok)
    return Ended(NotPrepared, kUnknownLayoutText.text);
  if (!ConfirmWrite(link, *prepared)) return Ended(Cancelled);
  bool began = false;
  write = Transfer(link, TransferKind::WriteUser, prepared->FileImage.data(),
                   int32_t(prepared->FileImageLength), &began);
  write.sent = began;
  if (write.sent) ReloadAsSent(link, d, *prepared);
  return write;
}

ReceiverResult ReadDefaultData(ReceiverLink& link, UserData& d) {
  // The queried version is held across the load on a copy of the variant:
  // a read that fails leaves the document's version as it was.
  ImageVariant variant = d.Variant;
  ReceiverResult read = QueryReceiverVersion(link, variant);
  if (!read.ok()) return read;
  StashImageVersion(variant);
  std::vector<uint8_t>& buffer = link.session.DefaultDataBuffer;
  read = ReadInto(link, TransferKind::ReadDefault, buffer.data(), int32_t(buffer.size()));
  if (!read.ok()) return read;
  read.received = buffer;

  ImageBuffer fileImage(0x00);
  const DefaultDataResult unpacked =
      UnpackDefaultDataImage(ConstDefaultDataImage(buffer.data(), kDefaultDataSize), fileImage);
  if (!unpacked.ok()) {
    read.outcome = DefaultDataRefused;
    read.message = unpacked.message;
    return read;
  }
  return Load(link, d, fileImage, variant, std::move(read));
}

ReceiverResult WriteDefaultData(ReceiverLink& link, UserData& d) {
  auto prepared = std::make_unique<UserData>(d);
  ReceiverResult write = QueryReceiverVersion(link, prepared->Variant);
  if (!write.ok()) return write;
  std::vector<uint8_t>& buffer = link.session.DefaultDataBuffer;
  const DefaultDataResult built =
      BuildDefaultDataImage(*prepared, DefaultDataImage(buffer.data(), kDefaultDataSize));
  if (!built.ok()) return Ended(DefaultDataRefused, built.message);
  if (!ConfirmWrite(link, *prepared)) return Ended(Cancelled);
  bool began = false;
  write = Transfer(link, TransferKind::WriteDefault, buffer.data(), int32_t(buffer.size()), &began);
  write.sent = began;
  if (write.sent) ReloadAsSent(link, d, *prepared);
  return write;
}

ReceiverResult ReadBackWritten(ReceiverLink& link, bool user, UserData& back) {
  if (CancelRequested(link)) return Ended(Cancelled);
  link.host.Pause(kReadBackPauseMs);
  return user ? ReadUserData(link, back) : ReadDefaultData(link, back);
}

}  // namespace vantor
