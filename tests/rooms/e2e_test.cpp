// From the lobby to the end of whole Tiến lên games and back, the way a person
// plays: the Tiến lên tile, a bet in the chooser, play; then every turn of the
// person's seat by tapping cards of the hand and pressing play or pass, the
// end panel, a new game, and back twice. The purse and the game counter in
// the store must follow the rules at every step.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/scene.h"
#include "rooms/canh.h"
#include "rooms/phong_choi.h"
#include "shell/ham_he_thong.h"
#include "shell/hang_so.h"
#include "shell/sanh/sanh_cho.h"
#include "tests/support/nguoi_choi_that.h"
#include "tienlen/ban_choi_tlmn.h"
#include "tienlen/view/ban_view.h"

namespace {

namespace ui = platform::ui;
using shell::HangSo;

class NguoiThat : public rooms_test::NguoiChoiThat {
 public:
  using NguoiChoiThat::NguoiChoiThat;
  tlmn::BanChoiTlmn& ban() { return dynamic_cast<tlmn::BanChoiTlmn&>(phong().ban()); }
  tlmn::BanTlmnView& view() { return dynamic_cast<tlmn::BanTlmnView&>(phong().manHinh()); }

  // The person's turn: leading, the lowest card (the game may complete it
  // into a combination); answering, the first card that makes a playable
  // selection, else pass.
  void choiLuot() {
    if (hien("btHuyChon")) {
      ASSERT_TRUE(bam("btHuyChon"));
    }
    std::vector<ui::Node*> tay = baiTrenTay();
    ASSERT_FALSE(tay.empty());
    if (!hien("btBo")) {
      ASSERT_TRUE(cham(*tay.front()));
      ASSERT_TRUE(nut("btDanh")->enabled) << "a lead of the lowest card is always playable";
      ASSERT_TRUE(bam("btDanh"));
      ++soLanDanh;
      return;
    }
    for (ui::Node* bai : tay) {
      ASSERT_TRUE(cham(*bai));
      if (nut("btDanh")->enabled) {
        ASSERT_TRUE(bam("btDanh"));
        ++soLanDanh;
        return;
      }
      if (hien("btHuyChon")) {
        ASSERT_TRUE(bam("btHuyChon"));
      }
    }
    ASSERT_TRUE(bam("btBo"));
    ++soLanBo;
  }

  // Plays until the end panel offers a new game.
  void choiHetVan() {
    for (int buoc = 0; buoc < 40000; ++buoc) {
      if (view().ktVan->nutVanMoi->activeInHierarchy()) return;
      if (!ban().ketThuc() && hien("btDanh")) {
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

// What the person's seat gained and lost in the chip movements of a game.
std::int64_t tienCuaNguoi(const tlmn::BanChoiTlmn& b) {
  std::int64_t d = 0;
  for (const table::KhoanTien& k : b.soCai.cacKhoan()) {
    if (k.nhan == 0) d += k.soTien;
    if (k.tra == 0) d -= k.soTien;
  }
  return d;
}

bool thangTrang(const tlmn::BanChoiTlmn& b) {
  for (tlmn::HangVan h : b.phanXuCuoi.hang)
    if (h == tlmn::HangVan::THANG_TRANG) return true;
  return false;
}

TEST(RoomsE2e, TuSanhChoChoiHaiVanRoiThoatVe) {
  for (std::uint64_t seed : {3u, 11u}) {
    SCOPED_TRACE(seed);
    NguoiThat n(seed);
    ASSERT_EQ(n.tenCanh(), "SanhCho");
    EXPECT_EQ(n.tui(), 5000);
    ASSERT_TRUE(n.bam("btTienLen"));
    ASSERT_TRUE(n.root().find("ChonCuoc")->active);
    ASSERT_TRUE(n.bam("C100"));
    EXPECT_EQ(n.engine->store().getInt(HangSo::KEY_TIEN_CUOC, 0), 100);
    ASSERT_TRUE(n.bam("btChoi"));
    ASSERT_EQ(n.tenCanh(), "TienLenMienNam");
    EXPECT_EQ(n.ban().TienCuoc, 100);
    EXPECT_EQ(n.ban().soCai.tien(0), 5000);

    int daChoi = 0;
    for (int van = 0; van < 2; ++van) {
      const std::int64_t truoc = n.tui();
      const std::int64_t soVanTruoc = n.soVan();
      n.choiHetVan();
      if (::testing::Test::HasFatalFailure()) return;
      tlmn::BanChoiTlmn& p = n.ban();
      ASSERT_TRUE(p.ketThuc());
      ASSERT_TRUE(n.view().ktVan->dangHien());
      EXPECT_EQ(p.van.listHetBai.size(), 4u);
      // the purse in the store is the seat's chips, moved by exactly the game's payments
      EXPECT_EQ(n.tui(), p.soCai.tien(0));
      ASSERT_GT(n.tui(), 0);
      EXPECT_EQ(n.tui() - truoc, tienCuaNguoi(p));
      // a game ended by play is counted once; an instant win is not
      EXPECT_EQ(n.soVan(), soVanTruoc + (thangTrang(p) ? 0 : 1));
      // the person's rank badge and the money label are on the panel
      EXPECT_FALSE(n.view().ktVan->ketQua->children().empty());
      daChoi += thangTrang(p) ? 0 : 1;
      ASSERT_TRUE(n.bam("nutVanMoi"));
      EXPECT_FALSE(n.ban().ketThuc());
      EXPECT_FALSE(n.view().ktVan->dangHien());
    }
    EXPECT_GT(n.soLanDanh, 0);

    // a third game: leave it once the person has a turn, with back pressed twice
    for (int buoc = 0; buoc < 4000 && !n.hien("btDanh"); ++buoc) n.khung();
    ASSERT_TRUE(n.hien("btDanh"));
    ASSERT_FALSE(n.ban().ketThuc());
    const std::int64_t chips = n.ban().soCai.tien(0);
    const std::int64_t soVan = n.soVan();
    ASSERT_TRUE(n.bam("btBack"));
    EXPECT_EQ(n.tenCanh(), "TienLenMienNam");
    EXPECT_TRUE(n.view().thongBaoLabel->active);
    ASSERT_TRUE(n.bam("btBack"));
    EXPECT_EQ(n.tenCanh(), "SanhCho");
    EXPECT_EQ(n.tui(), std::max<std::int64_t>(chips - 400, 0));
    EXPECT_EQ(n.soVan(), soVan);
    EXPECT_GE(n.soVan(), daChoi);
    // the lobby shows the purse that was stored
    EXPECT_EQ(n.root().findAs<ui::Label>("gold")->text, std::to_string(n.tui()));
    // and the table opens again with it, at the bet kept in the store
    ASSERT_TRUE(n.bam("btTienLen"));
    ASSERT_TRUE(n.bam("btChoi"));
    ASSERT_EQ(n.tenCanh(), "TienLenMienNam");
    EXPECT_EQ(n.ban().soCai.tien(0), n.tui());
    EXPECT_EQ(n.ban().TienCuoc, 100);
  }
}

}  // namespace
