#pragma once
// The seats of a Tiến lên table: the person's seat (ID 0) and the three
// computer seats (IDs 1..3). A seat keeps its hand twice, as the sorted card
// list and as its grouping, its chips (never below 0), its pass and cóng state,
// and its parts on screen. The table drives the seats; the seats reach the
// table only through BanChoiChoNgoi.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/ui/node.h"
#include "shell/ham_he_thong.h"
#include "shell/hang_so.h"
#include "tienlen/bai_view.h"
#include "tienlen/danh_sach_bai.h"
#include "tienlen/tinh_danh.h"
#include "tienlen/trang_thai_danh.h"

namespace tlmn {

class ChoNgoi;

// The remote settings the computer player reads, copied into its table context.
void docCauHinh(BanTinhDanh& ban);

// What the seats need from the table controller.
class BanChoiChoNgoi {
 public:
  virtual ~BanChoiChoNgoi() = default;
  // The table's bet.
  virtual std::int64_t tienCuocBan() const = 0;
  // The play on the table, ascending; empty when the seat to play leads.
  virtual const std::vector<BC>& baiVuaDanh() const = 0;
  virtual TrangThaiDanh trangThaiVuaDanh() const = 0;
  // A seat has emptied its hand: append it to the finishing order.
  virtual void themHetBai(ChoNgoi& ghe) = 0;
  // The table's play routine: lays these views down as the seat's play. The
  // views stay in the node tree; the table moves them onto its own rows.
  virtual void Danh(ChoNgoi& ghe, const std::vector<Bai*>& views, const TrangThaiDanh& tt) = 0;
  // A seat has passed: the table asks for the next turn.
  virtual void BoLuot() = 0;
  // The table's scheduler (delayed display steps); none: they run at once.
  virtual platform::Scheduler* lich() { return nullptr; }
  // The table's toast: the text of a localization key for some seconds.
  virtual void thongBao(const std::string& /*key*/, double /*giay*/) {}
  // The person's play and pass buttons.
  virtual platform::ui::Button* nutDanh() { return nullptr; }
  virtual platform::ui::Button* nutBo() { return nullptr; }
};

class ChoNgoi : public TayBai {
 public:
  ChoNgoi(std::int32_t id, std::string ten, bool isMay);
  virtual ~ChoNgoi();
  ChoNgoi(const ChoNgoi&) = delete;
  ChoNgoi& operator=(const ChoNgoi&) = delete;

  std::int32_t ID;
  std::string Ten;
  bool isMay;
  BanChoiChoNgoi* banChoi = nullptr;
  // The saved profile: the person's purse, the stored bet level. None: a seat
  // that stores nothing and takes the bet 50.
  shell::HamHeThong* heThong = nullptr;
  virtual void ganBanChoi(BanChoiChoNgoi* ban) { banChoi = ban; }
  bool isBoLuot = false;
  bool isCong = false;
  std::int32_t trangThai = shell::HangSo::CHUA_DEN_LUOT;

  // On-screen parts, made by taoGiaoDien; all null for a seat without a scene.
  platform::ui::Node* goc = nullptr;          // the seat's own object
  platform::ui::Grid* baiUp = nullptr;        // face-down backs laid out while dealing
  platform::ui::Sprite* baiTayUp = nullptr;   // the face-down hand, half transparent after a pass
  platform::ui::Label* soBaiLable = nullptr;  // cards in hand
  platform::ui::Label* tienLable = nullptr;   // chips
  platform::ui::Sprite* denLuot = nullptr;    // turn marker
  platform::ui::Node* goCong = nullptr;       // cóng badge
  platform::ui::Node* ketQua = nullptr;       // anchor of the money and rank badges

  // Builds the seat's parts under parent (the table scene's seat object).
  virtual void taoGiaoDien(platform::ui::Node& parent);

  std::int64_t Tien() const { return tien_; }
  void Tien(std::int64_t v);  // stores max(v, 0) and refreshes the label
  virtual void capNhatTien();
  virtual std::string chuoiTien() const;  // the text the chips label shows

  virtual void vanMoi();
  virtual void chiaBai(const std::vector<BC>& list);
  void xepbai();
  // Regroups the hand (sorted) at once: the strategy, the completion and the
  // end-of-game count must never see a hand that has changed since.
  void capNhatLaiBoBai();
  void danh(const std::vector<Bai*>& views, const TrangThaiDanh& tt);
  void boLuot();
  void luotMoi();
  void chon(bool on);
  void removeBaiUp(int n);
  Bai& taoBai(const BC& card, DanhSachBai* row, int depth);
  Bai& taoBai(const BC& card, platform::ui::Node& parent, int depth);

 protected:
  std::int64_t cuocBan() const;
  // Where the seat's own card views are created: its scene object, or a loose
  // node of its own while it has none.
  platform::ui::Node& chaBai();
  std::int64_t tien_ = 0;

 private:
  std::unique_ptr<platform::ui::Node> gocRieng_;
};

class May : public ChoNgoi {
 public:
  May(std::int32_t id, std::string ten, platform::Random* random);

  platform::Random* random;
  std::unique_ptr<DanhSachBai> dsBaiThoi;  // the cards left, shown when a game ends

  void taoGiaoDien(platform::ui::Node& parent) override;
  void capNhatTien() override;
  // Chips at table start: 26..167 times the stored bet.
  void tienLucDau(std::int64_t mucCuoc);
  void tienLucDau();
  // A new game: chips at or below the bet are refilled to 68..167 times it.
  void vanMoi(std::int64_t mucCuoc);
  void vanMoi() override;
  void chiaBai(const std::vector<BC>& list) override;
  // Plays the chosen cards: one face-up view each under the seat, then danh.
  void tudongDanh(const std::vector<BC>& values, const TrangThaiDanh& tt);
  // Sum of the grouping's sizes, in cards.
  int soCayTrongBo() const;
};

class NguoiChoi : public ChoNgoi {
 public:
  NguoiChoi();
  ~NguoiChoi() override;

  void ganBanChoi(BanChoiChoNgoi* ban) override;
  std::unique_ptr<DanhSachBaiNguoiChoi> dsBaiTay;

  void taoGiaoDien(platform::ui::Node& parent) override;
  void capNhatTien() override;
  // "$" and the plain digits up to 10,000,000 chips, the short form above.
  std::string chuoiTien() const override;
  // Chips at table start: the stored purse, 0 if negative.
  void tienLucDau();
  void vanMoi() override;
  void chiaBai(const std::vector<BC>& list) override;
  void xeplaibai();
  void onClickDanh();
  void onClickBo();
  void capnhatBaitay();

 private:
  platform::Scheduler* lichDaHen_ = nullptr;  // where the delayed layout was scheduled
  // The play being made and its values, kept between plays for their room.
  std::vector<Bai*> dangDanh_;
  std::vector<BC> giaTriDanh_;
};

}  // namespace tlmn
