// Every named edit run through the session as the window and vantor-cli run
// it: whether the document changed, the name of its undo step, what the
// user is told, and the refusals that leave the document as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "channel_list_document.h"
#include "cross_list_document.h"
#include "demo_document.h"
#include "image/csv_reader.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/reference_list.h"
#include "session/document/document_session.h"
#include "session/edits/channel_flags.h"
#include "session/edits/named_edits.h"

namespace vantor::test {
namespace {

// Four TV channels and one radio channel of satellite 0, "ASTRA 19E".
std::unique_ptr<UserData> SmallDocument() {
  return ListDocument({{"ARD", 11836, true, 28106}, {"ZDF", 11953, true, 28006}, {"arte"}, {"QVC"}},
                      {{"Radio1"}});
}

ChannelFlagChanges Lock(FlagChange lock) {
  ChannelFlagChanges c;
  c.lock = lock;
  return c;
}

ChannelFlagChanges FavouriteFour() {
  ChannelFlagChanges c;
  c.favourites[3] = FlagChange::Set;
  return c;
}

ChannelKinds OfSatellite(const std::string& name) {
  ChannelKinds k;
  k.satellites = {name};
  k.radio = false;
  return k;
}

ChannelKinds Scrambled() {
  ChannelKinds k;
  k.scrambled = true;
  return k;
}

XmlSatellite OneTransponder(const char* frequency) {
  return ReadSatellitesXml(std::string("<satellites><sat name=\"A\"><transponder frequency=\"") +
                           frequency +
                           "\" symbol_rate=\"27500000\" polarization=\"0\"/></sat></satellites>")
      .satellites.front();
}

// The same reference with its TV list turned round.
Reference TurnedRound(Reference ref) {
  std::reverse(ref.tv.entries.begin(), ref.tv.entries.end());
  return ref;
}

struct OutcomeCase {
  const char* name;
  NamedEdit edit;
  bool changed;
  std::string step;     // when not refused
  std::string refusal;  // empty: not refused
  std::vector<std::string> summary = {};
  std::optional<std::vector<std::string>> lines = std::nullopt;
  std::function<void(UserData&)> prepare = nullptr;
};

TEST(EditOutcome, EachNamedEditSaysWhatItDidOrWhyNot) {
  const OutcomeCase cases[] = {
      // The pages' deletes, moves and sorts.
      {"delete two", [](UserData& d) { return DeleteChannelsEdit(d, true, 2, 3); }, true,
       "Delete 2 Channels", ""},
      {"delete one", [](UserData& d) { return DeleteChannelsEdit(d, true, 1, 1); }, true,
       "Delete Channel", ""},
      {"delete outside", [](UserData& d) { return DeleteChannelsEdit(d, true, 3, 5); }, false, "",
       "channels 3-5 are not in the TV list (1..4)"},
      {"delete scattered",
       [](UserData& d) {
         return DeleteChannelNumbersEdit(d, true, std::vector{4, 1});
       },
       true, "Delete 2 Channels", ""},
      {"delete one named twice",
       [](UserData& d) {
         return DeleteChannelNumbersEdit(d, true, std::vector{2, 2});
       },
       true, "Delete Channel", ""},
      {"delete a number outside",
       [](UserData& d) {
         return DeleteChannelNumbersEdit(d, true, std::vector{1, 5});
       },
       false, "", "channel 5 is not in the TV list (1..4)"},
      {"delete no number",
       [](UserData& d) { return DeleteChannelNumbersEdit(d, false, std::vector<int>{}); }, false,
       "", "no channel is chosen"},
      {"delete transponder", [](UserData& d) { return DeleteTransponderEdit(d, 0, 0); }, true,
       "Delete Transponder", ""},
      {"move", [](UserData& d) { return MoveChannelsEdit(d, true, 1, 1, 3); }, true, "Move Channel",
       ""},
      {"move in place", [](UserData& d) { return MoveChannelsEdit(d, true, 2, 3, 2); }, false,
       "Move 2 Channels", ""},
      {"move past the end", [](UserData& d) { return MoveChannelsEdit(d, true, 2, 3, 4); }, false,
       "", "channels 2-3 cannot start at 4 in the TV list (1..4)"},
      {"move outside", [](UserData& d) { return MoveChannelsEdit(d, false, 1, 2, 1); }, false, "",
       "channels 1-2 are not in the radio list (1..1)"},
      {"sort by name", [](UserData& d) { return SortEdit(d, SortKey::Name, false); }, true,
       "Sort By Name (A-Z)", ""},
      {"sort in order", [](UserData& d) { return SortEdit(d, SortKey::Antenna, false); }, false,
       "Sort By Antenna", ""},
      {"sort by a group the version lacks",
       [](UserData& d) { return SortEdit(d, SortKey::Fav4, false); },
       false,
       "",
       "version 1.4 has no favourite groups 4-6",
       {},
       std::nullopt,
       [](UserData& d) { d.Variant.ImageVersion = kVersion14; }},

      // Many channels at once.
      {"set flags",
       [](UserData& d) { return SetChannelFlags(d, true, 1, 2, Lock(FlagChange::Set)); }, true,
       "Set Flags of 2 Channels", ""},
      {"clear clear flags",
       [](UserData& d) { return SetChannelFlags(d, true, 1, 1, Lock(FlagChange::Clear)); }, false,
       "Set Flags of 1 Channel", ""},
      {"set flags outside",
       [](UserData& d) { return SetChannelFlags(d, true, 4, 5, Lock(FlagChange::Set)); }, false, "",
       "channels 4-5 are not in the TV list (1..4)"},
      {"set a group the version lacks",
       [](UserData& d) { return SetChannelFlags(d, true, 1, 1, FavouriteFour()); },
       false,
       "",
       "version 1.4 has no favourite groups 4-6",
       {},
       std::nullopt,
       [](UserData& d) { d.Variant.ImageVersion = kVersion14; }},
      {"delete by satellite",
       [](UserData& d) { return DeleteKindsEdit(d, OfSatellite("astra 19e")); },
       true,
       "Delete 4 Channels",
       "",
       {},
       std::vector<std::string>{"TV 1 ARD", "TV 2 ZDF", "TV 3 arte", "TV 4 QVC"}},
      {"delete by a kind no channel has",
       [](UserData& d) { return DeleteKindsEdit(d, Scrambled()); }, false, "",
       "no channel to delete"},
      {"delete by an unknown satellite",
       [](UserData& d) { return DeleteKindsEdit(d, OfSatellite("ASTRA 28E")); }, false, "",
       "no satellite is named 'ASTRA 28E'"},
      {"fix",
       [](UserData& d) { return FixDataEdit(d); },
       true,
       "Fix Data",
       "",
       {"1 problem fixed."},
       std::nullopt,
       [](UserData& d) { SetChannelProvider(d.WorkingImage, d.TvOrderList[0], 200); }},
      {"fix a sound document",
       [](UserData& d) { return FixDataEdit(d); },
       false,
       "Fix Data",
       "",
       {"Nothing here has one safe repair."}},

      // Lists from files.
      {"apply an order",
       [](UserData& d) {
         return ApplyOrderEdit(d, TurnedRound(ReferenceFromDocument(d)), UnmatchedChannels::Keep);
       },
       true,
       "Apply Order",
       "",
       {"TV: 4 matched (4 by program, 0 by name), 0 not in the reference",
        "Radio: 1 matched (1 by program, 0 by name), 0 not in the reference"}},
      {"apply the same order",
       [](UserData& d) {
         return ApplyOrderEdit(d, ReferenceFromDocument(d), UnmatchedChannels::Keep);
       },
       false,
       "Apply Order",
       "",
       {"TV: 4 matched (4 by program, 0 by name), 0 not in the reference",
        "Radio: 1 matched (1 by program, 0 by name), 0 not in the reference"}},
      {"apply an order that matches nothing",
       [](UserData& d) {
         return ApplyOrderEdit(d,
                               ReferenceFromDocument(*ListDocument({{"Nobody", 10714, false, 9}})),
                               UnmatchedChannels::Keep);
       },
       false, "", "no channel of the TV list matches the reference"},
      {"import from CSV",
       [](UserData& d) { return CsvImportEdit(d, ReadCsv("name,lock\nARD,Y\n").table, true); },
       true,
       "Import From CSV",
       "",
       {"1 channel record changed"},
       std::vector<std::string>{}},
      {"import what is there",
       [](UserData& d) { return CsvImportEdit(d, ReadCsv("name,lock\nARD,N\n").table, true); },
       false,
       "Import From CSV",
       "",
       {"0 channel records changed"}},
      {"import rows of no channel",
       [](UserData& d) { return CsvImportEdit(d, ReadCsv("name,lock\nNothing,Y\n").table, true); },
       false, "", "no row of the CSV matches a channel"},
      {"import transponders",
       [](UserData& d) { return TransponderImportEdit(d, 0, OneTransponder("10714000"), false); },
       true,
       "Import Transponders",
       "",
       {"Transponders: 1 added, 0 updated"}},
      {"import transponders that are there",
       [](UserData& d) { return TransponderImportEdit(d, 0, OneTransponder("11836000"), false); },
       false,
       "Import Transponders",
       "",
       {"No transponder added or updated."}},

      // The edit dialogs.
      {"add a channel", [](UserData& d) { return AddChannel(d, true, ChannelValues{}); }, true,
       "Add Channel", ""},
      {"add to a full document",
       [](UserData& d) { return AddChannel(d, true, ChannelValues{}); },
       false,
       "",
       "Channel number full!",
       {},
       std::nullopt,
       [](UserData& d) { demo::BuildFullDocument(d, kVersion15, layout::kChannelCount); }},
      {"add a transponder",
       [](UserData& d) {
         return AddTransponder(d, 0, {10714, 22000, true});
       },
       true, "Add Transponder", ""},
      {"add to a full table",
       [](UserData& d) {
         return AddTransponder(d, 0, {10714, 22000, true});
       },
       false,
       "",
       "Transponder data full!",
       {},
       std::nullopt,
       [](UserData& d) {
         for (int t = 0; t < layout::kTransponderCount; ++t)
           SetTransponderSatellite(d.WorkingImage, t, 1);
       }},
      {"edit a channel",
       [](UserData& d) { return ChannelEdit(d, d.TvOrderList[0], ChannelValues{.name = "NEW"}); },
       true, "Edit Channel", ""},
      {"edit a transponder",
       [](UserData& d) {
         return TransponderEdit(d, 0, {10714, 22000, true});
       },
       true, "Edit Transponder", ""},
      {"edit an antenna", [](UserData& d) { return AntennaEdit(d, 0, {.frequency1 = 5150}); }, true,
       "Edit Antenna", ""},
      {"rename a satellite", [](UserData& d) { return SatelliteNameEdit(d, 0, "THOR"); }, true,
       "Edit Satellite Name", ""},
      {"rename no satellite",
       [](UserData& d) { return SatelliteNameEdit(d, layout::kSatelliteCount, "THOR"); }, false,
       "Edit Satellite Name", ""},

      // The settings page.
      {"name a group", [](UserData& d) { return FavouriteNameEdit(d, true, 2, "News"); }, true,
       "Change Fav2 Name", ""},
      {"change the password", [](UserData& d) { return PasswordEdit(d, 4321); }, true,
       "Change Password", ""},
      {"keep the password",
       [](UserData& d) {
         return PasswordEdit(d,
                             Setting(d.WorkingImage, SettingsCopy::Second, SettingWord::Password));
       },
       false, "Change Password", ""},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = SmallDocument();
    if (c.prepare) c.prepare(*d);
    const auto before = std::make_unique<UserData>(*d);
    DocumentSession session;
    session.Adopt(std::move(*d), SourceKind::File);
    const EditOutcome o = session.Apply(c.edit).outcome;
    EXPECT_EQ(o.refusal.English(), c.refusal);
    EXPECT_EQ(o.changed, c.changed);
    if (c.refusal.empty()) {
      EXPECT_EQ(o.step.English(), c.step);
    }
    EXPECT_EQ(EnglishLines(o.summary), c.summary);
    if (c.lines) {
      EXPECT_EQ(EnglishLines(o.lines), *c.lines);
    }
    // A step is recorded under the outcome's name exactly when the document changed.
    EXPECT_EQ(session.UndoName().English(), c.changed ? c.step : "");
    if (!c.changed) {
      EXPECT_TRUE(test::SameDocument(session.Data(), *before));
    }
  }
}

// A settings list's step is named after its label.
TEST(EditOutcome, ASettingsListStepIsNamedAfterItsList) {
  auto d = SmallDocument();
  const SettingListText& list = SettingLists().front();
  const int other = list.Value(d->WorkingImage) == 0 ? 1 : 0;
  const EditOutcome o = SettingListEdit(*d, list, other);
  EXPECT_EQ(o.step.English(), std::string("Change ") + list.label);
  EXPECT_EQ(list.Value(d->WorkingImage), other);
}

// A delete of scattered numbers takes exactly those channels and closes the
// list up; the other list stays.
TEST(EditOutcome, ADeleteOfListedNumbersTakesThoseChannelsOnly) {
  auto d = SmallDocument();
  ASSERT_TRUE(DeleteChannelNumbersEdit(*d, true, std::vector{4, 1, 4}).refusal.empty());
  EXPECT_EQ(ListNames(*d, true), (std::vector<std::string>{"ZDF", "arte"}));
  EXPECT_EQ(ListNames(*d, false), (std::vector<std::string>{"Radio1"}));
  EXPECT_TRUE(NumbersFollowPositions(*d));
}

}  // namespace
}  // namespace vantor::test
