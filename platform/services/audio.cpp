#include "platform/services/audio.h"

namespace platform {

void Audio::setVolume(double v) {
  if (!(v > 0)) v = 0;  // NaN too
  if (v > 1) v = 1;
  volume_ = v;
  applyVolume(v);
}

}  // namespace platform
