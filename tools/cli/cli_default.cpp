// Verbs on LZHUF streams and default-data images: lzhuf-encode,
// lzhuf-decode, pack-default, unpack-default.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli_common.h"
#include "image/count_texts.h"
#include "image/default_data.h"
#include "image/document.h"
#include "image/image_version.h"
#include "lzhuf/lzhuf.h"

namespace vantor::cli {

// The output is a 4-byte length field followed by the LZHUF code. Without --exact,
// LzhufEncodeSmallest is used instead of the exact encoder.
int RunLzhufEncode(Args args) {
  // --exact: the longest match at each step, bit for bit the code of the
  // published LZHUF encoder.
  const bool exact = TakeFlag(args, "--exact");
  if (args.size() != 2) return UsageError("lzhuf-encode takes IN and OUT");
  const FileResult read = ReadFile(args[0]);
  if (!read.ok) return Failure(read.error);
  const std::vector<uint8_t>& source = read.bytes;
  // The stream's length field has 32 bits.
  if (source.size() > 0xFFFFFFFFu)
    return Failure(args[0] + " is too long for an LZHUF stream (at most 4 GiB)");

  // The buffer is sized for the largest code the input can need, and it is cut down to the real
  // code size once encoding has finished.
  std::vector<uint8_t> stream(kLzhufHeaderSize + LzhufCodeCapacity(source.size()));
  auto codec = std::make_unique<LzhufCodec>();
  // The encoder writes just after the header; the header is filled in afterwards.
  const auto code = std::span(stream).subspan(kLzhufHeaderSize);
  const LzhufResult r =
      exact ? LzhufEncode(*codec, source, code) : LzhufEncodeSmallest(*codec, source, code);
  // A failed result here is reported as a code that does not fit.
  if (!r.ok()) return Failure("LZHUF code of " + args[0] + " does not fit into memory");
  // The length is stored little-endian: a source of 0x00012345 bytes gives the header bytes 45 23
  // 01 00.
  for (size_t i = 0; i < kLzhufHeaderSize; ++i) stream[i] = uint8_t(source.size() >> (8 * i));
  stream.resize(kLzhufHeaderSize + r.size);
  if (int rc = WriteOut(args[1], stream.data(), stream.size()); rc != kExitOk) return rc;
  std::cout << "encoded " << source.size() << " bytes into " << stream.size() << " bytes\n";
  return kExitOk;
}

// Reverses lzhuf-encode: it reads the little-endian length from the header and decodes exactly
// that many bytes.
int RunLzhufDecode(Args args) {
  if (args.size() != 2) return UsageError("lzhuf-decode takes IN and OUT");
  const FileResult read = ReadFile(args[0]);
  if (!read.ok) return Failure(read.error);
  const std::vector<uint8_t>& stream = read.bytes;
  if (stream.size() < kLzhufHeaderSize)
    return Failure(args[0] + " is not an LZHUF stream: shorter than its 4-byte length");
  // The header is assembled little-endian, the same way lzhuf-encode writes it.
  const uint64_t length = uint64_t(stream[0]) | uint64_t(stream[1]) << 8 |
                          uint64_t(stream[2]) << 16 | uint64_t(stream[3]) << 24;
  // Refused before allocating: no code of this size can produce that much.
  if (length > LzhufLargestDecodedSize(stream.size() - kLzhufHeaderSize))
    return Failure("LZHUF stream " + args[0] + " is truncated: its code cannot produce " +
                   std::to_string(length) + " bytes");

  // The length is already bounded by what the code can produce, so this allocation cannot be made
  // larger than that.
  std::vector<uint8_t> decoded(length);
  auto codec = std::make_unique<LzhufCodec>();
  // The whole stream, header included, is passed in. On failure r.size is the number of bytes
  // decoded before the code ran out.
  const LzhufResult r = LzhufDecode(*codec, stream, decoded);
  if (!r.ok())
    return Failure("LZHUF stream " + args[0] + " is truncated: the code ends after " +
                   std::to_string(r.size) + " of " + std::to_string(length) + " bytes");
  if (int rc = WriteOut(args[1], decoded.data(), decoded.size()); rc != kExitOk) return rc;
  std::cout << "decoded " << decoded.size() << " bytes\n";
  return kExitOk;
}

// IN is opened as the editor opens it, and that document is packed into a buffer of exactly
// kDefaultDataSize bytes.
int RunPackDefault(Args args) {
  int exitCode = kExitOk;
  auto date = EditDateOption(args, exitCode);
  if (!date) return exitCode;
  if (args.size() != 2) return UsageError("pack-default takes IN.bin and OUT");

  const auto session = OpenDocument(args[0], *date);
  if (!session) return kExitFailure;
  // A separate copy of the session's data is handed to the packer.
  auto d = std::make_unique<UserData>(session->Data());
  std::vector<uint8_t> image(kDefaultDataSize);
  const DefaultDataResult r =
      BuildDefaultDataImage(*d, DefaultDataImage(image.data(), kDefaultDataSize));
  // If packing is refused, its message is printed and nothing is written.
  if (!r.ok()) return Failure(r.message);
  if (int rc = WriteOut(args[1], image.data(), image.size()); rc != kExitOk) return rc;
  // The channel count adds TV and radio together, and the code bytes are reported against
  // kDefaultDataCodeLimit.
  std::cout << "packed " << args[1] << " (version " << VersionName(d->Variant.ImageVersion) << ", "
            << d->TvCount + d->RadioCount << " channels, " << r.codeSize << " of "
            << kDefaultDataCodeLimit << " code bytes)\n"
            << DefaultDataRoomText(d->TvCount + d->RadioCount, r.codeSize).English() << "\n";
  return kExitOk;
}

// IN must be exactly kDefaultDataSize bytes. Its unpacked user-data image is written out only if
// it loads.
int RunUnpackDefault(Args args) {
  if (args.size() != 2) return UsageError("unpack-default takes IN and OUT.bin");
  const FileResult read = ReadFile(args[0]);
  if (!read.ok) return Failure(read.error);
  const std::vector<uint8_t>& bytes = read.bytes;
  if (bytes.size() != kDefaultDataSize)
    return Failure(args[0] + " is not default data: " + std::to_string(bytes.size()) +
                   " bytes, not " + std::to_string(kDefaultDataSize));

  ImageBuffer fileImage;
  const DefaultDataResult r =
      UnpackDefaultDataImage(ConstDefaultDataImage(bytes.data(), kDefaultDataSize), fileImage);
  if (!r.ok()) return Failure(r.message);
  // Only what the editor would load is written: its own version and checksums.
  auto d = std::make_unique<UserData>();
  // Loading with today's stamp checks the unpacked image. A failure prints its message and leaves
  // OUT unwritten.
  const LoadResult loaded = LoadFileImage(*d, fileImage, EditDateToday());
  if (loaded != LoadResult::Ok) return Failure(LoadResultMessage(loaded));
  const uint8_t version = d->Variant.ImageVersion;
  // Only FileImageLengthOf(version) bytes of the buffer are written, which is the file length for
  // the version that just loaded.
  if (int rc = WriteOut(args[1], fileImage.data(), FileImageLengthOf(version)); rc != kExitOk)
    return rc;
  std::cout << "unpacked " << args[1] << " (version " << VersionName(version) << ", "
            << FileImageLengthOf(version) << " bytes)\n";
  return kExitOk;
}

}  // namespace vantor::cli
