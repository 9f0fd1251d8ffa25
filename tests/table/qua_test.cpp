// The gift box every chip table shares: each row of the three amount tables
// at its two ends (Tiến lên's at bet 50, where the 500 floor holds, and at
// 1000), the counter, the press before and after the box is full, the pay to
// the person's seat with its toast, and the box on screen (pressable, the
// light turning, the Tiến lên box shaking).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/tween.h"
#include "shell/hang_so.h"
#include "table/ban_khung.h"
#include "table/qua.h"

namespace {

using table::LoaiQua;
using table::Qua;

// The person's seat as a table shows it to the box.
class BanGia : public table::BanChoi {
 public:
  void batDau() override {}
  void vanMoi() override {}
  bool coTheChiaLai() const override { return false; }
  bool ketThuc() const override { return false; }
  bool dangTamDung() const override { return false; }
  void tamDung() override {}
  void tiepTuc() override {}
  std::int64_t tienCuocBan() const override { return 50; }
  std::int64_t tienNguoiChoi() const override { return tien; }
  void datTienNguoiChoi(std::int64_t t) override { tien = t < 0 ? 0 : t; }
  std::int64_t tienThangCuoi() const override { return 0; }
  void thongBao(const std::string& text, double giay) override {
    loiBao.push_back(text);
    giayBao = giay;
  }
  void tuDongNguoiChoi() override {}
  std::int64_t tien = 1000;
  std::vector<std::string> loiBao;
  double giayBao = 0;
};

struct Hang {
  int tu, den;  // r from .. to
  std::int64_t phom, sam;
  std::int64_t tienLen50, tienLen1000;
};
const Hang BANG[] = {
    {0, 50, 200, 100, 500, 1000},          {51, 150, 200, 200, 500, 500},
    {151, 250, 200, 500, 500, 500},        {251, 400, 200, 500, 500, 1000},
    {401, 450, 500, 500, 500, 1000},       {451, 550, 500, 1000, 500, 1000},
    {551, 700, 500, 1000, 500, 2000},      {701, 830, 1000, 2000, 500, 2000},
    {831, 900, 2000, 2000, 500, 2000},     {901, 930, 2000, 5000, 500, 2000},
    {931, 950, 5000, 5000, 500, 2000},     {951, 997, 5000, 5000, 500, 5000},
    {998, 999, 10000, 10000, 500, 10000},
};

TEST(Qua, MoiHangCuaBaBangOHaiDau) {
  for (const Hang& h : BANG)
    for (const int r : {h.tu, h.den}) {
      EXPECT_EQ(Qua::soTienQua(LoaiQua::PHOM, r, 50), h.phom) << "Phỏm r=" << r;
      EXPECT_EQ(Qua::soTienQua(LoaiQua::SAM_LOC, r, 50), h.sam) << "Sâm r=" << r;
      EXPECT_EQ(Qua::soTienQua(LoaiQua::TIEN_LEN, r, 50), h.tienLen50) << "Tiến lên at 50, r=" << r;
      EXPECT_EQ(Qua::soTienQua(LoaiQua::TIEN_LEN, r, 1000), h.tienLen1000) << "Tiến lên at 1000, r=" << r;
    }
  // a half of an odd bet rounds to the nearest chip; the big bets multiply in full
  EXPECT_EQ(Qua::soTienQua(LoaiQua::TIEN_LEN, 100, 1001), 501);
  EXPECT_EQ(Qua::soTienQua(LoaiQua::TIEN_LEN, 999, 1000000), 10000000);
  EXPECT_EQ(Qua::soTienQua(LoaiQua::TIEN_LEN, 999, std::numeric_limits<std::int32_t>::max()),
            std::int64_t{std::numeric_limits<std::int32_t>::max()} * 10);
}

struct HopQua : ::testing::Test {
  void SetUp() override {
    for (const LoaiQua l : {LoaiQua::TIEN_LEN, LoaiQua::SAM_LOC, LoaiQua::PHOM}) Qua::iSoVan(l) = 0;
    engine->store().setInt(shell::HangSo::KEY_TIEN_CUOC, 1000);
  }
  std::unique_ptr<platform::Engine> engine = platform::makeHeadlessEngine(3);
  BanGia ban;
};

TEST_F(HopQua, BamTruocKhiDayKhongLamGi) {
  Qua qua(LoaiQua::SAM_LOC, ban, *engine);
  int rut = 0;
  qua.rutNgauNhien = [&rut](int lo, int hi) {
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1000);
    ++rut;
    return 999;
  };
  for (int i = 0; i < 9; ++i) qua.themVan();
  EXPECT_EQ(Qua::iSoVan(LoaiQua::SAM_LOC), 9);
  qua.onclick();
  EXPECT_EQ(rut, 0);
  EXPECT_EQ(ban.tien, 1000);
  EXPECT_EQ(Qua::iSoVan(LoaiQua::SAM_LOC), 9);
  qua.themVan();
  EXPECT_TRUE(qua.daDay());
  qua.themVan();  // a full box stays full
  EXPECT_EQ(Qua::iSoVan(LoaiQua::SAM_LOC), 10);
  qua.onclick();
  EXPECT_EQ(rut, 1);
  EXPECT_EQ(ban.tien, 11000);
  EXPECT_EQ(Qua::iSoVan(LoaiQua::SAM_LOC), 0);
  ASSERT_EQ(ban.loiBao.size(), 1u);
  EXPECT_EQ(ban.loiBao[0], engine->text().format("ThongBao_NhanQua", {"10000"}));
  EXPECT_DOUBLE_EQ(ban.giayBao, 5);
  qua.onclick();  // empty again
  EXPECT_EQ(rut, 1);
  // each game keeps its own counter
  EXPECT_EQ(Qua::iSoVan(LoaiQua::PHOM), 0);
  EXPECT_EQ(Qua::iSoVan(LoaiQua::TIEN_LEN), 0);
}

