#pragma once
// The Sâm table's view on a headless engine with a scene root, the texts in
// English (the program's own lookup), the sounds the table played.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ban_fixture.h"
#include "platform/services/audio.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "samloc/view/ban_view.h"

namespace sam_test {

struct ManHinhSam : BanSam {
  platform::ui::Node root{"scene"};
  std::unique_ptr<platform::ui::Tweens> tweens;
  std::unique_ptr<SamLoc::View::BanSamView> view;

  void SetUp() override {
    BanSam::SetUp();
    platform::ui::Label::setLookup([e = engine.get()](const std::string& k, const std::vector<std::string>& a) {
      return e->text().format(k, a);
    });
    engine->text().setLanguage("English");
    tweens = std::make_unique<platform::ui::Tweens>(lich());
    view = std::make_unique<SamLoc::View::BanSamView>(*ban, root, *tweens);
  }
  void TearDown() override {
    view.reset();
    tweens.reset();
    BanSam::TearDown();
    platform::ui::Label::setLookup({});
  }
  const std::vector<std::string>& amThanh() const {
    return dynamic_cast<platform::SilentAudio&>(engine->audio()).played();
  }
  bool daPhat(const std::string& ten) const {
    const auto& v = amThanh();
    return std::find(v.begin(), v.end(), ten) != v.end();
  }
  // The labels showing this text under a node (every mark of the seat).
  static int demChu(const platform::ui::Node& n, const std::string& text) {
    int k = 0;
    if (const auto* l = dynamic_cast<const platform::ui::Label*>(&n); l && l->text == text && l->activeInHierarchy()) ++k;
    for (const auto& c : n.children()) k += demChu(*c, text);
    return k;
  }
  // Runs until the seat has played (or the game ends); false when it never did.
  bool denKhiDanh(int ghe, double toiDa = 60) {
    const double het = lich().now() + toiDa;
    auto daDanh = [&] {
      return std::any_of(suKien->da.begin(), suKien->da.end(), [ghe](const auto& p) {
        return p.second.loai == SamLoc::SuKienSam::DANH && p.second.ghe == ghe;
      });
    };
    while (!daDanh() && !ban->ketThuc() && lich().now() < het) lich().advanceToNext(0.1);
    return daDanh();
  }
};

}  // namespace sam_test
