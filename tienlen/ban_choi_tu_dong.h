#pragma once
// An automatic player for the person's seat, for headless games: when the
// person's buttons are showing it picks a play with the computer player's own
// strategy and makes it the way a person does, by tapping cards of the hand
// row (the selection completion may join in) and pressing play or pass.
#include <cstdint>

#include "platform/random.h"
#include "platform/scheduler.h"
#include "tienlen/ban_choi_tlmn.h"
#include "tienlen/tinh_danh.h"

namespace tlmn {

class NguoiChoiTuDong {
 public:
  // Looks at the table every frame of the table's scheduler; with moiKhung
  // false the caller calls buoc() between frames instead.
  explicit NguoiChoiTuDong(BanChoiTlmn& ban, std::uint64_t seed = 1, bool moiKhung = true);
  ~NguoiChoiTuDong();
  NguoiChoiTuDong(const NguoiChoiTuDong&) = delete;
  NguoiChoiTuDong& operator=(const NguoiChoiTuDong&) = delete;

  // When it is the person's turn and the buttons are showing, plays or passes
  // through them; true when it pressed a button. (The look is inline: it runs
  // every frame, the play a dozen times a game.)
  bool buoc() { return denLuot() && choi(); }

  platform::Random random;
  std::int64_t soLanDanh = 0;  // plays pressed
  std::int64_t soLanBo = 0;    // passes pressed
  // Plays that went out as another selection than the one chosen (the
  // completion changed it, or the chosen cards could not be selected).
  std::int64_t soLanLech = 0;

 private:
  bool denLuot() const {
    return !ban_.isKetThucVan && ban_.nguoiDangDanh == &ban_.nguoiChoi && ban_.btDanh->active &&
           ban_.nguoiChoi.dsBaiTay;
  }
  bool choi();                // plays or passes
  bool chamBai(const BC& c);  // taps the view of a card; false when it has none
  BanChoiTlmn& ban_;
  platform::FrameCallbackId khung_ = 0;
  bool coKhung_ = false;
};

}  // namespace tlmn
