// Script lines and expectations: each form, when it holds, and what a failing
// one says it saw.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/harness/board.h"
#include "tests/harness/script.h"

using harness::Harness;

namespace {
// Runs one line on a fresh board; `said` empty means the line must hold, else
// it must fail with a message containing `said`.
void checkLine(const char* line, const char* said) {
  // A harness per line keeps the cases independent: a click or seed in one can't change what the
  // next one sees, so table order doesn't matter.
  Harness h;
  board::start(h);
  // Makes `rate` a known link name. `expect opened rate` can then fail because nothing was opened,
  // while `shop` is refused with this one entry as its list of known names.
  h.linkSettings["rate"] = "https://example.com/rate";
  auto o = h.run(line);
  if (!*said) {
    EXPECT_TRUE(o) << line << ": " << o.message;
  } else {
    EXPECT_FALSE(o) << line;
    // Only a part of the message has to match, so a case can give just the telling piece, such as
    // "usage: expect ads".
    EXPECT_NE(o.message.find(said), std::string::npos) << line << " said: " << o.message;
  }
}
}  // namespace

TEST(Expect, EachFormSaysWhatItSaw) {
  struct Case {
    const char* line;
    const char* seen;  // empty: the expectation holds
  };
  // Numbers match within a small tolerance: against an x of 100, 100.01 holds and 100.02 fails.
  // Text must match whole, so "no" fails against "no score". Absent is not the same as hidden:
  // `nothing` passes as absent because no such object exists, while `btn` fails because it is
  // there.
  const Case cases[] = {
      {"expect btn visible", ""},
      {"expect cover hidden", ""},
      {"expect cover visible", "expected cover visible, saw it hidden"},
      {"expect room.lamp hidden", "expected room.lamp hidden, saw it visible"},
      {"expect nothing absent", ""},
      {"expect btn absent", "expected btn absent, but it is there (visible)"},
      {"expect room.nothing visible", "expected room.nothing visible, but there is no nothing in room"},
      {"expect lid frame 1", ""},
      {"expect lid frame 2", "expected lid frame 2, saw frame 1"},
      {"expect lid label shut", ""},
      {"expect lid label open", "expected lid label open, saw label shut (frame 1)"},
      {"expect score_txt text \"no score\"", ""},
      {"expect score_txt text \"no\"", "expected score_txt text no, saw \"no score\""},
      {"expect lid text \"x\"", "but it is not a text field"},
      {"expect btn x 100.01", ""},
      {"expect btn x 100.02", "expected btn x 100.02, saw 100"},
      {"expect btn y 100", ""},
      {"expect btn alpha 1", ""},
      {"expect btn rotation 0", ""},
      {"expect btn scaleX 1", ""},
      {"expect btn scaleY 0.5", "expected btn scaleY 0.5, saw 1"},
      {"expect lid glow", ""},
      {"expect btn glow", "expected btn glow, saw no glow"},
      {"expect btn noglow", ""},
      {"expect slot prop free 1", ""},
      {"expect slot prop objId 0", "expected slot prop objId 0, but it has no objId"},
      {"expect slot prop taken 1", ""},
      {"expect slot prop taken 0", "expected slot prop taken 0, saw 1"},
      {"expect page start", ""},
      {"expect page end", "expected page end, saw page start (frame 1)"},
      {"expect shell muted true", ""},
      {"expect shell presses 0", ""},
      {"expect shell presses 2", "expected shell presses 2, saw 0"},
      {"expect shell nothing 0", "the shell has no field nothing"},
      {"expect store clicks absent", ""},
      {"expect store clicks present", "expected store clicks present, saw it absent"},
      {"expect store clicks 1", "expected store clicks 1, saw absent"},
      {"expect ads interstitial-load 0", ""},
      {"expect ads interstitial-show 1", "expected ads interstitial-show 1, saw 0"},
      {"expect ads popup 1", "usage: expect ads"},
      {"expect opened rate", "expected opened rate, but nothing was opened"},
      {"expect opened shop", "there is no link setting named shop; known: rate"},
      {"expect btn wobble", "expect: unknown check \"wobble\""},
      {"expect btn frame", "usage: expect btn frame N"},
  };
  for (auto& c : cases) checkLine(c.line, c.seen);
}

