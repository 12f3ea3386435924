// `fjyfj_1888`: the link button clip; a click on it opens the maker's social page.
#pragma once

#include "runtime/clip.h"

namespace shell {

class fjyfj_1888 : public rt::Clip {
 public:
  fjyfj_1888();
  void decorefun();
};

}  // namespace shell
