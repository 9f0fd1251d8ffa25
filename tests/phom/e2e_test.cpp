// From the lobby to the end of whole Phỏm games and back, the way a person
// plays: the Phỏm tile, a bet in the chooser, play; then every turn by the
// buttons (Draw or Eat, a tap on a card and Discard, Lay down, Done, Ù), the
// end panel, a new game, and back twice. The purse in the store must be the
// person's chips at every end.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "phom/ban_choi_phom.h"
#include "phom/view/ban_phom_view.h"
#include "platform/engine.h"
#include "platform/ui/scene.h"
#include "rooms/canh.h"
#include "rooms/phong_choi.h"
#include "shell/ham_he_thong.h"
#include "shell/hang_so.h"
#include "tests/support/nguoi_choi_that.h"

namespace {

namespace ui = platform::ui;
using shell::HangSo;

class NguoiThat : public rooms_test::NguoiChoiThat {
 public:
  using NguoiChoiThat::NguoiChoiThat;
  Phom::BanChoiPhom& ban() { return dynamic_cast<Phom::BanChoiPhom&>(phong().ban()); }
  Phom::BanPhomView& view() { return dynamic_cast<Phom::BanPhomView&>(phong().manHinh()); }
  // Phỏm's buttons count when they can be pressed; a tapped card settles for a frame
  bool hien(const std::string& ten) { return bat(ten); }
  bool cham(ui::Node& bai) {
    const bool ok = NguoiChoiThat::cham(bai);
    khung();
    return ok;
  }

  // One press of whatever the person's turn shows.
  void choiBuoc() {
    if (hien("btU")) {
      ASSERT_TRUE(bam("btU"));
      ++soLanU;
    } else if (hien("btAn")) {
      ASSERT_TRUE(bam("btAn"));
      ++soLanAn;
    } else if (hien("btBoc")) {
      // the pile itself is the Draw button too
      ASSERT_TRUE(soLanBoc % 2 == 0 ? bam("btBoc") : bam("bocBai"));
      ++soLanBoc;
    } else if (hien("btDanh")) {
      // from the right: the loose cards are grouped at the end
      std::vector<ui::Node*> tay = baiTrenTay();
      for (auto it = tay.rbegin(); it != tay.rend(); ++it) {
        ASSERT_TRUE(cham(**it));
        if (bam("btDanh")) {
          ++soLanDanh;
          return;
        }
      }
      FAIL() << "no card of the hand could be discarded";
    } else if (hien("btHa")) {
      ASSERT_TRUE(bam("btHa"));  // the melds proposed
      ++soLanHa;
    } else if (hien("btXong")) {
      ASSERT_TRUE(bam("btXong"));
    }
  }

  void choiHetVan() {
    for (int buoc = 0; buoc < 40000; ++buoc) {
      if (view().ktVan->nutVanMoi->activeInHierarchy()) return;
      if (!ban().ketThuc() && ban().dieuKhien.dangCho()) {
        choiBuoc();
        if (::testing::Test::HasFatalFailure()) return;
      } else {
        khung();
      }
    }
    FAIL() << "the game did not end";
  }

  int soLanAn = 0, soLanBoc = 0, soLanDanh = 0, soLanHa = 0, soLanU = 0;
};

}  // namespace

