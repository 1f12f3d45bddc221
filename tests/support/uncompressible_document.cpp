/*
 * Builds a full 4000-channel kVersion15 document, then overwrites every channel's name, program
 * number and video, audio and PCR PIDs with values from a fixed-seed generator, so each call gives
 * the same bytes.
 */
#include "uncompressible_document.h"

#include <random>
#include <string>

#include "demo_document.h"
#include "image/image_fields.h"
#include "image/image_version.h"

namespace vantor::test {

std::unique_ptr<UserData> UncompressibleDocument() {
  auto d = std::make_unique<UserData>();
  demo::BuildFullDocument(*d, kVersion15, 4000);
  std::mt19937 rng(11);
  for (int c = 0; c < 4000; ++c) {
    std::string name;
    // Each name is 13 characters drawn from the 90 codes starting at '!', and seed 11 keeps them
    // repeatable.
    for (int k = 0; k < 13; ++k) name += char('!' + rng() % 90);
    SetChannelName(d->WorkingImage, c, name);
    SetChannelProgramNumber(d->WorkingImage, c, uint16_t(rng()));
    for (ChannelPid pid : {ChannelPid::Video, ChannelPid::Audio, ChannelPid::Pcr})
      SetChannelPidValue(d->WorkingImage, c, pid, uint16_t(rng()));
  }
  return d;
}

}  // namespace vantor::test
