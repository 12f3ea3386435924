// `PreloaderClass`: holds the main clip on its first frame until the app's own
// file is loaded and a hand-over counter, rising by one a display frame while
// it is below the loaded share, has reached 100; 1000 ms later the main clip
// plays on from frame 2. So the play page comes at the earliest 100 frames
// after the preloader starts, plus 1000 ms, however fast the file loads.
#pragma once

#include <memory>
#include <string>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace shell {

class PreloaderClass : public rt::Clip {
 public:
  PreloaderClass();
  ~PreloaderClass() override;

  double loadedval = 0;     // the hand-over counter
  double txtPerct = 0;      // share of the app's file loaded, whole percent
  bool loadingVar = false;  // the hand-over is under way

  void onEnterFrame();

 private:
  std::weak_ptr<rt::Stage> stage_;
  std::string key_;
};

}  // namespace shell
