#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/composed_text.h"
#include "link/link_host.h"
#include "link/link_state.h"

namespace vantor {

// Time-outs of the transfers' waits, in tenths of a second.
inline constexpr int kWriteAnswerTimeout = 30;
inline constexpr int kReadStartTimeout = 50;
inline constexpr int kReadBlockTimeout = 8;
inline constexpr int kVersionTimeout = 20;
// Unanswered information requests in a row after which the version query
// gives up (5 waits of 2 s).
inline constexpr int kVersionRequestLimit = 5;
// Packets one version query takes at most before it gives up.
inline constexpr int kVersionPacketLimit = 256;
// Damaged or unexpected answers in a row after which a read or a write gives
// up as after a time-out: a receiver that only sends noise must not hold the
// editor for ever.
inline constexpr int kFailuresInARowLimit = 50;

inline constexpr int kWriteBlockSize = 4100;
inline constexpr int kStreamChunk = 4096;
inline constexpr int kReadStreamBufferSize = 204288;
inline constexpr int kVersionPacketBufferSize = 6144;

// What a transfer tells the user when it ends.
inline constexpr CorePattern kTimeOutText{
    "TransferTexts", QT_TRANSLATE_NOOP("TransferTexts", "Commnunication time out!")};
inline constexpr CorePattern kWriteOkText{"TransferTexts",
                                          QT_TRANSLATE_NOOP("TransferTexts", "Data write OK")};
inline constexpr CorePattern kNoStreamText{
    "TransferTexts",
    QT_TRANSLATE_NOOP("TransferTexts",
                      "Data from receiver unusable: the receiver announced no data.")};
inline constexpr CorePattern kStreamTooLongText{
    "TransferTexts", QT_TRANSLATE_NOOP("TransferTexts",
                                       "Data from receiver unusable: the receiver announced %1 "
                                       "bytes, at most %2 fit.")};
inline constexpr CorePattern kStreamIncompleteText{
    "TransferTexts",
    QT_TRANSLATE_NOOP("TransferTexts", "Data from receiver incomplete: %1 of %2 bytes received.")};
inline constexpr CorePattern kStreamOverrunText{
    "TransferTexts",
    QT_TRANSLATE_NOOP("TransferTexts", "Data from receiver unusable: more than %1 bytes sent.")};
inline constexpr const char* kTimeOutMessage = kTimeOutText.text;
inline constexpr const char* kWriteOkMessage = kWriteOkText.text;

// Every pattern above.
const std::vector<CorePattern>& TransferTextPatterns();

// How a transfer ended. Cancelled: LinkState::StopRequested ended it and the
// receiver was told to stop.
enum class TransferResult { Completed, TimedOut, Stopped, Unusable, Cancelled };

// How a transfer ended and what the user is to be told of it ("Data write
// OK", the time-out, why received data cannot be used); the caller shows
// the text, after the transfer and its dialog are done.
struct [[nodiscard]] TransferEnd {
  TransferResult result = TransferResult::Cancelled;
  std::string message;  // empty when there is nothing to tell

  friend bool operator==(const TransferEnd& end, TransferResult result) {
    return end.result == result;
  }
};

// The dialog caption of a transfer type.
std::string TransferCaption(TransferKind transferType);
// The PID that names a transfer type's data.
uint16_t TransferPid(TransferKind transferType);

void SetTransferBuffer(TransferState& transfer, uint8_t* buffer, int32_t size);
// Sets the line speed; the link keeps it for the next opening of the port.
void SetLinkSpeed(LinkState& link, LinkHost& host, int32_t baud);

// Sends TransferSize bytes of TransferBuffer as user data (WriteUser) or
// default data (WriteDefault).
TransferEnd WriteTransfer(LinkState& link, TransferState& transfer, LinkHost& host,
                          TransferKind transferType);
// Reads user or default data into TransferBuffer (at most TransferSize
// bytes); sets DataFromReceiver only when the whole stream arrived.
TransferEnd ReadTransfer(LinkState& link, TransferState& transfer, LinkHost& host,
                         TransferKind transferType);
// Reads the receiver's information block into the first TransferSize (at
// most 96) bytes of TransferBuffer.
TransferEnd VersionTransfer(LinkState& link, TransferState& transfer, LinkHost& host);

// Runs the transfer that TransferType names (what the hidden START button
// of the transfer dialog does).
TransferEnd RunTransfer(LinkState& link, TransferState& transfer, LinkHost& host);

}  // namespace vantor
