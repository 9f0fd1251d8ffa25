#pragma once
// The person's purse and saved profile on the store: the purse (kept as the
// decimal text of a 64-bit amount), the bet level, the games counter and the
// avatar, plus the two one-off operations of the lobbies (delete every saved
// value; carry over the purse of an earlier release).
//
//   shell::HamHeThong heThong{engine.store()};
//   heThong.congTienNguoiChoi(2000);
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store.h"

namespace shell {

class HamHeThong {
 public:
  explicit HamHeThong(platform::Store& store) : store_(store) {}

  // The purse; an absent key reads as the start purse 5000. A text that is
  // not a decimal 64-bit amount (a damaged or hand-edited profile) also reads
  // as 5000, and the bad value is logged once. An integer found under the key
  // (written so by an earlier build) is read as the purse and rewritten as text.
  std::int64_t tienNguoiChoi();
  void capNhatTienNguoiChoi(std::int64_t tien);
  // Adds delta to the purse (no lower bound).
  void congTienNguoiChoi(std::int64_t delta);

  // Bet level, default 50; a stored value outside 32 bits reads as 50.
  std::int32_t mucCuoc();
  void capNhatTienCuoc(std::int32_t cuoc);

  // Games finished, in all four games.
  std::int32_t sovan();
  void tangSovan();

  // The person's record: games won, and the biggest win of one game (kept
  // when a game's winnings exceed it).
  std::int64_t soVanThang();
  std::int64_t tienThangLonNhat();
  void ghiTienThang(std::int64_t tien);

  // Chosen avatar, 1..5 (default 1).
  std::int32_t avataNguoiChoi();
  void capNhatAvataNguoiChoi(std::int32_t n);

  // Deletes every saved value. With a start purse, the purse is then stored
  // as its decimal text, so it reads back as that amount.
  void xoaDuLieu(std::optional<std::int64_t> tienBatDau = std::nullopt);

  // The purse of an earlier release: when the old integer key holds more than
  // 0 and the purse key is absent, the old amount becomes the purse (as
  // text). Returns true when it did.
  bool chuyenTienCu();

  // The strict reading of a purse text: optional blanks around, an optional
  // sign, decimal digits, within 64 bits.
  static std::optional<std::int64_t> docTien(std::string_view text);

 private:
  std::int32_t docInt32(const char* key, std::int32_t def);

  platform::Store& store_;
};

}  // namespace shell
