#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/composed_text.h"
#include "image/core_text.h"
#include "image/user_data.h"

namespace vantor {

// One <transponder> element of a satellites.xml, its attributes as written
// (nullopt when missing) and the line it starts on.
struct XmlTransponder {
  int line = 0;
  std::optional<std::string> frequency;     // kHz
  std::optional<std::string> symbolRate;    // symbols per second
  std::optional<std::string> polarization;  // 0 H, 1 V, 2 circular left, 3 circular right
};

// One <sat> element: its name (entities decoded) and its transponders in
// file order.
struct XmlSatellite {
  std::string name;
  std::vector<XmlTransponder> transponders;
};

struct SatellitesXmlResult {
  bool ok = false;
  CoreText error;  // "line 4, column 7: mismatched tag"
  std::vector<XmlSatellite> satellites;

  // The <sat> named exactly `name`, or null.
  const XmlSatellite* Find(std::string_view name) const;
};

// Why a satellites.xml cannot be read; %3 is the XML library's own words.
inline constexpr CorePattern kXmlNoMemoryText{"ReaderTexts",
                                              QT_TRANSLATE_NOOP("ReaderTexts", "out of memory")};
inline constexpr CorePattern kXmlFaultText{
    "ReaderTexts", QT_TRANSLATE_NOOP("ReaderTexts", "line %1, column %2: %3")};

// Reads a satellites.xml with expat; malformed XML is refused with the line
// and column of the fault.
SatellitesXmlResult ReadSatellitesXml(std::string_view text);

// The satellite index (0..62) whose name equals `name` regardless of ASCII
// case and surrounding spaces; -1 when none has it, -2 when two have it.
int FindSatellite(const ImageBuffer& img, std::string_view name);

// What importing a <sat>'s transponders did: the lines to show (added,
// updated, differing, skipped, not added) and how many records changed.
struct TransponderImportResult {
  int added = 0;
  int updated = 0;
  std::vector<CoreText> lines;

  bool Changed() const { return added + updated > 0; }
};

// Adds the transponders of `sat` to satellite `satellite` in file order:
// each converted to MHz and kS/s (rounded to the nearest, halves up) is
// there already when a transponder of the satellite (also one just added)
// has its polarity (circular left as H, right as V) and a frequency within
// 2 MHz; the first such record in table order then decides, and a
// different symbol rate is listed and changed only with `updateSymbolRate`.
// Otherwise it is added in the first free record, as the transponder
// dialog adds one. Elements with a missing or malformed attribute, a
// polarization outside 0-3 or a value above 65535 are listed and skipped;
// when the table is full the rest is listed as not added. A named edit: it
// returns true through Changed() when it changed something.
TransponderImportResult ImportTransponders(UserData& d, int satellite, const XmlSatellite& sat,
                                           bool updateSymbolRate);

}  // namespace vantor