// Checks the counters after one click that really happened; the table above sees them only at zero
// or absent.
TEST(Expect, ServicesCountedAfterAClick) {
  Harness h;
  board::start(h);
  h.linkSettings["rate"] = "https://example.com/rate";
  // A second known name, so that `expect opened more` gets past the unknown-name refusal and is
  // compared with the link opened last.
  h.linkSettings["more"] = "https://example.com/more";
  // Opened before the click, so that the store lines below find its count at 1.
  h.store().open("Wendrel");
  ASSERT_TRUE(h.click("btn"));
  // The message runs the line a second time, but only when the expectation has failed, since gtest
  // evaluates the streamed part on failure alone.
  for (auto line : {"expect opened rate", "expect ads interstitial-load 1", "expect store clicks 1",
                    "expect store clicks present", "expect shell clicks 1"})
    EXPECT_TRUE(h.run(line)) << line << ": " << h.run(line).message;
  auto o = h.run("expect opened more");
  EXPECT_EQ(o.message, "expected opened more (https://example.com/more), saw https://example.com/rate opened last");
}

TEST(Script, StopsAtTheFirstUnmetExpectationWithItsLine) {
  Harness h;
  board::start(h);
  std::istringstream script(
      "# a comment line\n"
      "\n"
      "click btn   # a comment after a command\n"
      "expect shell clicks 1\n"
      "expect shell clicks 2\n"
      "click btn\n");
  auto failure = harness::runScript(h, script);
  // An assertion rather than an expectation, because the lines below dereference `failure`.
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, 5);
  EXPECT_EQ(failure->message, "expected shell clicks 2, saw 1");
  // The script's last line is another click, which would have made this 2.
  EXPECT_EQ(*h.main()->members().get("clicks"), 1) << "nothing after the failure ran";
}

TEST(Script, EveryCommandRunsAndBadLinesAreRefused) {
  struct Case {
    const char* line;
    const char* refusal;  // empty: accepted
  };
  // An empty refusal shows only that the line is accepted, not what it did. `level 1` is well
  // formed but fails on this board at its inner page check, so its message starts with that step.
  const Case cases[] = {
      {"seed 42", ""},
      {"wait 250", ""},
      {"frames 3", ""},
      {"press btn", ""},
      {"release btn", ""},
      {"click btn", ""},
      {"drag piece 500 300", ""},
      {"dragto piece slot", ""},
      {"down 10 10", ""},
      {"move 20 20", ""},
      {"up 20 20", ""},
      {"key back", ""},
      {"deactivate", ""},
      {"activate", ""},
      {"   ", ""},
      {"# only a comment", ""},
      {"jump btn", "unknown command \"jump\""},
      {"press", "usage: press PATH"},
      {"press btn under", "usage: press PATH [under COVER]"},
      {"level 0", "usage: level N (a level, 1 to 19)"},
      {"level 1", "expect page playPage: expected page playPage"},
      {"wait soon", "usage: wait MS"},
      {"frames 1.5", "usage: frames N"},
      {"seed -3", "usage: seed N"},
      {"drag piece 500", "usage: drag PATH X Y"},
      {"down 10 ten", "usage: down X Y"},
      {"key home", "usage: key back"},
      {"expect score_txt text \"open", "a quoted text is not closed"},
  };
  // Each line meets a fresh board, so `release btn` and `up 20 20` are accepted here with no press
  // or `down` before them.
  for (auto& c : cases) checkLine(c.line, c.refusal);
}

// Every harness starts on the same seed, so a script deals the same random
// orders on every run; `seed` picks another start.
TEST(Script, SeedMakesTheDrawsRepeat) {
  auto draws = [](const char* line) {
    Harness h;
    board::start(h);
    EXPECT_TRUE(h.run(line));
    // A braced list is evaluated left to right, so the two draws stay in order.
    return std::vector<double>{rt::randomDraw(), rt::randomDraw()};
  };
  EXPECT_EQ(draws("seed 7"), draws("seed 7"));
  // An empty line does nothing, which leaves the starting seed in place.
  EXPECT_EQ(draws(""), draws(""));
  // Without this, a `seed` command that did nothing would pass the two checks above.
  EXPECT_NE(draws("seed 7"), draws(""));
}

TEST(SplitLine, WordsQuotesAndComments) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  // A `#` inside quotes is text, and outside them it ends the word even with no space before it.
  // Escaped quotes lose their backslash, `""` gives an empty word instead of none, and a trailing
  // carriage return is dropped like a space.
  const Case cases[] = {
      {"press room.hit1", {"press", "room.hit1"}},
      {"  wait\t300 \r", {"wait", "300"}},
      {"expect t text \"two words # not a comment\"", {"expect", "t", "text", "two words # not a comment"}},
      {"expect t text \"say \\\"hi\\\"\"", {"expect", "t", "text", "say \"hi\""}},
      {"expect t text \"\"", {"expect", "t", "text", ""}},
      {"frames 2# no space before the comment", {"frames", "2"}},
      {"# all comment", {}},
  };
  for (auto& c : cases) {
    std::vector<std::string> words;
    std::string why;
    EXPECT_TRUE(harness::splitLine(c.line, &words, &why)) << c.line;
    EXPECT_EQ(words, c.words) << c.line;
  }
}
