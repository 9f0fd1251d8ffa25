#include "tienlen/ban_choi_mo_phong.h"

#include "shell/remote_config.h"

namespace tlmn {

MoPhongTlmn::MoPhongTlmn(std::int32_t c, bool hieuUng) : cuoc(c), engine_(platform::makeHeadlessEngine(1)) {
  engine_->store().setInt(shell::HangSo::KEY_DUNG, 0);
  ban_ = std::make_unique<BanChoiTlmn>(*engine_, goc_);
  ban_->hieuUng = hieuUng;
  tuDong_ = std::make_unique<NguoiChoiTuDong>(*ban_, 1, false);
  // The table's start (its driver) once; every game then starts as a new game
  // from its own seed, and this first deal is dropped by the first reset.
  ban_->batDau();
}

MoPhongTlmn::~MoPhongTlmn() {
  tuDong_.reset();
  ban_.reset();
}

std::string MoPhongTlmn::choiMotVan(std::uint64_t seed) {
  BanChoiTlmn& b = *ban_;
  platform::Scheduler& lich = engine_->scheduler();

  // Everything the game depends on comes from its seed.
  platform::Random r(seed * 0x9E3779B97F4A7C15ull + 7);
  b.random.reseed(seed);
  b.bobai = BoBai(seed ^ 0x5bd1e995ull);
  tuDong_->random.reseed(seed + 1);
  engine_->store().setInt(shell::HangSo::KEY_TIEN_CUOC, cuoc);
  b.capNhatTienCuoc(cuoc);
  const int nhat = r.range(0, 5);  // 4: the first game of a table
  b.nhatVanTruoc = nhat < 4 ? b.cacGhe[nhat] : nullptr;
  b.nguoiChoi.Tien(static_cast<std::int64_t>(r.range(0, 168)) * cuoc);
  for (May* m : {&b.may1, &b.may2, &b.may3}) m->Tien(static_cast<std::int64_t>(r.range(1, 168)) * cuoc);
  BanChoiTlmn::vanThang = static_cast<float>(1 + r.range(0, 20));
  BanChoiTlmn::vanThua = 1 + r.range(0, 20);
  b.batDauChoi();

  for (int i = 0; i < 4; ++i) tienDauVan[i] = b.cacGhe[i]->Tien();
  const double t0 = lich.now();
  while (!b.isKetThucVan) {
    if (lich.now() - t0 > GIOI_HAN_GIAY) return "the game did not end within the time bound";
    // A frame at each timed event (the driver only has work after one), and
    // one at once after the person's press, as the next frame of the app.
    lich.advanceToNext(1.0);
    if (tuDong_->buoc()) lich.advanceToNext(0);
  }
  ++soVan;
  thoiGianAo += lich.now() - t0;
  if (std::string loi = kiemTra(); !loi.empty()) return loi;
  ghiSoLieu();
  return {};
}

std::string MoPhongTlmn::kiemTra() const {
  const BanChoiTlmn& b = *ban_;
  const std::array<std::int64_t, 4>& truoc = tienDauVan;

  // 52 cards: each one in exactly one hand or laid on the table exactly once.
  MangBai dem = b.demDanh;
  for (const ChoNgoi* g : b.cacGhe)
    for (const BC& c : g->lBaiTrenTay) {
      if (c.so < 1 || c.so > 13 || c.chat < 0 || c.chat > 3) return g->Ten + " holds a card that is no card";
      ++dem[c.so - 1][c.chat];
    }
  int tong = 0;
  for (int so = 1; so <= 13; ++so)
    for (int chat = 0; chat < 4; ++chat) {
      const int n = dem[so - 1][chat];
      if (n != 1)
        return "card " + vietTheBai(BC(so, chat)) + " is accounted for " + std::to_string(n) + " times";
      tong += n;
    }
  for (const ChoNgoi* g : b.cacGhe)
    if (g->baiTrenTay.soBai() != g->soBai())
      return g->Ten + "'s grouping holds " + std::to_string(g->baiTrenTay.soBai()) + " cards of " +
             std::to_string(g->soBai());
  if (tong != 52) return "the cards do not add up to 52";

  // Chips: every movement by the payment rule, and nothing else.
  std::array<std::int64_t, 4> duKien = truoc;
  std::int64_t thieu = 0;  // what payers could not cover (the clamps at 0)
  for (const KhoanTien& k : b.cacKhoanTien) {
    if (k.soTien > duKien[k.tra]) thieu += k.soTien - duKien[k.tra];
    KetThucVan::apDung(KhoanTra{k.tra, k.nhan, k.soTien}, duKien);
  }
  std::int64_t tongLech = 0;
  for (int i = 0; i < 4; ++i) {
    const std::int64_t sau = b.cacGhe[i]->Tien();
    if (sau != duKien[i])
      return b.cacGhe[i]->Ten + " ends with " + std::to_string(sau) + " chips, the payments give " +
             std::to_string(duKien[i]);
    tongLech += sau - truoc[i];
  }
  if (tongLech != thieu)
    return "the chips moved sum to " + std::to_string(tongLech) + " while the clamps make " +
           std::to_string(thieu);
  if (engine_->store().getString(shell::HangSo::KEY_TIEN_NGUOI_CHOI) != std::to_string(b.nguoiChoi.Tien()))
    return "the stored purse is not the person's chips";

  // The finishing order: four distinct seats.
  unsigned khac = 0;  // bit i: seat i is in the order
  for (const ChoNgoi* g : b.listHetBai)
    for (int i = 0; i < 4; ++i)
      if (g == b.cacGhe[i]) khac |= 1u << i;
  if (b.listHetBai.size() != 4 || khac != 0xFu) return "the finishing order is not the four seats";
  return {};
}

void MoPhongTlmn::ghiSoLieu() {
  const BanChoiTlmn& b = *ban_;
  bool thangTrang = false;
  for (const KhoanTien& k : b.cacKhoanTien) {
    if (k.loai == KhoanTien::THANG_TRANG) thangTrang = true;
    if (k.loai == KhoanTien::TRAT) {
      ghe[k.nhan].tratNhan += k.soTien;
      ghe[k.tra].tratTra += k.soTien;
    } else if (k.loai == KhoanTien::THOI) {
      ghe[k.nhan].thoiNhan += k.soTien;
      ghe[k.tra].thoiTra += k.soTien;
    }
  }
  const int dau = b.listHetBai.front()->ID;
  ++ghe[dau].thang;
  if (thangTrang)
    ++ghe[dau].thangTrang;
  else
    ++soVanChoiXong;
  for (int i = 0; i < 4; ++i) {
    const std::int64_t d = b.cacGhe[i]->Tien() - tienDauVan[i];
    if (d > 0)
      ghe[i].tienThang += d;
    else
      ghe[i].tienThua -= d;
    if (b.cacGhe[i]->isCong) ++ghe[i].cong;
  }
}

}  // namespace tlmn
