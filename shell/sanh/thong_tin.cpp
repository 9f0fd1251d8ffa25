#include "shell/sanh/thong_tin.h"

#include "platform/ui/art.h"
#include "shell/ham_ve_string.h"

namespace shell {

namespace ui = platform::ui;
namespace art = platform::ui::art;

ThongTin::ThongTin(std::string name) : ui::Node(std::move(name)) {
  size = {330, 92};
  auto& khung = add<ui::Sprite>("khung", "bang_toi");
  khung.size = {330, 84};
  khung.position = {40, 0};
  for (int i = 0; i < 5; ++i) {
    avata[i] = &add<ui::Sprite>("avata" + std::to_string(i + 1), "avata" + std::to_string(i + 1));
    avata[i]->size = {84, 84};
    avata[i]->position = {-90, 0};
    avata[i]->depth = 2;
    avata[i]->active = i == 0;
  }
  ten = &add<ui::Label>("ten", "", 24);
  ten->setKey("ThongTin_Ten");
  ten->align = ui::Align::Left;
  ten->position = {-38, 16};
  ten->bold = true;
  ten->color = art::kCream;
  ten->depth = 2;
  auto& xu = add<ui::Sprite>("xu", "chip_vang");
  xu.size = {28, 28};
  xu.position = {-24, -17};
  xu.depth = 2;
  gold = &add<ui::Label>("gold", "", 26);
  gold->align = ui::Align::Left;
  gold->position = {-4, -17};
  gold->bold = true;
  gold->color = art::kGoldLight;
  gold->depth = 2;
  chip = &add<ui::Label>("chip", "", 20);
  chip->active = false;  // the games are played for one purse; the chip line is kept for later
  chip->depth = 2;
}

void ThongTin::batDau(HamHeThong& heThong) {
  updateGold(heThong.tienNguoiChoi());
  chonAvata(heThong.avataNguoiChoi());
}

void ThongTin::updateGold(std::int64_t g) {
  gold->setText(HamVeString::sTienM(g, false));
}

void ThongTin::updateChip(std::int64_t c) {
  chip->setText(std::to_string(c));
}

void ThongTin::chonAvata(std::int32_t stt) {
  for (auto* a : avata) a->active = false;
  if (stt >= 1 && stt <= 5) avata[stt - 1]->active = true;
}

}  // namespace shell
