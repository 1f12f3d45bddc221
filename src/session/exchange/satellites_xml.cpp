/*
 * Reads satellites.xml text with expat into a list of satellites and their transponders, then
 * imports one satellite's transponders into an image. StartElement and EndElement share a
 * ParseState that points at the result being filled. A transponder is recorded only inside an open
 * <sat>, with its attributes kept as raw strings and its start line. ImportTransponders then
 * checks each one, converts kHz and symbols per second to MHz and kS/s, and either matches an
 * existing record, optionally updating its symbol rate, or adds a new one, collecting a text line
 * for each outcome.
 */
#include "session/exchange/satellites_xml.h"

#include <expat.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>

#include "image/channel_matching.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "session/edits/tuning_edits.h"
#include "session/exchange/tool_texts.h"

namespace vantor {

namespace {

// `parser` gives the current line; `inSat` is set at <sat> and cleared at </sat>, so transponders
// outside a sat are ignored.
struct ParseState {
  XML_Parser parser;
  SatellitesXmlResult* result;
  bool inSat = false;
};

std::optional<std::string> Attribute(const XML_Char** attributes, const char* name) {
  // expat passes a null-terminated array of name, value pairs, and the first attribute with the
  // wanted name wins.
  for (size_t i = 0; attributes[i]; i += 2)
    if (std::strcmp(attributes[i], name) == 0) return std::string(attributes[i + 1]);
  return std::nullopt;
}

void XMLCALL StartElement(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto* state = static_cast<ParseState*>(data);
  if (std::strcmp(name, "sat") == 0) {
    // A sat without a name attribute gets an empty name.
    state->result->satellites.push_back({Attribute(attributes, "name").value_or(""), {}});
    state->inSat = true;
  } else if (std::strcmp(name, "transponder") == 0 && state->inSat) {
    // back() exists because inSat is set only after a sat was pushed.
    state->result->satellites.back().transponders.push_back(
        {int(XML_GetCurrentLineNumber(state->parser)), Attribute(attributes, "frequency"),
         Attribute(attributes, "symbol_rate"), Attribute(attributes, "polarization")});
  }
}

void XMLCALL EndElement(void* data, const XML_Char* name) {
  auto* state = static_cast<ParseState*>(data);
  if (std::strcmp(name, "sat") == 0) state->inSat = false;
}

// A decimal number without sign, or nullopt.
std::optional<uint64_t> Number(const std::string& text) {
  uint64_t value = 0;
  // from_chars takes no sign and no spaces, so the whole text must be digits; overflow and empty
  // text also give nullopt.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Thousandths to units, rounded to the nearest, halves up.
uint64_t Thousandths(uint64_t value) {
  // 11953500 kHz gives 11954 MHz, while 11953499 gives 11953.
  return value / 1000 + (value % 1000 >= 500 ? 1 : 0);
}

// A transponder as its lines name it, "11954 H 27500", and after the name
// of its satellite.
constexpr CorePattern kTuning{"CoreTexts", "%1 %2 %3"};
constexpr CorePattern kOnSatellite{"CoreTexts", "%1 %2"};

TextValue Describe(int mhz, bool horizontal, int ksps) {
  return TextValue::Text(CoreText(
      kTuning,
      {TextValue::Number(mhz), TextValue::Plain(horizontal ? "H" : "V"), TextValue::Number(ksps)}));
}

}  // namespace

const XmlSatellite* SatellitesXmlResult::Find(std::string_view name) const {
  for (const XmlSatellite& s : satellites)
    if (s.name == name) return &s;
  return nullptr;
}

SatellitesXmlResult ReadSatellitesXml(std::string_view text) {
  SatellitesXmlResult result;
  // The parser is freed on every return path.
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                      XML_ParserFree);
  if (!parser) {
    result.error = CoreText(kXmlNoMemoryText);
    return result;
  }
  ParseState state{parser.get(), &result};
  XML_SetUserData(parser.get(), &state);
  XML_SetElementHandler(parser.get(), StartElement, EndElement);
  // Fed in pieces, as expat takes at most INT_MAX bytes a call.
  constexpr size_t kPiece = 1 << 20;
  bool ok = true;
  do {
    // The last piece is marked final, and empty text still makes one final call; 3 MiB of text
    // goes in three calls.
    const size_t n = std::min(text.size(), kPiece);
    ok = XML_Parse(parser.get(), text.data(), int(n), n == text.size()) != XML_STATUS_ERROR;
    text.remove_prefix(n);
  } while (ok && !text.empty());
  if (!ok) {
    // Partial results are dropped on a fault; expat's column is zero-based, so one is added.
    result.satellites.clear();
    result.error = CoreText(
        kXmlFaultText, {TextValue::Number(int64_t(XML_GetCurrentLineNumber(parser.get()))),
                        TextValue::Number(int64_t(XML_GetCurrentColumnNumber(parser.get())) + 1),
                        TextValue::Plain(XML_ErrorString(XML_GetErrorCode(parser.get())))});
    return result;
  }
  result.ok = true;
  return result;
}

int FindSatellite(const ImageBuffer& img, std::string_view name) {
  const std::string key = SatelliteMatchKey(name);
  int found = -1;
  for (int s = 0; s < layout::kSatelliteCount; ++s) {
    // Both names are reduced to the same match key, and a second hit ends the search with -2.
    if (SatelliteMatchKey(SatelliteName(img, s)) != key) continue;
    if (found >= 0) return -2;
    found = s;
  }
  return found;
}

TransponderImportResult ImportTransponders(UserData& d, int satellite, const XmlSatellite& sat,
                                           bool updateSymbolRate) {
  TransponderImportResult r;
  ImageBuffer& img = d.WorkingImage;
  bool full = false;
  for (const XmlTransponder& x : sat.transponders) {
    const TextValue line = TextValue::Number(x.line);
    const auto invalid = [](const char* attribute, const std::string& value) {
      return CoreText(kInvalidText, {TextValue::Plain(attribute), TextValue::Plain(value)});
    };
    CoreText problem;
    std::optional<uint64_t> khz, sps, pol;
    // Only the first missing attribute is named, checked in the order frequency, symbol_rate,
    // polarization.
    if (!x.frequency || !x.symbolRate || !x.polarization)
      problem = CoreText(kMissingText, {TextValue::Plain(!x.frequency    ? "frequency"
                                                         : !x.symbolRate ? "symbol_rate"
                                                                         : "polarization")});
    else if (!(khz = Number(*x.frequency)))
      problem = invalid("frequency", *x.frequency);
    else if (!(sps = Number(*x.symbolRate)))
      problem = invalid("symbol_rate", *x.symbolRate);
    else if (!(pol = Number(*x.polarization)) || *pol > 3)
      problem = invalid("polarization", *x.polarization);
    else if (Thousandths(*khz) > 0xFFFF)
      problem = CoreText(kFrequencyAboveText, {TextValue::Number(int64_t(Thousandths(*khz)))});
    else if (Thousandths(*sps) > 0xFFFF)
      problem = CoreText(kSymbolRateAboveText, {TextValue::Number(int64_t(Thousandths(*sps)))});
    if (!problem.empty()) {
      r.lines.push_back(CoreText(kSkippedText, {line, TextValue::Text(std::move(problem))}));
      continue;
    }
    const int mhz = int(Thousandths(*khz));
    const int ksps = int(Thousandths(*sps));
    // Polarizations 0 and 2 count as horizontal, 1 and 3 as vertical.
    const bool horizontal = *pol == 0 || *pol == 2;

    int there = -1;
    // The loop stops at the first record with the same satellite and polarity whose frequency is
    // within kFrequencyTolerance; records added earlier in this import take part.
    for (int t = 0; t < layout::kTransponderCount && there < 0; ++t)
      if (TransponderSatellite(img, t) == satellite &&
          TransponderHorizontal(img, t) == horizontal &&
          std::abs(int(TransponderFrequency(img, t)) - mhz) <= kFrequencyTolerance)
        there = t;
    if (there >= 0) {
      const int was = TransponderSymbolRate(img, there);
      // A match with the same symbol rate gives no line.
      if (was == ksps) continue;
      std::vector<TextValue> change = {TextValue::Number(there),
                                       Describe(TransponderFrequency(img, there), horizontal, was),
                                       TextValue::Number(was), TextValue::Number(ksps)};
      // Without updateSymbolRate the difference is only listed.
      if (updateSymbolRate) {
        SetTransponderSymbolRate(img, there, uint16_t(ksps));
        ++r.updated;
      }
      r.lines.push_back(
          CoreText(updateSymbolRate ? kUpdatedText : kDiffersText, std::move(change)));
      continue;
    }
    const TransponderValues v{uint16_t(mhz), uint16_t(ksps), horizontal};
    // After one failed add, no further adds are tried; later transponders are still matched
    // against existing records, and the unmatched ones are listed as not added.
    const int added = full ? -1 : AddSatelliteTransponder(d, satellite, v).index;
    if (added < 0) {
      full = true;
      r.lines.push_back(CoreText(kNotAddedText, {line, Describe(mhz, horizontal, ksps)}));
      continue;
    }
    ++r.added;
    // The added line shows the record index, then the satellite name with the tuning.
    const CoreText where(kOnSatellite, {TextValue::Name(SatelliteName(img, satellite)),
                                        Describe(mhz, horizontal, ksps)});
    r.lines.push_back(CoreText(kAddedText, {TextValue::Number(added), TextValue::Text(where)}));
  }
  return r;
}

}  // namespace vantor
