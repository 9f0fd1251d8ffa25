#pragma once
// A headless Phỏm table on the virtual clock with a fixed deal and pile, the
// seats played by scripts: a computer seat's script gives its moves ("boc",
// "an", "danh 13r", "danh-boc": discard the card just drawn, "u"), falling
// back to the computer player when it runs out; the person's script presses
// the buttons through the controls ("boc", "an", "danh X", "danh-boc", "ha",
// "gui X", "xong", "u"), and with an empty script nothing is pressed. The
// events are kept with their virtual time.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "phom/ban_choi_phom.h"
#include "platform/engine.h"
#include "shell/hang_so.h"

namespace phom_test {

struct GhiSuKien : Phom::NguoiXemPhom {
  explicit GhiSuKien(Phom::BanChoiPhom& b) : ban(b) { ban.nguoiXem.push_back(this); }
  ~GhiSuKien() override { std::erase(ban.nguoiXem, static_cast<Phom::NguoiXemPhom*>(this)); }
  GhiSuKien(const GhiSuKien&) = delete;
  GhiSuKien& operator=(const GhiSuKien&) = delete;
  void xem(const Phom::SuKienPhom& e) override { da.emplace_back(ban.thoiGianVan(), e); }
  std::vector<Phom::SuKienPhom> loai(Phom::SuKienPhom::Loai l) const {
    std::vector<Phom::SuKienPhom> v;
    for (const auto& [t, e] : da)
      if (e.loai == l) v.push_back(e);
    return v;
  }
  double luc(Phom::SuKienPhom::Loai l) const {
    for (const auto& [t, e] : da)
      if (e.loai == l) return t;
    return -1;
  }
  Phom::BanChoiPhom& ban;
  std::vector<std::pair<double, Phom::SuKienPhom>> da;
};

// Computer seats by script.
struct MayKichBan : Phom::MayPhom {
  std::array<std::deque<std::string>, 4> kichBan;
  bool quyetDinhNgay(Phom::BanChoiPhom& ban, int g, Phom::NuocPhom& nuoc, double& giay) override;
};

// The person by script, through the controls.
struct NguoiKichBan : Phom::GheQuyetDinhPhom {
  std::deque<std::string> kichBan;
  std::vector<std::string> biTuChoi;  // presses the controls refused
  bool choi(Phom::BanChoiPhom& ban);
  bool quyetDinhNgay(Phom::BanChoiPhom& ban, int g, Phom::NuocPhom& nuoc, double& giay) override;
  platform::Routine quyetDinh(Phom::BanChoiPhom& ban, int g, Phom::NuocPhom& nuoc) override;
};

struct BanPhom : ::testing::Test {
  std::unique_ptr<platform::Engine> engine = platform::makeHeadlessEngine(7);
  std::unique_ptr<Phom::BanChoiPhom> ban;
  MayKichBan may;
  NguoiKichBan nguoi;
  std::unique_ptr<GhiSuKien> ghi;

  // A table at this bet with these chips; the deal and pile are the next game's.
  void datBan(std::int32_t cuoc, std::array<std::int64_t, 4> tien = {100000, 100000, 100000, 100000}) {
    engine->store().setInt(shell::HangSo::KEY_DUNG, 0);
    engine->store().setInt(shell::HangSo::KEY_TIEN_CUOC, cuoc);
    ban = std::make_unique<Phom::BanChoiPhom>(*engine);
    ban->quyetDinh = {&nguoi, &may, &may, &may};
    ghi = std::make_unique<GhiSuKien>(*ban);
    thietLap(cuoc, tien);
    if (truocBatDau) truocBatDau();
    ban->batDau();
  }
  void thietLap(std::int32_t cuoc, std::array<std::int64_t, 4> tien) {
    ban->thietLap = {};
    ban->thietLap.seed = 3;
    ban->thietLap.cuoc = cuoc;
    ban->thietLap.tien = tien;
    ban->thietLap.nguoiDiDau = cai;
    ban->thietLap.baiCoDinh = tay;
    ban->nocCoDinh = noc;
  }
  std::function<void()> truocBatDau;  // runs once the table exists (a view joins it)
  int cai = 0;
  std::array<std::string, 4> tay;
  std::string noc;

  // Runs the clock until the game ends or nothing is left to run within the bound.
  void choi(double gioiHan = 600) {
    platform::Scheduler& l = engine->scheduler();
    while (!ban->ketThuc() && ban->thoiGianVan() < gioiHan && l.nextDue() < 1e300) l.advanceToNext(gioiHan);
  }
  // Runs the clock to game time t (or the end).
  void choiDen(double t) {
    platform::Scheduler& l = engine->scheduler();
    l.runUntil(l.now() + (t - ban->thoiGianVan()));
  }
  std::int64_t tien(int g) const { return ban->soCai.tien(g); }
};

}  // namespace phom_test
