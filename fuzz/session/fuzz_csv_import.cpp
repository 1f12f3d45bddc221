// Arbitrary bytes as a CSV reference and as a CSV to import: the reader,
// the pairing with the demo document's TV list, applying the order and the
// import must stay inside their buffers whatever the cells hold.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "demo_document.h"
#include "image/reference_list.h"
#include "session/exchange/apply_order.h"
#include "session/exchange/csv_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto demo = [] {
    auto d = std::make_unique<vantor::UserData>();
    vantor::demo::BuildDemoDocument(*d, vantor::kVersion15);
    return d;
  }();
  static auto d = std::make_unique<vantor::UserData>();

  const vantor::CsvFileResult csv =
      vantor::ReadCsvReference(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!csv.ok) return 0;
  *d = *demo;
  vantor::Reference ref;
  ref.tv = csv.list;
  ref.radio = csv.list;
  vantor::ApplyOrder(
      *d, ref, size % 2 ? vantor::UnmatchedChannels::Delete : vantor::UnmatchedChannels::Keep);
  vantor::ImportFromCsv(*d, csv.table, size % 3 != 0);
  return 0;
}
