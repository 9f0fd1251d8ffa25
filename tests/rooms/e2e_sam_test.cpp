// From the lobby to the end of whole Sâm lốc games and back, the way a person
// plays: the Sâm tile, a bet in the chooser, play; the declare prompt
// answered with its buttons; every turn by tapping cards of the hand and
// pressing play or pass; the end panel, a new game, and back twice.
#include <gtest/gtest.h>

#include "tests/support/nguoi_choi_that.h"
#include "samloc/ban_choi_sam.h"
#include "samloc/view/ban_view.h"

namespace {

using rooms_test::NguoiChoiThat;
using shell::HangSo;

struct NguoiSam : NguoiChoiThat {
  using NguoiChoiThat::NguoiChoiThat;
  SamLoc::BanChoiSam& ban() { return dynamic_cast<SamLoc::BanChoiSam&>(phong().ban()); }
  SamLoc::View::BanSamView& view() { return dynamic_cast<SamLoc::View::BanSamView&>(phong().manHinh()); }

  // Leading: the lowest card (the completion may make it a group). Answering:
  // the first card that makes a playable selection, else pass.
  void choiLuot() {
    std::vector<platform::ui::Node*> tay = baiTrenTay();
    ASSERT_FALSE(tay.empty());
    if (!hien("btBo")) {
      ASSERT_TRUE(cham(*tay.front()));
      ASSERT_TRUE(nut("btDanh")->enabled) << "a lead of the lowest card (with its group) is playable";
      ASSERT_TRUE(bam("btDanh"));
      ++soLanDanh;
      return;
    }
    for (platform::ui::Node* bai : tay) {
      boChon();
      ASSERT_TRUE(cham(*bai));
      if (nut("btDanh")->enabled) {
        ASSERT_TRUE(bam("btDanh"));
        ++soLanDanh;
        return;
      }
    }
    ASSERT_TRUE(bam("btBo"));
    ++soLanBo;
  }
  // Taps the selected (raised) cards off: Sâm has no clear button.
  void boChon() {
    for (platform::ui::Node* bai : baiTrenTay())
      if (auto* v = dynamic_cast<table::Bai*>(bai); v && v->Chon()) {
        ASSERT_TRUE(cham(*bai));
      }
    ASSERT_TRUE(ban().dieuKhien.chon.empty());
  }
  void choiHetVan() {
    for (int buoc = 0; buoc < 40000; ++buoc) {
      if (view().ktVan->nutVanMoi->activeInHierarchy()) return;
      if (hien("btHuySam")) {
        ASSERT_TRUE(bam("btHuySam"));
      } else if (!ban().ketThuc() && hien("btDanh")) {
        choiLuot();
        if (::testing::Test::HasFatalFailure()) return;
      } else {
        khung();
      }
    }
    FAIL() << "the game did not end";
  }
  int soLanDanh = 0, soLanBo = 0;
};

std::int64_t tienCuaNguoi(const SamLoc::BanChoiSam& b) {
  std::int64_t d = 0;
  for (const table::KhoanTien& k : b.soCai.cacKhoan()) {
    if (k.nhan == 0) d += k.soTien;
    if (k.tra == 0) d -= k.soTien;
  }
  return d;
}

TEST(RoomsE2eSam, FromTheLobbyTwoGamesThenBackTwice) {
  for (std::uint64_t seed : {5u, 13u}) {
    SCOPED_TRACE(seed);
    NguoiSam n(seed);
    ASSERT_EQ(n.tenCanh(), "SanhCho");
    ASSERT_TRUE(n.nut("btSamLoc")->enabled) << "the Sâm tile is enabled";
    ASSERT_TRUE(n.bam("btSamLoc"));
    ASSERT_TRUE(n.root().find("ChonCuoc")->active);
    ASSERT_TRUE(n.bam("C100"));
    ASSERT_TRUE(n.bam("btChoi"));
    ASSERT_EQ(n.tenCanh(), "SamLoc");
    EXPECT_EQ(n.ban().TienCuoc, 100);
    EXPECT_EQ(n.ban().soCai.tien(0), 5000);

    for (int van = 0; van < 2; ++van) {
      const std::int64_t truoc = n.tui();
      const std::int64_t soVanTruoc = n.soVan();
      n.choiHetVan();
      if (::testing::Test::HasFatalFailure()) return;
      SamLoc::BanChoiSam& p = n.ban();
      ASSERT_TRUE(p.ketThuc());
      ASSERT_TRUE(n.view().ktVan->dangHien());
      EXPECT_EQ(n.tui(), p.soCai.tien(0)) << "the stored purse is the person's chips";
      EXPECT_EQ(n.tui() - truoc, tienCuaNguoi(p));
      EXPECT_EQ(n.soVan(), soVanTruoc + (p.ketQua.kieu == SamLoc::KET_THUC_THANG_TRANG ? 0 : 1));
      // the video and the winner's buttons only for a person who won something
      EXPECT_EQ(n.view().ktVan->nutRate->active, p.tienThang > 0);
      EXPECT_FALSE(n.view().ktVan->xemVideo->active) << "no rewarded video offline";
      ASSERT_TRUE(n.bam("nutVanMoi"));
      EXPECT_FALSE(n.ban().ketThuc());
    }
    EXPECT_GT(n.soLanDanh, 0);

    // a third game, left at the declare prompt with back pressed twice: ten bets
    for (int buoc = 0; buoc < 4000 && !n.hien("btBaoSam"); ++buoc) n.khung();
    ASSERT_TRUE(n.hien("btBaoSam"));
    ASSERT_TRUE(n.hien("btChiaLai"));
    ASSERT_TRUE(n.nut("btChiaLai")->enabled) << "deal again while the prompt shows";
    const std::int64_t chips = n.ban().soCai.tien(0);
    ASSERT_TRUE(n.bam("btBack"));
    EXPECT_EQ(n.tenCanh(), "SamLoc");
    ASSERT_TRUE(n.bam("btBack"));
    EXPECT_EQ(n.tenCanh(), "SanhCho");
    EXPECT_EQ(n.tui(), std::max<std::int64_t>(chips - 1000, 0));
  }
}

}  // namespace