TEST_F(HopQua, TienLenTraTheoCuocDaLuuVaBaoBangTienDo) {
  struct Ca {
    std::int32_t cuoc;
    int r;
    std::int64_t tien;
    const char* chu;
  } cases[] = {{50, 0, 500, "$500"}, {50, 999, 500, "$500"}, {1000, 100, 500, "$500"}, {10000, 999, 100000, "$100k"}};
  for (const Ca& c : cases) {
    engine->store().setInt(shell::HangSo::KEY_TIEN_CUOC, c.cuoc);
    BanGia b;
    Qua qua(LoaiQua::TIEN_LEN, b, *engine);
    qua.rutNgauNhien = [&c](int, int) { return c.r; };
    EXPECT_EQ(qua.nhanQUa(), c.tien);
    EXPECT_EQ(b.tien, 1000 + c.tien);
    ASSERT_EQ(b.loiBao.size(), 1u);
    EXPECT_EQ(b.loiBao[0], engine->text().format("ThongBao_NhanQua", {c.chu}));
  }
}

TEST_F(HopQua, ChipCuaNguoiChoiKhongTranQuaGioiHan) {
  ban.tien = std::numeric_limits<std::int64_t>::max() - 10;
  Qua qua(LoaiQua::PHOM, ban, *engine);
  qua.rutNgauNhien = [](int, int) { return 0; };
  qua.nhanQUa();
  EXPECT_EQ(ban.tien, std::numeric_limits<std::int64_t>::max());
}

TEST_F(HopQua, HopTrenManHinhBamDuocKhiDayVaLacNeuLaTienLen) {
  for (const LoaiQua loai : {LoaiQua::TIEN_LEN, LoaiQua::PHOM}) {
    SCOPED_TRACE(loai == LoaiQua::TIEN_LEN ? "Tiến lên" : "Phỏm");
    platform::ui::Node goc;
    platform::ui::Tweens tweens(engine->scheduler());
    Qua::iSoVan(loai) = 8;  // counted at an earlier table of this run
    Qua qua(loai, ban, *engine);
    qua.taoNut(goc, {-560, 190}, tweens);
    ASSERT_NE(qua.nutQUa, nullptr);
    EXPECT_EQ(qua.labelQua->text, "8/10");
    EXPECT_FALSE(qua.nutQUa->enabled);
    EXPECT_FALSE(qua.nutQUa->click());
    qua.themVan();
    qua.themVan();
    EXPECT_EQ(qua.labelQua->text, "10/10");
    EXPECT_TRUE(qua.nutQUa->enabled);
    platform::ui::Node* tia = goc.find("Qua/tia");
    ASSERT_NE(tia, nullptr);
    EXPECT_TRUE(tia->active);
    const platform::ui::Vec2 cho = qua.nutQUa->position;
    float lechNhat = 0;
    for (int i = 0; i < 90; ++i) {  // three seconds
      engine->scheduler().frame(1.0 / 30);
      lechNhat = std::max(lechNhat, std::abs(qua.nutQUa->position.x - cho.x));
    }
    EXPECT_EQ(lechNhat > 0.5f, loai == LoaiQua::TIEN_LEN);  // only the Tiến lên box shakes
    EXPECT_NE(tia->rotation, 0.0f);                         // the light turns
    EXPECT_TRUE(qua.nutQUa->click());
    EXPECT_EQ(qua.labelQua->text, "0/10");
    EXPECT_FALSE(qua.nutQUa->enabled);
    EXPECT_FALSE(tia->active);
    EXPECT_EQ(tia->rotation, 0.0f);
    engine->scheduler().frame(0.5);
    EXPECT_EQ(qua.nutQUa->position.x, cho.x);  // still again
    EXPECT_EQ(qua.nutQUa->position.y, cho.y);
    ban.tien = 1000;
  }
}

}  // namespace
