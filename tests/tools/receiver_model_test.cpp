/*
 * Checks two parts of the receiver simulator: ParseFault, which turns a switch text into a Fault
 * with a kind, a block and a repeat count, and MakeInfoBlock, which places a model text and a
 * version text in an info block at the offsets the editor reads.
 */
#include <gtest/gtest.h>

#include "receiver_model.h"

namespace vantor::test {
namespace {

using namespace vantor::sim;

TEST(ParseFault, TakesTheSimulatorsFaultSwitches) {
  struct Case {
    const char* text;
    bool ok;
    FaultKind kind;
    int block, times;
  };
  // The cases show the forms: "kind:block" and "kind:block:times", where times defaults to 1 as in
  // "crc:3". Kinds without a block, such as silent, reject a number. Block 0, a block that is not
  // a number, a fourth field, an unknown kind and empty text are all refused.
  const Case cases[] = {{"crc:3", true, FaultKind::Crc, 3, 1},
                        {"short:2:6", true, FaultKind::Short, 2, 6},
                        {"negate:4", true, FaultKind::Negate, 4, 1},
                        {"silent", true, FaultKind::Silent, 0, 1},
                        {"ack-only", true, FaultKind::AckOnly, 0, 1},
                        {"reboot-info", true, FaultKind::RebootInfo, 0, 1},
                        {"alter:15204", true, FaultKind::Alter, 15204, 1},
                        {"alter:9:2", true, FaultKind::Alter, 9, 2},
                        {"alter", false, {}, 0, 0},
                        {"crc", false, {}, 0, 0},
                        {"crc:0", false, {}, 0, 0},
                        {"crc:x", false, {}, 0, 0},
                        {"crc:1:2:3", false, {}, 0, 0},
                        {"silent:2", false, {}, 0, 0},
                        {"noise:1", false, {}, 0, 0},
                        {"", false, {}, 0, 0}};
  for (const Case& c : cases) {
    Fault f;
    EXPECT_EQ(ParseFault(c.text, f), c.ok) << c.text;
    // After a refused text the fields of f are not checked.
    if (!c.ok) continue;
    EXPECT_EQ(f.kind, c.kind) << c.text;
    EXPECT_EQ(f.block, c.block) << c.text;
    EXPECT_EQ(f.times, c.times) << c.text;
  }
}

TEST(MakeInfoBlock, PutsModelAndVersionWhereTheEditorReadsThem) {
  const auto info = MakeInfoBlock("SA0704", "1.6");
  // The model text fills bytes 64 to 69, and the version text is read as a NUL-terminated string
  // from byte 80.
  EXPECT_EQ(std::string(info.begin() + 64, info.begin() + 70), "SA0704");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.data()) + 80), "1.6");
  EXPECT_EQ(MakeInfoBlock("SA0704", "")[81], 0) << "no version text: byte 81 is not '.'";
}

}  // namespace
}  // namespace vantor::test
