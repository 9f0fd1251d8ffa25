// The table frame: a game is one routine whose waits hold for a pause (the
// routine goes on where it was once resumed), and a new game stops the old
// routine with everything it started.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scheduler.h"
#include "table/ban_khung.h"

namespace {

// A game of three steps one second apart; it also leaves a call for 1.5 s.
class BanThu : public table::KhungBan {
 public:
  explicit BanThu(platform::Scheduler& l) : KhungBan(l) {}
  ~BanThu() override { dungVan(); }

  std::vector<std::string> buoc;  // "game.step@time"

  void batDau() override { vanMoi(); }
  void vanMoi() override {
    ++van_;
    batDauVan();
  }
  bool coTheChiaLai() const override { return true; }
  std::int64_t tienCuocBan() const override { return 0; }
  std::int64_t tienThangCuoi() const override { return 0; }
  void thongBao(const std::string&, double) override {}
  void tuDongNguoiChoi() override {}

 private:
  void ghi(const std::string& viec) { buoc.push_back(std::to_string(van_) + "." + viec + "@" + gio()); }
  std::string gio() const {
    const long ms = static_cast<long>(lich.now() * 1000 + 0.5);
    return std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100);
  }
  platform::Routine choiVan() override {
    lich.invoke(this, "nhac", 1.5, [this] { ghi("nhac"); });
    for (int i = 1; i <= 3; ++i) {
      co_await platform::wait(1.0);
      if (isPause) co_await choTiepTuc();
      ghi(std::to_string(i));
    }
    danhDauKetThuc();
  }
  int van_ = 0;
};

TEST(KhungBan, APauseHoldsTheGameWhereItIsAndResumeGoesOnFromThere) {
  platform::Scheduler lich;
  BanThu ban(lich);
  ban.batDau();
  EXPECT_TRUE(ban.dangChoi());
  lich.runUntil(0.5);
  ban.tamDung();
  ban.tamDung();  // a second pause changes nothing
  EXPECT_TRUE(ban.dangTamDung());
  lich.runUntil(5.0);
  EXPECT_EQ(ban.buoc, (std::vector<std::string>{"1.nhac@1.5"})) << "no step of the game while paused";
  EXPECT_TRUE(ban.dangChoi());
  ban.tiepTuc();
  ban.tiepTuc();  // resuming twice changes nothing
  lich.runUntil(20.0);
  // The wait that ran out during the pause ends at the resume, the others take their time.
  EXPECT_EQ(ban.buoc, (std::vector<std::string>{"1.nhac@1.5", "1.1@5.0", "1.2@6.0", "1.3@7.0"}));
  EXPECT_TRUE(ban.ketThuc());
  EXPECT_FALSE(ban.dangChoi());
  EXPECT_DOUBLE_EQ(ban.thoiGianVan(), 7.0) << "the game's time stops at its end";
}

TEST(KhungBan, ANewGameStopsTheOldRoutineAndItsCalls) {
  platform::Scheduler lich;
  BanThu ban(lich);
  ban.batDau();
  lich.runUntil(1.2);
  ban.vanMoi();
  EXPECT_FALSE(ban.ketThuc());
  EXPECT_DOUBLE_EQ(ban.thoiGianVan(), 0.0);
  lich.runUntil(3.0);
  // Paused between games' steps: the new game holds too.
  ban.tamDung();
  lich.runUntil(9.0);
  ban.tiepTuc();
  lich.runUntil(20.0);
  EXPECT_EQ(ban.buoc, (std::vector<std::string>{"1.1@1.0", "2.1@2.2", "2.nhac@2.7", "2.2@9.0", "2.3@10.0"}));
  EXPECT_TRUE(ban.ketThuc());
  EXPECT_EQ(lich.routineCount(&ban), 0u);
  EXPECT_FALSE(lich.isInvoking(&ban));
}

}  // namespace
