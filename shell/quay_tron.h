#pragma once
// The turning light (a decoration): a node that turns from its rest rotation
// by gocDich degrees (180) in intTocdo seconds, evenly, and starts again from
// rest, for as long as it runs. A tween on the scheduler: it follows virtual
// time and stops with its node or its scene.
//
//   shell::QuayTron quay(tia, scene.tweens());
//   quay.intTocdo = 6;
//   quay.start();
#include "platform/ui/node.h"
#include "platform/ui/tween.h"

namespace shell {

class QuayTron {
 public:
  QuayTron(platform::ui::Node& node, platform::ui::Tweens& tweens);
  ~QuayTron();
  QuayTron(const QuayTron&) = delete;
  QuayTron& operator=(const QuayTron&) = delete;

  float gocDich = 180;  // degrees of one turn, counter-clockwise
  double intTocdo = 4;  // seconds of one turn

  // Starts turning from the node's rotation now (its rest); again: no change.
  void start();
  // Stops and puts the node back at rest.
  void stop();
  bool dangQuay() const { return dangQuay_; }

  // The picture of a soft golden light with rays ("tia_sang") in the atlas.
  static void dangKyHinh();

 private:
  void vong();  // one turn from rest
  platform::ui::Node& node_;
  platform::ui::Tweens& tweens_;
  platform::ui::TweenId tween_ = 0;
  float gocNghi_ = 0;
  bool dangQuay_ = false;
};

}  // namespace shell
