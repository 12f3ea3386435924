// A room's numbered flag family: a key outside the family (a bad row) must not
// write into the memory after it, nor into a flag of the family.
#include <gtest/gtest.h>

#include "rooms/common/flags.h"
#include "runtime/clip.h"

namespace {

enum class Ph { first = 1, last = 3 };

struct FixFlags {
  rooms::FlagFamily<Ph, 3> ph;
  bool after = false;  // what a write past the family would hit
};

TEST(FlagFamily, AKeyOutsideTheFamilyChangesNoFlag) {
  FixFlags f;
  f.ph[static_cast<Ph>(4)] = true;
  f.ph[static_cast<Ph>(0)] = true;
  EXPECT_FALSE(f.after);
  EXPECT_FALSE(f.ph[static_cast<Ph>(4)]);  // the scratch flag reads false again
  for (Ph k : {Ph::first, static_cast<Ph>(2), Ph::last}) EXPECT_FALSE(f.ph[k]);

  rt::Clip room;
  f.ph.publish(room, "ph");
  f.ph[Ph::last] = true;
  EXPECT_EQ(room.members().get("ph3"), 1);
  EXPECT_EQ(room.members().get("ph1"), 0);
  EXPECT_FALSE(room.members().get("ph4"));
}

}  // namespace
