#pragma once
// A card on screen: a card value that owns the pictures that draw it. Its
// children are the face "Ngua" (with the invisible hit area "NutBai" that makes
// it clickable), the sideways small suit "ChatBeNgang" shown on revealed hands
// of the side seats, and the played-earlier mark "DanhDau".
#include <string>

#include "platform/ui/node.h"
#include "tienlen/bc.h"

namespace tlmn {

class DanhSachBai;
class Bai;

// Composing a face from parts, for card art that is drawn from pieces rather
// than one picture per card: the small suit, the rank symbol, and the centre
// symbol (3 to 10, ace, two) or the court picture (jack, queen, king).
struct TaoBai {
  static std::string tenChat(int chat);          // "bich", "tep", "ro", "co"
  static std::string chuSo(int so);              // "3".."10", "J", "Q", "K", "A", "2"
  static std::string mau(int chat);              // "d" spades and clubs, "o" diamonds and hearts
  static std::string chatNho(int chat);          // "card-" + suit + "-b"
  static std::string kyHieuSo(int so, int chat); // rank text + colour letter: "Qo"
  static std::string hinhGiua(int so, int chat); // "card-co" or "card_Q_o"
  // Adds the parts under the view's face: small suit at +1, rank symbol at +2,
  // centre symbol or picture at +3 above the face (the mark stays at +4).
  static void ghep(Bai& view);
};

class Bai : public platform::ui::Node, public BC {
 public:
  // Height to which a selected card's face is raised.
  static constexpr float DO_NANG_CHON = 20;

  Bai();
  Bai(int so, int chat, DanhSachBai* row = nullptr);
  explicit Bai(const BC& gt, DanhSachBai* row = nullptr);

  // Face picture of a card: "3".."13" for the 3 to the king, "1" for the ace,
  // "2" for the two, then the suit letter b, t, r, c.
  static std::string sName(int so, int chat);
  // Sideways suit picture: "card-" + bich/tep/ro/co + "-b".
  static std::string tenChat(int chat);
  // Adds the 52 face pictures, by these names, to the atlas (our own drawing,
  // in the house style; a front end may replace them by registering again).
  static void dangKyHinhBai();

  void init(int so, int chat, DanhSachBai* row);
  void init(int so, int chat);
  // Makes a view that came off a row exactly what a new Bai(so, chat, row)
  // is, so rows can use their views again; false, changing nothing, when its
  // parts are no longer the ones it was built with (something was added).
  bool lamMoi(int so, int chat, DanhSachBai* row);
  // The view still has exactly the parts it was built with.
  bool nguyenBan() const;
  BC giaTri() const { return BC(so, chat); }

  // (The small ones are here so the many calls of a tap or a layout stay inline.)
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
  // The person taps the card: flips the selection and tells the hand row.
  void onClick();
  void setNenY(float y) { matNgua->position.y = y; }

  DanhSachBai* dsBai = nullptr;
  platform::ui::Sprite* matNgua = nullptr;
  platform::ui::Sprite* DanhDau = nullptr;
  platform::ui::Sprite* ChatBeNgang = nullptr;
  platform::ui::Button* nut = nullptr;

 private:
  friend class DanhSachBai;  // its cleared views are made new by datLai
  void taoHinh();
  // lamMoi's work on a view known to be as built whose life tokens have expired.
  void datLai(int so, int chat, DanhSachBai* row);
  bool chon_ = false;
  int depth_ = 0;
};

}  // namespace tlmn
