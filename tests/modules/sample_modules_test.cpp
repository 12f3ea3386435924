// The published modules of levels 10 to 19, played to their end under a
// stand-in shell like a player: take the key, open the door, leave the room.
#include <gtest/gtest.h>

#include "shell/modules/module_clip.h"
#include "shell/modules/module_loader.h"
#include "tests/modules/fake_shell.h"
#include "tests/modules/level_files.h"

namespace {

using testing_support::ShellWorld;

void click(rt::Stage& stage, double x, double y) {
  stage.pointerDown(x, y);
  stage.pointerUp(x, y);
}

class PublishedModule : public ::testing::TestWithParam<int> {};

TEST_P(PublishedModule, PlaysToItsEnd) {
  const int level = GetParam();
  const std::string score = "scoreFunc" + std::to_string(level);
  ShellWorld w;
  rt::Bytes bytes = testing_support::levelFileBytes(level);
  ASSERT_FALSE(bytes.empty()) << testing_support::levelFilePath(level);
  std::string error;
  auto module = std::dynamic_pointer_cast<rt::Clip>(modules::LevelModuleLoader().load(bytes, &error));
  ASSERT_TRUE(module) << error;
  w.container()->addChild(module);
  auto& stage = *w.runtime.stage;
  auto door = module->clip("door");
  EXPECT_FALSE(w.shell->child("ophide")->visible);

  click(stage, 550, 300);  // the door, still locked
  w.runtime.scheduler.advanceMs(1000);
  EXPECT_EQ(door->currentLabel(), "closed");

  stage.pointerDown(230, 515);  // the key: taken at the press
  EXPECT_FALSE(module->child("key")->visible);
  EXPECT_TRUE(module->child("got_key")->visible);
  stage.pointerUp(230, 515);
  click(stage, 550, 300);
  EXPECT_EQ(door->currentLabel(), "open");
  w.runtime.scheduler.advanceMs(299);
  EXPECT_EQ(module->currentLabel(), "room");
  w.runtime.scheduler.advanceMs(1);
  EXPECT_EQ(module->currentLabel(), "exit");

  click(stage, 550, 495);  // "Leave the room"
  EXPECT_EQ(w.shell->calls, (std::vector<std::string>{"interAdFun", score}));
  EXPECT_FALSE(w.shell->child("options")->visible);
  w.runtime.scheduler.advanceMs(200);
  EXPECT_EQ(w.shell->currentLabel(), "levelpage");
  EXPECT_FALSE(std::dynamic_pointer_cast<modules::ModuleClip>(module)->stopped());  // well inside its work per turn
}

INSTANTIATE_TEST_SUITE_P(Levels10To19, PublishedModule, ::testing::Range(10, 20));

}  // namespace
