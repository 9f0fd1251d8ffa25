// From the lobby into the Chắn room and through whole games the way a person
// plays: the Chắn tile (no bet chooser), then every decision by tapping cards
// of the fan and pressing the table's buttons, a win declared on the
// declaration panel, the result panel's new game, and back to the lobby. The
// stored scores must be the table's at every end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ban_fixture.h"
#include "chan/cuoc_sac.h"
#include "chan/view/ban_chan_view.h"
#include "platform/engine.h"
#include "platform/ui/scene.h"
#include "rooms/canh.h"
#include "rooms/phong_choi.h"
#include "shell/hang_so.h"
#include "tests/support/nguoi_choi_that.h"

namespace Chan::test {
namespace {

namespace ui = platform::ui;
using shell::HangSo;

class NguoiThat : public rooms_test::NguoiChoiThat {
 public:
  explicit NguoiThat(std::uint64_t seed) : NguoiChoiThat(seed) {
    engine->store().setInt(HangSo::KEY_DUNG, 0);
    buocKhung = 0.25;
  }
  // Chắn's buttons count when they can be pressed
  bool hien(const std::string& ten) { return bat(ten); }
  BanChoiChan& ban() { return dynamic_cast<BanChoiChan&>(phong().ban()); }
  BanChanView& view() { return dynamic_cast<BanChanView&>(phong().manHinh()); }

  // Taps the card of the fan, on the part the next card leaves showing.
  bool chamBai(const Card& c) {
    for (table::Bai* v : view().dsTay->listBai)
      if (v->la(c)) return chamTai(*v->nut, {-v->nut->size.x / 2 + 8, 0});
    return false;
  }

  // One decision of the person through the screen; false when nothing was asked.
  bool quyetDinh() {
    const VanChan& v = ban().van;
    const GheChan& g = v.ghe[0];
    if (view().ketThuc->bangXuong->activeInHierarchy() && hien("btXuong")) {
      // declare the real cước: toggles and counters
      const SoDem d = soDem(g.thongKe);
      const int dem[] = {d.chiu, d.bon, d.leo, d.tom};
      const int loaiCuoc[] = {CuocSac::CHIU, CuocSac::BON, CuocSac::LEO, CuocSac::TOM};
      for (const int c : dsCuoc(g.thongKe)) {
        bool laDem = false;
        for (int k = 0; k < 4; ++k)
          if (c == loaiCuoc[k]) {
            laDem = true;
            for (int n = 0; n < dem[k]; ++n) EXPECT_TRUE(bam("btDem" + std::to_string(k)));
          }
        if (!laDem) {
          EXPECT_TRUE(bam("btCuoc" + std::to_string(c)));
        }
      }
      ++soXuong;
      return bam("btXuong");
    }
    if (hien("btU")) return bam("btU");
    if (hien("btChiu")) return bam("btChiu");
    if (ban().dieuKhien.hienAn && v.baiTrenBan()) {
      const auto a = TinhAn::An(*v.baiTrenBan(), g.cho(), v.cuaTren(0), v.baiBoc.has_value());
      if (a && v.loiAn(0, *a) == -1 && chamBai(*a)) {
        khung();
        if (bam("btAn")) {
          ++soAn;
          return true;
        }
      }
    }
    if (hien("btBoc")) return bam("btBoc");
    if (hien("btDuoi")) return bam("btDuoi");
    if (ban().dieuKhien.hienDanh) {
      std::optional<Card> c = KiemTraDanh::tuDanh(std::nullopt, v.cuaTren(0), g.cho());
      if (!c) c = g.lBaiTrenTay.back();
      EXPECT_TRUE(chamBai(*c));
      khung();
      ++soDanh;
      return bam("btDanh");
    }
    return false;
  }
  // Plays until the result panel offers a new game.
  void choiHetVan() {
    for (int buoc = 0; buoc < 40000; ++buoc) {
      if (hien("btVanMoiChan") && ban().ketThuc()) return;
      if (!quyetDinh()) khung();
      if (::testing::Test::HasFailure()) return;
    }
    FAIL() << "the game did not end";
  }
  void kiemTraDiemLuu() {
    for (int g = 0; g < 4; ++g)
      EXPECT_EQ(engine->store().getInt(BanChoiChan::KEY_DIEM[g], 0), ban().van.ghe[g].diem) << "seat " << g;
  }

  int soXuong = 0, soAn = 0, soDanh = 0;
};

TEST(ChanE2e, FromTheLobbyThroughWholeGamesAndADeclaration) {
  NguoiThat n(5);
  ASSERT_EQ(n.tenCanh(), "SanhCho");
  ASSERT_TRUE(n.bam("btChan"));  // straight into the room: Chắn has no bet
  n.canh.applyPending();
  n.khung();
  ASSERT_EQ(n.tenCanh(), "Chan");
  EXPECT_EQ(n.ban().tienCuocBan(), 0);

  int diemTruoc = 0;
  for (int van = 0; van < 2; ++van) {
    diemTruoc = n.ban().van.ghe[0].diem;
    n.choiHetVan();
    if (::testing::Test::HasFailure()) return;
    ASSERT_TRUE(n.ban().ketThuc());
    EXPECT_TRUE(n.view().ketThuc->goc->activeInHierarchy());
    n.kiemTraDiemLuu();
    if (van == 1) {
      // the person's win on the drawn 5 Vạn, declared right (Chì, Địa ù; Thông after a first win)
      EXPECT_EQ(n.ban().van.nguoiThang, 0);
      EXPECT_GE(n.ban().van.ghe[0].diem - diemTruoc, 4);
      // the result line, in the player's language (English here)
      const std::string& dong = n.view().ketThuc->dong->text;
      EXPECT_NE(dong.find("Chì, Địa ù"), std::string::npos) << dong;
      EXPECT_NE(dong.find(" points"), std::string::npos) << dong;
    }
    if (van == 0) {
      // the next deal gives the person a hand one pair from a win, and the card
      ASSERT_EQ(datBaiChan(n.ban().thietLap, {TAY_CHO_U, "", "", CAI_DANH_2_VANJ}, 3, "5-vanj"), "");
    }
    ASSERT_TRUE(n.bam("btVanMoiChan"));
    EXPECT_FALSE(n.ban().ketThuc());
  }
  EXPECT_GE(n.soXuong, 1);
  EXPECT_GT(n.soDanh + n.soAn, 0);
  EXPECT_GE(n.engine->store().getInt(HangSo::KEY_SO_VAN, 0), 2);
  n.kiemTraDiemLuu();

  // a new game mid-game, on the person's turn: free, and the game counter does not move
  for (int buoc = 0; buoc < 4000 && !n.hien("btChiaLai"); ++buoc) n.khung();
  ASSERT_TRUE(n.hien("btChiaLai"));
  const int soVan = n.engine->store().getInt(HangSo::KEY_SO_VAN, 0);
  const int diem0 = n.ban().van.ghe[0].diem;
  ASSERT_TRUE(n.bam("btChiaLai"));
  EXPECT_FALSE(n.ban().ketThuc());
  EXPECT_EQ(n.engine->store().getInt(HangSo::KEY_SO_VAN, 0), soVan);
  EXPECT_EQ(n.ban().van.ghe[0].diem, diem0);
  EXPECT_EQ(n.ban().van.kiemTra(), "");

  // leaving mid-game is free
  ASSERT_TRUE(n.bam("btBack"));
  ASSERT_TRUE(n.bam("btBack"));
  n.canh.applyPending();
  n.khung();
  EXPECT_EQ(n.tenCanh(), "SanhCho");
}

}  // namespace
}  // namespace Chan::test
