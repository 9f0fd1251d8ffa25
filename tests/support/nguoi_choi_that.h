#pragma once
// A person at the program, headless: the scenes from the lobby on, taps with
// the pointer that must land on the node they aim at (nothing drawn over
// it), buttons pressed the same way, and the purse and the game counter as
// stored. Game-neutral: each game's test reads its own table and view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/scene.h"
#include "rooms/canh.h"
#include "rooms/phong_choi.h"
#include "shell/ham_he_thong.h"
#include "shell/hang_so.h"

namespace rooms_test {

class NguoiChoiThat {
 public:
  explicit NguoiChoiThat(std::uint64_t seed) : engine(platform::makeHeadlessEngine(seed)), canh(*engine) {
    platform::ui::Label::setLookup([e = engine.get()](const std::string& k, const std::vector<std::string>& a) {
      return e->text().format(k, a);
    });
    rooms::dangKyCanh(canh);
    canh.load(shell::HangSo::SCENE_SANH_CHO);
    canh.applyPending();
    khung();
  }
  ~NguoiChoiThat() { platform::ui::Label::setLookup({}); }

  platform::ui::Node& root() { return canh.current()->root(); }
  const std::string& tenCanh() { return canh.current()->name(); }
  void khung() { canh.frame(buocKhung); }
  bool chamTai(platform::ui::Node& n, platform::ui::Vec2 diem) {
    const platform::ui::Vec2 p = n.worldTransform().apply(diem);
    if (platform::ui::hitTest(root(), p) != &n) return false;
    canh.pointerDown(p);
    canh.pointerUp(p);
    return true;
  }
  bool bam(const std::string& ten) {
    platform::ui::Button* b = nut(ten);
    const bool ok = b && b->activeInHierarchy() && b->enabled && chamTai(*b, {0, 0});
    khung();
    return ok;
  }
  platform::ui::Button* nut(const std::string& ten) { return root().findAs<platform::ui::Button>(ten); }
  bool hien(const std::string& ten) {
    platform::ui::Button* b = nut(ten);
    return b && b->activeInHierarchy();
  }
  // shown and pressable
  bool bat(const std::string& ten) { return hien(ten) && nut(ten)->enabled; }
  std::vector<platform::ui::Node*> baiTrenTay() {
    std::vector<platform::ui::Node*> v;
    for (auto& c : root().find("dsBaiTay")->children()) v.push_back(c.get());
    return v;
  }
  // a card of the hand is tapped on its left edge, the part the next card leaves showing
  bool cham(platform::ui::Node& bai) {
    auto* n = bai.findAs<platform::ui::Button>("NutBai");
    return n && chamTai(*n, {-n->size.x / 2 + 10, n->size.y / 4});
  }
  rooms::PhongChoi& phong() { return *canh.current()->findBehaviour<rooms::PhongChoi>(); }
  std::int64_t tui() { return shell::HamHeThong(engine->store()).tienNguoiChoi(); }
  std::int64_t soVan() { return engine->store().getInt(shell::HangSo::KEY_SO_VAN, 0); }

  std::unique_ptr<platform::Engine> engine;
  platform::ui::SceneManager canh;
  double buocKhung = 0.05;  // virtual seconds a frame
};

}  // namespace rooms_test
