// Arbitrary bytes as a satellites.xml: the reader, and adding the first
// <sat>'s transponders to a satellite of the demo document, must stay
// inside their buffers and refuse malformed XML.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "demo_document.h"
#include "session/exchange/satellites_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto demo = [] {
    auto d = std::make_unique<vantor::UserData>();
    vantor::demo::BuildDemoDocument(*d, vantor::kVersion15);
    return d;
  }();
  static auto d = std::make_unique<vantor::UserData>();

  const vantor::SatellitesXmlResult xml =
      vantor::ReadSatellitesXml(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!xml.ok || xml.satellites.empty()) return 0;
  *d = *demo;
  vantor::ImportTransponders(*d, int(size % 63), xml.satellites.front(), size % 2 == 0);
  return 0;
}
