#pragma once
// A headless Tiến lên table on the virtual clock with fixed hands, the
// person's seat played through its controls (the taps and buttons a view
// passes in), the turn log and the ledger to state what happened, and the
// table's other events (the deal, toasts, play fast) as they came.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bai_chu.h"
#include "platform/engine.h"
#include "tienlen/ban_choi_tlmn.h"
#include "tienlen/nhat_ky_tlmn.h"

namespace tlmn_test {

// Every event of a table with its virtual game time, for what the turn log
// leaves out.
struct GhiSuKien : tlmn::NguoiXemTlmn {
  explicit GhiSuKien(tlmn::BanChoiTlmn& b) : ban(b) { ban.nguoiXem.push_back(this); }
  ~GhiSuKien() override { std::erase(ban.nguoiXem, static_cast<tlmn::NguoiXemTlmn*>(this)); }
  GhiSuKien(const GhiSuKien&) = delete;
  GhiSuKien& operator=(const GhiSuKien&) = delete;
  void xem(const tlmn::SuKienTlmn& e) override { da.emplace_back(ban.thoiGianVan(), e); }
  // The events of one kind.
  std::vector<tlmn::SuKienTlmn> loai(tlmn::SuKienTlmn::Loai l) const {
    std::vector<tlmn::SuKienTlmn> v;
    for (const auto& [t, e] : da)
      if (e.loai == l) v.push_back(e);
    return v;
  }
  tlmn::BanChoiTlmn& ban;
  std::vector<std::pair<double, tlmn::SuKienTlmn>> da;
};

struct Ban : ::testing::Test {
  std::unique_ptr<platform::Engine> engine = platform::makeHeadlessEngine(7);
  std::unique_ptr<tlmn::BanChoiTlmn> ban;
  std::unique_ptr<tlmn::NhatKyTlmn> nhatKy;
  std::unique_ptr<GhiSuKien> suKien;

  platform::Scheduler& lich() { return engine->scheduler(); }
  const tlmn::GheTlmn& ghe(int id) const { return ban->van.ghe[id]; }
  tlmn::DieuKhienTlmn& dk() { return ban->dieuKhien; }

  void SetUp() override {
    engine->store().setInt("key_tien_cuoc", 100);
    engine->store().setString("key_tien_nguoi_choi_moi", "100000");
    ban = std::make_unique<tlmn::BanChoiTlmn>(*engine);
    nhatKy = std::make_unique<tlmn::NhatKyTlmn>(*ban);
    suKien = std::make_unique<GhiSuKien>(*ban);
  }
  void TearDown() override {
    suKien.reset();
    nhatKy.reset();
    ban.reset();
  }

  // The next deal gives these hands (by seat ID) and this leader.
  void datBai(const std::string& h0, const std::string& h1, const std::string& h2, const std::string& h3,
              int cai) {
    ban->thietLap.baiCoDinh = {h0, h1, h2, h3};
    ban->thietLap.nguoiDiDau = cai;
  }

  // A new game (the new-game button): the log and the events start again
  // with it, as the ledger's payments do.
  void vanMoi() {
    nhatKy->nhatKy.xoa();
    suKien->da.clear();
    ban->vanMoi();
  }

  // The first game's two openings the tests start from, on fixed hands.
  // The person goes out with one king while the others hold 13: all three
  // are cóng and the game ends at once.
  void nguoiHetBaiNgay();
  // The person plays a king, then a 2, and goes out; seat 3 never plays (cóng).
  void nguoiHetBaiSauHaiNuoc();

  // Runs the table from event to event up to virtual time t.
  void chay(double t) { lich().runUntil(t); }

  // Runs the table until the person's buttons show or the game ends (bounded).
  bool denLuotNguoi(double toiDa = 120) {
    const double het = lich().now() + toiDa;
    while (lich().now() < het) {
      if (ban->ketThuc()) return false;
      if (dk().hienNut && ban->van.nguoiDangDanh == 0) return true;
      lich().advanceToNext(0.1);
    }
    ADD_FAILURE() << "the person's turn never came";
    return false;
  }
  void denHetVan(double toiDa = 300) {
    const double het = lich().now() + toiDa;
    while (!ban->ketThuc() && lich().now() < het) lich().advanceToNext(0.1);
    ASSERT_TRUE(ban->ketThuc()) << "the game never ended";
  }

  // The person taps these cards one by one (after clearing the selection)
  // and presses play; the selection must then be exactly these cards.
  void danh(const std::string& cards) {
    ASSERT_TRUE(denLuotNguoi()) << "waiting to play " << cards;
    dk().huyChon();
    const tlmn::DanhSachBC muon = S(cards);
    for (const tlmn::BC& c : muon) {
      if (std::find(dk().chon.begin(), dk().chon.end(), c) != dk().chon.end()) continue;
      ASSERT_TRUE(dk().cham(c)) << T({c}) << " is not in the person's hand";
    }
    ASSERT_EQ(T(dk().chon), T(muon));
    ASSERT_TRUE(dk().danhDuoc) << cards << " is not playable";
    ASSERT_TRUE(dk().bamDanh());
  }
  void bo() {
    ASSERT_TRUE(denLuotNguoi()) << "waiting to pass";
    ASSERT_TRUE(dk().hienBo) << "no pass button";
    ASSERT_TRUE(dk().bamBo());
  }

