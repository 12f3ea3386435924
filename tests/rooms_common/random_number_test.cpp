/*
 * Checks the random-order helpers: a range comes back with each of its numbers once, a list loses
 * only an empty first element, and the orders come up with known, uneven odds. The helpers take no
 * generator as an argument, so each test first makes a `Seeded`, which puts a runtime with a fixed
 * seed in scope. Results are then compared without regard to order, or counted over many draws.
 */
#include "rooms/common/random_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "runtime/runtime.h"

using rooms::randomNumber;

namespace {

// `scope` refers to `runtime`, so it must stay declared after it: built second, destroyed first.
struct Seeded {
  rt::Runtime runtime;
  rt::RuntimeScope scope{runtime};
  explicit Seeded(uint32_t seed) { runtime.random.seed(seed); }
};

std::vector<int> sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

TEST(RandomNumber, GenerateRandomGivesEachNumberOnce) {
  struct Case {
    int lo, hi;
    std::vector<int> values;
  };
  // A reversed range such as 5 to 4 gives an empty list. The last two rows touch the ends of int,
  // where a counter stepping past `hi` would overflow.
  const Case cases[] = {
      {5, 5, {5}},
      {5, 4, {}},
      {-2, 1, {-2, -1, 0, 1}},
      {1, 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {2147483646, 2147483647, {2147483646, 2147483647}},
      {-2147483647 - 1, -2147483647, {-2147483647 - 1, -2147483647}},
  };
  for (uint32_t seed : {1u, 7u, 12345u}) {
    Seeded s(seed);
    for (const Case& c : cases) EXPECT_EQ(sorted(randomNumber::generateRandom(c.lo, c.hi)), c.values) << c.lo;
  }
}

// The full int range holds 2^32 numbers, a count that no 32-bit int can hold.
TEST(RandomNumber, TooWideARangeGivesNothing) {
  Seeded s(1);
  EXPECT_TRUE(randomNumber::generateRandom(-2147483647 - 1, 2147483647).empty());
}

TEST(RandomNumber, SameSeedSameOrder) {
  std::vector<int> first;
  {
    // The inner block ends the first runtime before the second is made, so both draws start from a
    // fresh seed.
    Seeded s(99);
    first = randomNumber::generateRandom(1, 9);
  }
  Seeded s(99);
  EXPECT_EQ(randomNumber::generateRandom(1, 9), first);
}

// The two ends of the shrinking pool come up at half the odds of the inner ones.
TEST(RandomNumber, EndPositionsAtHalfTheOdds) {
  struct Case {
    int hi;
    std::vector<double> firstOdds;  // for 1..hi
  };
  // With n numbers an inner one gets 1/(n-1) and an end half of that: for 5, 0.25 and 0.125.
  const Case cases[] = {
      {2, {0.5, 0.5}},
      {3, {0.25, 0.5, 0.25}},
      {5, {0.125, 0.25, 0.25, 0.25, 0.125}},
  };
  Seeded s(2024);
  // At 40000 draws the standard deviation is at most 0.0025, so the 0.01 tolerance leaves four of
  // them.
  const int draws = 40000;
  for (const Case& c : cases) {
    std::map<int, int> first;
    for (int i = 0; i < draws; ++i) ++first[randomNumber::generateRandom(1, c.hi).front()];
    for (int v = 1; v <= c.hi; ++v)
      EXPECT_NEAR(first[v] / double(draws), c.firstOdds[v - 1], 0.01) << "1.." << c.hi << " first " << v;
  }
}

TEST(RandomNumber, RandomizeDropsAnEmptyFirstElement) {
  using V = randomNumber::Value;
  struct Case {
    const char* name;
    std::vector<V> list;
    std::vector<V> kept;  // in the list's order
  };
  auto obj = std::make_shared<int>(3);
  const Case cases[] = {
      {"empty text first", {std::string(""), std::string("a"), std::string("b")}, {std::string("a"), std::string("b")}},
      {"zero first", {0.0, 7.0, 8.0}, {7.0, 8.0}},
      {"false first", {false, 7.0}, {7.0}},
      {"empty text inside",
       {std::string("x"), std::string(""), std::string("y")},
       {std::string("x"), std::string(""), std::string("y")}},
      {"null first", {nullptr, 1.0}, {nullptr, 1.0}},
      {"object first", {std::static_pointer_cast<void>(obj), 1.0}, {std::static_pointer_cast<void>(obj), 1.0}},
      {"only empty text", {std::string("")}, {}},
      {"nothing", {}, {}},
  };
  Seeded s(5);
  for (const Case& c : cases) {
    const auto before = c.list;
    auto out = randomNumber::randomize(c.list);
    EXPECT_EQ(c.list, before) << c.name;
    ASSERT_EQ(out.size(), c.kept.size()) << c.name;
    // The values are of mixed kinds, so they are counted, not sorted; with equal sizes, equal
    // counts prove the same contents.
    for (const V& v : c.kept)
      EXPECT_EQ(std::count(out.begin(), out.end(), v), std::count(c.kept.begin(), c.kept.end(), v)) << c.name;
  }
}

TEST(RandomNumber, RandomizeOfNumbersAndTexts) {
  Seeded s(3);
  std::vector<int> sixteen;
  for (int i = 1; i <= 16; ++i) sixteen.push_back(i);
  EXPECT_EQ(sorted(randomNumber::randomize(sixteen)), sixteen);
  std::vector<std::string> table{"", "s1", "s5"};
  auto out = randomNumber::randomize(table);
  std::sort(out.begin(), out.end());
  EXPECT_EQ(out, (std::vector<std::string>{"s1", "s5"}));
}

// Every pick favours the inner positions of the pool left, not only the first:
// for 1..3 the second pick from two is even, so orders starting with 2 come up
// twice as often as the others (a fair shuffle would give each 1/6).
TEST(RandomNumber, WholeOrdersOfOneToThree) {
  // Starting with 2 has odds 0.5, then an even pick gives 0.25; starting with 1 gives 0.25 * 0.5 =
  // 0.125.
  const std::map<std::vector<int>, double> odds = {
      {{1, 2, 3}, 0.125}, {{1, 3, 2}, 0.125}, {{2, 1, 3}, 0.25},
      {{2, 3, 1}, 0.25},  {{3, 1, 2}, 0.125}, {{3, 2, 1}, 0.125},
  };
  Seeded s(77);
  const int draws = 40000;
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < draws; ++i) ++seen[randomNumber::generateRandom(1, 3)];
  // Checked before the loop, because `seen[order]` inserts any order that never came up.
  EXPECT_EQ(seen.size(), odds.size());
  for (const auto& [order, p] : odds)
    EXPECT_NEAR(seen[order] / double(draws), p, 0.01) << order[0] << order[1] << order[2];
}
