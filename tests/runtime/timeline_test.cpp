#include <gtest/gtest.h>

#include "runtime/runtime.h"

TEST(Smoke, Builds) {
  rt::Runtime r;
  rt::RuntimeScope scope(r);
  auto c = std::make_shared<rt::Clip>();
  r.stage->addChild(c);
  EXPECT_TRUE(c->onStage());
}