  // Payments of the game of one kind, as "payer>receiver:amount".
  std::vector<std::string> khoan(tlmn::KieuTien loai) const {
    std::vector<std::string> v;
    for (const auto& k : ban->soCai.cacKhoan())
      if (k.loai == loai)
        v.push_back(std::to_string(k.tra) + ">" + std::to_string(k.nhan) + ":" + std::to_string(k.soTien));
    return v;
  }
  std::vector<int> hetBai() const { return ban->van.listHetBai; }
  // The turn log: every line as "seat: what", or one seat's.
  std::vector<std::string> log(int g = -2) const { return nhatKy->dong(g); }
  // The turns handed out, in order, as "seat lead" / "seat answer".
  std::vector<std::string> luot() const {
    std::vector<std::string> v;
    for (const auto& d : nhatKy->nhatKy.dong)
      if (d.viec == "luot" || d.viec == "luot theo")
        v.push_back(std::to_string(d.ghe) + (d.viec == "luot" ? " lead" : " answer"));
    return v;
  }
  // The virtual game time of the first log line of seat g saying what (or,
  // for what ending in a space, starting with it); -1 for none.
  double luc(int g, const std::string& what) const {
    const bool dau = !what.empty() && what.back() == ' ';
    for (const auto& d : nhatKy->nhatKy.dong)
      if (d.ghe == g && (dau ? d.viec.rfind(what, 0) == 0 : d.viec == what)) return d.luc;
    return -1;
  }
  // The plays of seat g, in card text.
  std::vector<std::string> nuocDanh(int g) const {
    std::vector<std::string> v;
    for (const auto& d : nhatKy->nhatKy.dong)
      if (d.ghe == g && d.viec.rfind("danh ", 0) == 0) v.push_back(d.viec.substr(5));
    return v;
  }
  // One turn at a time: every play or pass is the move of the seat whose turn
  // came last, and no turn comes before the last one's move. Empty when it
  // holds, else the line that broke it.
  std::string motLuotMotNuoc() const {
    int cho = -1;  // the seat whose move is awaited
    for (const auto& d : nhatKy->nhatKy.dong) {
      const bool luotMoi = d.viec == "luot" || d.viec == "luot theo";
      const bool nuoc = d.viec == "bo" || d.viec.rfind("danh ", 0) == 0;
      if (luotMoi && cho >= 0)
        return std::to_string(d.ghe) + ": " + d.viec + " before seat " + std::to_string(cho) + " moved";
      if (nuoc && d.ghe != cho) return std::to_string(d.ghe) + ": " + d.viec + " out of turn";
      if (luotMoi) cho = d.ghe;
      if (nuoc) cho = -1;
    }
    return {};
  }
  // Every card of the game once: in a hand, or laid down once.
  std::string moiLaMotLan() const {
    const tlmn::VanTlmn& v = ban->van;
    for (int so = 1; so <= 13; ++so)
      for (int chat = 0; chat < 4; ++chat) {
        int n = v.demDanh[so - 1][chat];
        for (const tlmn::GheTlmn& g : v.ghe)
          n += static_cast<int>(std::count(g.lBaiTrenTay.begin(), g.lBaiTrenTay.end(), tlmn::BC(so, chat)));
        if (n != 1) return T({tlmn::BC(so, chat)}) + " is there " + std::to_string(n) + " times";
      }
    return {};
  }
};

inline std::vector<std::string> baTayMuoiBa();

// Three hands of 13 with no 2, no bomb and no instant win (ranks 3 to Q,
// dealt round the three seats), for the seats that are to hold 13 cards.
inline std::vector<std::string> baTayMuoiBa() {
  const char* so = "3456789TJQ";
  const char* chat = "btrc";
  std::vector<std::string> tay(3);
  int k = 0;
  for (int r = 0; so[r] && k < 39; ++r)
    for (int c = 0; c < 4 && k < 39; ++c, ++k) {
      std::string& t = tay[k % 3];
      if (!t.empty()) t += ",";
      t += so[r];
      t += chat[c];
    }
  return tay;
}

inline void Ban::nguoiHetBaiNgay() {
  const auto t = baTayMuoiBa();
  datBai("Kb", t[0], t[1], t[2], 0);
  ban->batDau();
  danh("Kb");
  chay(lich().now() + 0.1);
}

inline void Ban::nguoiHetBaiSauHaiNuoc() {
  const auto t = baTayMuoiBa();
  datBai("Kb,2c", "Kt,Ab", "Kr,At", t[0], 0);
  ban->batDau();
  danh("Kb");
  danh("2c");
  denHetVan();
}

}  // namespace tlmn_test
