#include "image/count_texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "image/default_data.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"

namespace vantor::test {
namespace {

TEST(GroupedNumber, PutsACommaBetweenGroupsOfThree) {
  EXPECT_EQ(GroupedNumber(0), "0");
  EXPECT_EQ(GroupedNumber(999), "999");
  EXPECT_EQ(GroupedNumber(1000), "1,000");
  EXPECT_EQ(GroupedNumber(180224), "180,224");
  EXPECT_EQ(GroupedNumber(18446744073709551615u), "18,446,744,073,709,551,615");
}

// The room left counts against what the version stores: 4000 channels in
// TV and radio together, 2000 for a "1.7" document; never below 0.
TEST(CountLists, CountsAgainstTheVersionsRoom) {
  struct Case {
    uint8_t version;
    int tv;
    int radio;
    int free;
  };
  const Case cases[] = {
      {kVersion15, 1234, 56, 2710},
      {kVersion14, 0, 0, 4000},
      {kVersion17, 1500, 100, 400},
      {kVersion17, 2100, 0, 0},
  };
  for (const Case& c : cases) {
    auto d = std::make_unique<UserData>();
    d->Variant.ImageVersion = c.version;
    d->TvCount = c.tv;
    d->RadioCount = c.radio;
    EXPECT_EQ(CountLists(*d), (ListCounts{c.tv, c.radio, c.free})) << int(c.version) << " " << c.tv;
  }
}

TEST(TranspondersInUse, CountsTheRecordsOfASatellite) {
  auto d = std::make_unique<UserData>();
  for (int t = 0; t < layout::kTransponderCount; ++t)
    SetTransponderSatellite(d->WorkingImage, t, layout::kNoSatellite);
  EXPECT_EQ(TranspondersInUse(*d), 0);
  for (int t : {0, 5, 1023}) SetTransponderSatellite(d->WorkingImage, t, 2);
  EXPECT_EQ(TranspondersInUse(*d), 3);
}

// The header, the code and the checksum word, in KiB with one decimal.
TEST(DefaultDataRoomText, SaysTheBytesTakenOfTheWhole) {
  EXPECT_EQ(DefaultDataRoomText(3102, 62771).English(), "3,102 channels in 61.3 of 64 KiB");
  EXPECT_EQ(DefaultDataRoomText(1, 0).English(), "1 channel in 0.0 of 64 KiB");
  EXPECT_EQ(DefaultDataRoomText(4000, kDefaultDataCodeLimit).English(),
            "4,000 channels in 64.0 of 64 KiB");
  // A tenth and a half rounds to the even tenth, as the English always did.
  const size_t overhead = kDefaultDataCode + (kDefaultDataSize - kDefaultDataChecksum);
  // 60.25 and 60.75 KiB are the ties; the others round up and down.
  for (size_t used : {overhead, overhead + 51, overhead + 52, size_t(60 * 1024 + 256),
                      size_t(60 * 1024 + 768), size_t(60 * 1024 + 700)}) {
    const size_t code = used - overhead;
    char kib[32];
    std::snprintf(kib, sizeof kib, "%.1f", double(used) / 1024.0);
    EXPECT_EQ(DefaultDataRoomText(2, code).English(),
              "2 channels in " + std::string(kib) + " of 64 KiB")
        << code;
  }
}

}  // namespace
}  // namespace vantor::test
