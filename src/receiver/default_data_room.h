#pragma once

#include "image/core_text.h"
#include "image/default_data.h"
#include "image/user_data.h"

namespace vantor {

// How the default data of a document fill the receiver's 64 KiB, packed as
// a write packs them (in the document's own layout version), before
// anything is sent: a list that does not fit is refused while the receiver
// is still untouched.
struct DefaultDataRoom {
  // TooLarge (its message says by how much and how many channels to
  // delete) or another refusal of the packing; Ok with the code's size.
  DefaultDataResult packed;
  int channels = 0;

  bool Fits() const { return packed.ok(); }
  // "3,102 channels in 61.3 of 64 KiB"; empty when they do not fit.
  CoreText Text() const;
};

// Packs a copy of `d`; `d` stays as it is.
DefaultDataRoom MeasureDefaultDataRoom(const UserData& d);

}  // namespace vantor
