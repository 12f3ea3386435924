#include <gtest/gtest.h>

#include "rooms/level7/level7.h"
#include "tests/harness/room_test.h"

namespace {
using harness::Lines;
using harness::operator+;

class Room7 : public harness::RoomTest<room7::level7> {
 protected:
  int level() const override { return 7; }
  Lines wayIn() const override { return Lines{"seed 7"} + harness::wayToLevel(7); }
};

TEST_F(Room7, Probe) {
  std::string s;
  for (int k : room().genArray) s += std::to_string(k) + " ";
  std::printf("ORDER %s\n", s.c_str());
}
}  // namespace
