#pragma once
// A card on screen, for every game: it shows a card (its game's rank and suit
// codes) but is no card value; the game's rows create and drop views as its
// events come. Its children are the face "Ngua" (with the invisible hit area
// "NutBai" that makes it clickable), the sideways small suit "ChatBeNgang"
// shown on revealed hands of the side seats, and the played-earlier mark
// "DanhDau".
#include <string>

#include "platform/ui/node.h"

namespace table {

class DanhSachBai;

// The names a game gives its card pictures.
struct TenHinhBai {
  std::string (*mat)(int so, int chat) = nullptr;  // the face picture
  std::string (*chatNgang)(int chat) = nullptr;    // the sideways small suit
  int soHaiChu = -1;  // the rank whose index is two characters: its small suit sits lower
};

class Bai : public platform::ui::Node {
 public:
  // Height to which a selected card's face is raised.
  static constexpr float DO_NANG_CHON = 20;

  Bai();
  Bai(int so, int chat, const TenHinhBai& ten, DanhSachBai* row = nullptr);

  int so = 0;    // the card shown, in its game's codes
  int chat = 0;
  bool la(int s, int c) const { return so == s && chat == c; }
  template <class C>
  bool la(const C& c) const { return so == c.so && chat == c.chat; }

  void init(int so, int chat, const TenHinhBai& ten, DanhSachBai* row);
  // Makes a view that came off a row exactly what a new view of this card
  // is, so rows can use their views again; false, changing nothing, when its
  // parts are no longer the ones it was built with (something was added).
  bool lamMoi(int so, int chat, const TenHinhBai& ten, DanhSachBai* row);
  // The view still has exactly the parts it was built with.
  bool nguyenBan() const;

  bool Chon() const { return chon_; }
  void Chon(bool on) {
    setNenY(on ? DO_NANG_CHON : 0);
    chon_ = on;
  }
  int Depth() const { return depth_; }
  void Depth(int d) {
    matNgua->depth = d;
    ChatBeNgang->depth = d + 1;
    DanhDau->depth = d + 4;
    depth_ = d;
  }
  void setDanhDau(bool on);
  void hienChatBe();
  void enabledButton(bool on);
  bool clickable() const;
  // The person taps the card: its row is told (the game decides what a tap selects).
  void onClick();
  void setNenY(float y) { matNgua->position.y = y; }

  DanhSachBai* dsBai = nullptr;
  const TenHinhBai* ten = nullptr;
  platform::ui::Sprite* matNgua = nullptr;
  platform::ui::Sprite* DanhDau = nullptr;
  platform::ui::Sprite* ChatBeNgang = nullptr;
  platform::ui::Button* nut = nullptr;

 private:
  friend class DanhSachBai;  // its cleared views are made new by datLai
  void taoHinh();
  // lamMoi's work on a view known to be as built whose life tokens have expired.
  void datLai(int so, int chat, const TenHinhBai& ten, DanhSachBai* row);
  bool chon_ = false;
  int depth_ = 0;
};

}  // namespace table
