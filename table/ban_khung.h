#pragma once
// The frame every table stands on. A game is one routine (choiVan: deal,
// turns until the end, settle) on the scheduler; every wait of the game goes
// through cho(), so the pacing and the pause belong to that routine and no
// flag is polled per frame. A new game stops the old routine and everything it
// started. The room holds a table through the narrow interface BanChoi.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/routine.h"
#include "platform/scheduler.h"
#include "platform/signal.h"
#include "table/so_cai.h"
#include "table/thiet_lap.h"

namespace table {

// What the room needs of a table: its buttons (new game, deal again), the
// exit charge, pause on focus loss, the rewarded video, the toast.
class BanChoi {
 public:
  virtual ~BanChoi() = default;
  virtual void batDau() = 0;                // the table's start: its first game
  virtual void vanMoi() = 0;                // the new-game button
  virtual bool coTheChiaLai() const = 0;    // deal again is allowed now
  virtual bool ketThuc() const = 0;         // the game has ended
  virtual bool dangTamDung() const = 0;
  virtual void tamDung() = 0;               // the app lost the focus
  virtual void tiepTuc() = 0;               // and has it back
  virtual std::int64_t tienCuocBan() const = 0;
  virtual std::int64_t tienNguoiChoi() const = 0;
  virtual void datTienNguoiChoi(std::int64_t tien) = 0;  // the exit charge, a reward
  virtual std::int64_t tienThangCuoi() const = 0;  // the person's last winnings (the video pays them again)
  // What leaving a game that has not ended costs the person.
  virtual std::int64_t tienPhatThoat() const { return 4 * tienCuocBan(); }
  virtual void thongBao(const std::string& text, double giay) = 0;  // the table's toast
  // The automatic player takes the person's seat, through the same taps and
  // buttons (the screenshot verb's demonstration games).
  virtual void tuDongNguoiChoi() = 0;
};

class KhungBan : public BanChoi {
 public:
  explicit KhungBan(platform::Scheduler& lich);
  ~KhungBan() override;
  KhungBan(const KhungBan&) = delete;
  KhungBan& operator=(const KhungBan&) = delete;

  platform::Scheduler& lich;
  SoCai soCai;

  bool ketThuc() const override { return isKetThucVan; }
  bool dangTamDung() const override { return isPause; }
  void tamDung() override { isPause = true; }
  void tiepTuc() override;
  std::int64_t tienNguoiChoi() const override { return soCai.tien(0); }
  void datTienNguoiChoi(std::int64_t tien) override { soCai.datTien(0, tien); }

  bool isKetThucVan = false;
  bool isPause = false;
  // Called as every game begins, the table's first included (the gift box
  // counts games through it).
  std::function<void()> khiVanMoi;
  // Virtual seconds since the current game began (until its end, once ended).
  double thoiGianVan() const { return (isKetThucVan ? ketThucLuc_ : lich.now()) - batDauLuc_; }
  // The game routine is running.
  bool dangChoi() const { return lich.isRunning(van_); }
  // Holds for as long as the table is paused (see the protected note).
  platform::Routine choTiepTuc();

 protected:
  // Starts a game: the routine of the last one stops first, with all it started.
  void batDauVan();
  // Stops the game routine (a table that goes).
  void dungVan();
  // The game has ended (its routine settles, then ends).
  void danhDauKetThuc();
  // The game: deal, turns until the end, settle.
  virtual platform::Routine choiVan() = 0;
  // Every wait of a game is a plain timed wait followed by the pause hold:
  //   co_await platform::wait(giay);
  //   if (isPause) co_await choTiepTuc();
  // (two steps, so the common case costs no routine of its own).

 private:
  platform::RoutineHandle van_;
  platform::Signal<bool> tiep_;
  double batDauLuc_ = 0;
  double ketThucLuc_ = 0;
};

}  // namespace table
