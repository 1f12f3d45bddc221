#pragma once

#include <cstdint>

#include "image/user_data.h"

namespace vantor::demo {

// The day the demo documents are stamped with, so that the images are
// reproducible.
uint16_t DemoEditDate();

// Fills `d` with the demo document in the given layout version (14..17):
// the working image, its order lists and variant, and the file image that a
// save would write (FileImage, FileImageLength).
void BuildDemoDocument(UserData& d, uint8_t imageVersion);

// Fills `d` with a full document of `channels` channels (TV and radio
// together, at most 4000) spread over many transponders of several
// satellites, saved into FileImage like BuildDemoDocument.
void BuildFullDocument(UserData& d, uint8_t imageVersion, int channels);

// Fills `d` with a full list as a well-used receiver holds it: a hundred
// transponders on each of the six satellites, about seven channels on each
// with the service numbers and PIDs broadcasters give them, names of mixed
// length ("Das Erste HD"), a fifth radio, some scrambled, locked or in
// favourites; `channels` channels at most, from a fixed seed. It codes far
// less well than BuildFullDocument's list.
void BuildVariedDocument(UserData& d, uint8_t imageVersion, int channels);

}  // namespace vantor::demo