TEST(PhomE2e, FromTheLobbyWholeGamesByTheButtonsAndBack) {
  int soLanHa = 0, soLanBoc = 0;
  for (std::uint64_t seed : {3u, 8u}) {
    SCOPED_TRACE(seed);
    NguoiThat n(seed);
    ASSERT_EQ(n.tenCanh(), "SanhCho");
    ASSERT_TRUE(n.hien("btPhom"));  // the tile is enabled: the scene exists
    ASSERT_TRUE(n.bam("btPhom"));
    ASSERT_TRUE(n.root().find("ChonCuoc")->active);
    ASSERT_TRUE(n.bam("C100"));
    ASSERT_TRUE(n.bam("btChoi"));
    ASSERT_EQ(n.tenCanh(), "Phom");
    EXPECT_EQ(n.ban().TienCuoc, 100);
    EXPECT_EQ(n.ban().soCai.tien(0), 5000);
    for (int van = 0; van < 2; ++van) {
      const std::int64_t soVanTruoc = n.soVan();
      n.choiHetVan();
      if (::testing::Test::HasFatalFailure()) return;
      Phom::BanChoiPhom& p = n.ban();
      ASSERT_TRUE(p.ketThuc());
      ASSERT_TRUE(n.view().ktVan->dangHien());
      EXPECT_EQ(n.tui(), p.soCai.tien(0));
      EXPECT_EQ(n.soVan(), soVanTruoc + 1);
      EXPECT_EQ(p.soCai.kiemTra(), "");
      ASSERT_TRUE(n.bam("nutVanMoi"));
      EXPECT_FALSE(n.ban().ketThuc());
      EXPECT_FALSE(n.view().ktVan->dangHien());
    }
    EXPECT_GT(n.soLanDanh, 0);
    soLanHa += n.soLanHa;
    soLanBoc += n.soLanBoc;

    // a third game: leave it during the person's turn, with back pressed twice
    for (int buoc = 0; buoc < 4000 && !n.ban().dieuKhien.dangCho(); ++buoc) n.khung();
    ASSERT_TRUE(n.ban().dieuKhien.dangCho());
    const std::int64_t chips = n.ban().soCai.tien(0);
    ASSERT_TRUE(n.bam("btBack"));
    EXPECT_EQ(n.tenCanh(), "Phom");
    EXPECT_TRUE(n.view().thongBaoLabel->active);
    ASSERT_TRUE(n.bam("btBack"));
    EXPECT_EQ(n.tenCanh(), "SanhCho");
    EXPECT_EQ(n.tui(), std::max<std::int64_t>(chips - 400, 0));
  }
  EXPECT_GT(soLanBoc, 2);
  EXPECT_GT(soLanHa, 0);
}

namespace {
// Every card once across the hands, the discard rows, the melds and the pile,
// in the game and in the rows on screen.
std::string motLanMoiCay(NguoiThat& n) {
  std::map<std::string, int> dem, hien;
  const Phom::VanPhom& v = n.ban().van;
  for (const Phom::GhePhom& g : v.ghe) {
    for (const Phom::BC& c : g.lBaiTrenTay) ++dem[c.tenAnh()];
    for (const Phom::BC& c : g.lBaiDanh) ++dem[c.tenAnh()];
    for (const Phom::DanhSach& p : g.phomHa)
      for (const Phom::BC& c : p) ++dem[c.tenAnh()];
  }
  for (const Phom::BC& c : v.noc) ++dem[c.tenAnh()];
  if (dem.size() != 52) return "the game holds " + std::to_string(dem.size()) + " different cards";
  for (const auto& [ten, k] : dem)
    if (k != 1) return ten + " is in the game " + std::to_string(k) + " times";
  for (const Phom::GhePhomView& g : n.view().ghe) {
    for (const table::Bai* b : g.dsBaiDanh->listBai) ++hien[Phom::BC(b->so, b->chat).tenAnh()];
    for (const auto& p : g.phomHa)
      for (const table::Bai* b : p->listBai) ++hien[Phom::BC(b->so, b->chat).tenAnh()];
  }
  for (const table::Bai* b : n.view().ghe[0].dsBaiTay->listBai) ++hien[Phom::BC(b->so, b->chat).tenAnh()];
  for (const auto& [ten, k] : hien)
    if (k != 1) return ten + " is shown " + std::to_string(k) + " times";
  return "";
}
}  // namespace

TEST(PhomE2e, EveryCardIsOnceInTheGameAndOnScreenAtEveryFrame) {
  for (std::uint64_t seed : {1u, 2u, 5u}) {
    SCOPED_TRACE(seed);
    NguoiThat n(seed);
    ASSERT_TRUE(n.bam("btPhom"));
    ASSERT_TRUE(n.bam("C100"));
    ASSERT_TRUE(n.bam("btChoi"));
    ASSERT_EQ(n.tenCanh(), "Phom");
    for (int buoc = 0; buoc < 40000 && !n.view().ktVan->nutVanMoi->activeInHierarchy(); ++buoc) {
      if (!n.ban().ketThuc() && n.ban().dieuKhien.dangCho()) n.choiBuoc();
      else n.khung();
      const std::string loi = motLanMoiCay(n);
      ASSERT_EQ(loi, "") << "at " << n.ban().thoiGianVan() << " s";
    }
  }
}
