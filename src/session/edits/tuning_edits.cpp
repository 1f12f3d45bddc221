/*
 * Stores the values from the antenna, satellite-name and transponder dialogs into the working
 * image, and adds transponders in the lowest free record of the transponder table. AddTransponder
 * looks up the antenna's satellite and hands over to AddSatelliteTransponder, which channel
 * copying also calls directly.
 */
#include "session/edits/tuning_edits.h"

#include "image/image_fields.h"
#include "image/image_layout.h"
#include "session/edits/refusal_texts.h"
#include "session/edits/step_names.h"

namespace vantor {

bool StoreAntenna(UserData& d, int a, const AntennaValues& v) {
  ImageBuffer& img = d.WorkingImage;
  // Each list field is written only when an item is chosen (an index of 0 or above). The two LNB
  // frequencies are always written, 0 included.
  if (v.type >= 0) SetAntennaIsDiseqc12(img, a, v.type == 1);
  if (v.lnb >= 0) SetAntennaLnbUniversal(img, a, v.lnb == 1);
  if (v.tone >= 0) SetAntennaTone(img, a, v.tone);
  if (v.port >= 0) SetAntennaDiseqcPort(img, a, v.port);
  if (v.satellite >= 0) SetAntennaSatellite(img, a, uint8_t(v.satellite));
  SetAntennaLnbFrequency1(img, a, v.frequency1);
  SetAntennaLnbFrequency2(img, a, v.frequency2);
  return true;
}

bool RenameSatellite(UserData& d, int s, std::string_view name) {
  if (s < 0 || s >= layout::kSatelliteCount) return false;
  SetSatelliteName(d.WorkingImage, s, name);
  return true;
}

bool StoreTransponder(UserData& d, int t, const TransponderValues& v) {
  // Only frequency, symbol rate and polarity change; the record keeps its satellite.
  SetTransponderFrequency(d.WorkingImage, t, v.frequency);
  SetTransponderSymbolRate(d.WorkingImage, t, v.symbolRate);
  SetTransponderHorizontal(d.WorkingImage, t, v.horizontal);
  return true;
}

int FreeTransponder(const ImageBuffer& img) {
  for (int t = 0; t < layout::kTransponderCount; ++t)
    if (TransponderSatellite(img, t) == layout::kNoSatellite) return t;
  return -1;
}

EditOutcome AddTransponder(UserData& d, int antenna, const TransponderValues& v) {
  return AddSatelliteTransponder(d, AntennaSatellite(d.WorkingImage, antenna), v);
}

EditOutcome AddSatelliteTransponder(UserData& d, int satellite, const TransponderValues& v) {
  ImageBuffer& img = d.WorkingImage;
  // The lowest free record is taken, so after deletes a new transponder fills the first gap.
  const int t = FreeTransponder(img);
  if (t < 0) return EditOutcome::Refuse(CoreText(kTransponderDataFull));
  // A new record starts with its first word whole: the satellite and the
  // polarity, every other bit clear.
  SetTransponderWord0(img, t, uint16_t((satellite & 0x3F) | (v.horizontal ? 0x1000 : 0)));
  SetTransponderFrequency(img, t, v.frequency);
  SetTransponderSymbolRate(img, t, v.symbolRate);
  EditOutcome added = EditOutcome::Done(kAddTransponderStep);
  // `index` tells the caller which record was used; channel copying points the copied channel at
  // it.
  added.index = t;
  return added;
}

}  // namespace vantor
