#include "session/edits/channel_rename.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channel_list_document.h"
#include "image/image_fields.h"

namespace vantor::test {
namespace {

using Case = RenameRule::NameCase;

// A TV list of the names given, all on transponder 0 but the last, which is
// on transponder 1; and one radio channel.
std::unique_ptr<UserData> NamedDocument(const std::vector<std::string>& names) {
  auto d = EmptyChannelDocument(2);
  SetUpTransponder(*d, 0, 0, 11494, true);
  SetUpTransponder(*d, 1, 0, 11523, true);
  for (size_t i = 0; i < names.size(); ++i) {
    const int c = AppendChannel(*d, true, names[i]);
    TuneChannel(*d, c, 0, i + 1 == names.size() ? 1 : 0, uint16_t(i + 1));
  }
  AppendChannel(*d, false, "radio one");
  return d;
}

std::vector<int> AllOf(const UserData& d) {
  std::vector<int> numbers;
  for (int n = 1; n <= d.TvCount; ++n) numbers.push_back(n);
  return numbers;
}

RenameRule Find(std::string find, std::string replace, bool regex = false, bool matchCase = true,
                bool wholeName = false) {
  RenameRule r;
  r.find = std::move(find);
  r.replace = std::move(replace);
  r.regex = regex;
  r.matchCase = matchCase;
  r.wholeName = wholeName;
  return r;
}

RenameRule With(void (*set)(RenameRule&)) {
  RenameRule r;
  set(r);
  return r;
}

// Each kind of step on one name: what it is stored as afterwards.
TEST(ChannelRename, EachStepOfTheRule) {
  struct Step {
    const char* what;
    const char* name;
    RenameRule rule;
    const char* after;
  };
  const Step steps[] = {
      {"plain text, anywhere", "ZDF HD", Find(" HD", ""), "ZDF"},
      {"plain text is not an expression", "A.B (1)", Find(".", "-"), "A-B (1)"},
      {"a dollar replaces as itself", "Pay TV", Find("Pay", "$1"), "$1 TV"},
      {"case ignored", "zdf hd", Find(" HD", "", false, false), "zdf"},
      {"case matched", "zdf hd", Find(" HD", ""), "zdf hd"},
      {"whole name only", "ZDF HD", Find("ZDF", "Z", false, true, true), "ZDF HD"},
      {"whole name", "ZDF", Find("ZDF", "ZDFneo", false, true, true), "ZDFneo"},
      {"captures", "Sky Sport 1", Find("^Sky (\\w+) (\\d)$", "\\2 \\1", true), "1 Sport"},
      {"expression ignoring case", "RTL hd", Find("\\s*HD$", "", true, false), "RTL"},
      {"remove prefix", "DE: Arte", With([](RenameRule& r) { r.removePrefix = "DE: "; }), "Arte"},
      {"prefix not there", "Arte", With([](RenameRule& r) { r.removePrefix = "DE: "; }), "Arte"},
      {"remove suffix", "Arte HD", With([](RenameRule& r) { r.removeSuffix = " HD"; }), "Arte"},
      {"add prefix", "Arte", With([](RenameRule& r) { r.addPrefix = "FR "; }), "FR Arte"},
      {"add suffix", "Arte", With([](RenameRule& r) { r.addSuffix = "+"; }), "Arte+"},
      {"upper", "das erste", With([](RenameRule& r) { r.nameCase = Case::Upper; }), "DAS ERSTE"},
      {"lower", "DAS ERSTE", With([](RenameRule& r) { r.nameCase = Case::Lower; }), "das erste"},
      {"title", "dAS eRSTE-hd", With([](RenameRule& r) { r.nameCase = Case::Title; }),
       "Das Erste-Hd"},
      {"title of stored letters", "\xe9quipe",
       With([](RenameRule& r) { r.nameCase = Case::Title; }), "\xc9quipe"},
      {"squeeze", "  Das   Erste ", With([](RenameRule& r) { r.squeeze = true; }), "Das Erste"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    auto d = NamedDocument({s.name, "other"});
    ASSERT_EQ(RenameRuleError(s.rule), "");
    const RenamePlan plan = PlanRename(*d, true, {1}, s.rule);
    ApplyRenamePlan(*d, plan);
    EXPECT_EQ(ChannelName(d->WorkingImage, d->TvOrderList[0]), s.after);
    EXPECT_EQ(plan.changes.size() + size_t(plan.unchanged), 1u);
  }
}

// What the preview marks: a cut name, a character the image cannot hold, a
// name left empty, a name another channel of the same transponder has; and
// names left as they were are counted, not listed.
TEST(ChannelRename, PlanMarksWhatTheUserMustSee) {
  auto d = NamedDocument({"ZDF HD", "ZDF", "Sky Cinema HD", "Arte HD", "HD", "RTL", "ZDF HD"});
  RenameRule rule = Find(" HD", " Ultra HD");
  rule.find = "HD";
  rule.replace = "\xe5\x90\x8d HD";  // a character beyond the stored set
  RenamePlan plan = PlanRename(*d, true, AllOf(*d), rule);
  ASSERT_EQ(plan.changes.size(), 5u);
  EXPECT_EQ(plan.unchanged, 2);
  EXPECT_EQ(plan.changes[0].after, "ZDF ? HD");
  EXPECT_EQ(plan.changes[0].unstorable, std::vector<std::string>{"\xe5\x90\x8d"});
  EXPECT_TRUE(plan.changes[1].cut);
  EXPECT_EQ(plan.changes[1].wanted, "Sky Cinema ? HD");
  EXPECT_EQ(plan.changes[1].after, "Sky Cinema ? ");
  EXPECT_EQ(plan.CutCount(), 1);

  plan = PlanRename(*d, true, AllOf(*d), Find(" HD", ""));
  // "ZDF HD" becomes "ZDF", which TV 2 on the same transponder has; the
  // last "ZDF HD" is on another transponder.
  ASSERT_EQ(plan.changes.size(), 4u);
  EXPECT_EQ(plan.changes[0].number, 1);
  EXPECT_TRUE(plan.changes[0].clashes);
  EXPECT_FALSE(plan.changes[3].clashes);
  EXPECT_EQ(plan.changes[3].number, 7);

  plan = PlanRename(*d, true, {5}, Find("HD", ""));
  ASSERT_EQ(plan.changes.size(), 1u);
  EXPECT_TRUE(plan.changes[0].empty);
}

// Numbers outside the list are passed over; the radio list is renamed as
// the rule makes the names; an invalid expression is named and changes
// nothing.
TEST(ChannelRename, ListsNumbersAndInvalidExpressions) {
  auto d = NamedDocument({"ZDF HD"});
  EXPECT_TRUE(PlanRename(*d, true, {0, 2, 99}, Find("HD", "")).changes.empty());

  const RenamePlan radio =
      PlanRename(*d, false, {1}, With([](RenameRule& r) { r.nameCase = Case::Title; }));
  ASSERT_EQ(radio.changes.size(), 1u);
  EXPECT_EQ(radio.changes[0].after, "Radio One");
  EXPECT_FALSE(radio.isTv);

  const RenameRule bad = Find("(HD", "", true);
  EXPECT_NE(RenameRuleError(bad), "");
  EXPECT_TRUE(PlanRename(*d, true, {1}, bad).changes.empty());
  EXPECT_EQ(RenameRuleError(Find("(HD", "")), "") << "a plain text is never an expression";
}

// A plan applied to a document whose name changed since is not applied to
// that channel.
TEST(ChannelRename, ApplyKeepsANameChangedSinceThePlan) {
  auto d = NamedDocument({"ZDF HD", "Arte HD"});
  const RenamePlan plan = PlanRename(*d, true, AllOf(*d), Find(" HD", ""));
  SetChannelName(d->WorkingImage, d->TvOrderList[1], "Arte");
  ApplyRenamePlan(*d, plan);
  EXPECT_EQ(ListNames(*d, true), (std::vector<std::string>{"ZDF", "Arte"}));
}

}  // namespace
}  // namespace vantor::test
