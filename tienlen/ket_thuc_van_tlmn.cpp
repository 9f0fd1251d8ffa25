#include "tienlen/ket_thuc_van_tlmn.h"

#include <limits>

#include "shell/remote_config.h"
#include "shell/text_tien.h"
#include "tienlen/ban_choi_tlmn.h"

namespace tlmn {

namespace ui = platform::ui;

const char* tenHang(HangVan h) {
  switch (h) {
    case HangVan::NHAT:
      return "nhat";
    case HangVan::NHI:
      return "nhi";
    case HangVan::BA:
      return "ba";
    case HangVan::BET:
      return "bet";
    case HangVan::THANG_TRANG:
      return "thangTrang";
    case HangVan::KHONG:
      break;
  }
  return "";
}

// ---- the amounts ----

int KetThucVan::tinhThoi(const BaiTay& b) {
  int p = 0;
  for (const BC& c : b.quanHai) p += c.laDo() ? TienThuongPhat::THOI_HAI_DO : TienThuongPhat::THOI_HAI_DEN;
  for (const auto& bo : b.doiThong.boBai)
    p += bo.size() == 6 ? TienThuongPhat::THOI_BA_DOI_THONG : TienThuongPhat::THOI_BON_DOI_THONG;
  p += TienThuongPhat::THOI_TU_QUY * b.tuQuy.soBo();
  return p;
}

std::int64_t KetThucVan::cong(std::int64_t a, std::int64_t b) {
  constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
  if (b > 0 && a > MAX - b) return MAX;
  if (b < 0 && a < MIN - b) return MIN;
  return a + b;
}

void KetThucVan::apDung(const std::vector<KhoanTra>& khoan, std::array<std::int64_t, 4>& chips) {
  for (const KhoanTra& k : khoan) apDung(k, chips);
}

void KetThucVan::apDung(const KhoanTra& k, std::array<std::int64_t, 4>& chips) {
  if (k.tra < 0 || k.tra > 3 || k.nhan < 0 || k.nhan > 3) return;
  const std::int64_t conLai = cong(chips[k.tra], -k.soTien);
  chips[k.tra] = conLai > 0 ? conLai : 0;
  const std::int64_t moi = cong(chips[k.nhan], k.soTien);
  chips[k.nhan] = moi > 0 ? moi : 0;
}

namespace {

void tra(PhanXu& px, const GheKetThuc& tu, const GheKetThuc& den, std::int64_t soTien) {
  px.khoan.push_back({tu.ID, den.ID, soTien});
}

// The losers of a sweep (three cóng seats, or an instant win) each pay 6 plus
// their thối; the winner receives the sum.
std::int64_t thuCaBa(PhanXu& px, std::int64_t cuoc, const std::array<GheKetThuc, 4>& L) {
  std::int64_t tong = 0;
  for (int i = 1; i <= 3; ++i) {
    const std::int64_t a = cuoc * (TienThuongPhat::VE_NHAT + L[i].thoi);
    tra(px, L[i], L[0], a);
    px.soTien[L[i].ID] = -a;
    px.hang[L[i].ID] = HangVan::BET;
    tong += a;
  }
  px.soTien[L[0].ID] = tong;
  return tong;
}

// An empty settlement whose list of payments keeps its room.
void datLai(PhanXu& px) {
  std::vector<KhoanTra> khoan = std::move(px.khoan);
  khoan.clear();
  px = PhanXu{};
  px.khoan = std::move(khoan);
}

}  // namespace

PhanXu KetThucVan::phanXuHetVan(std::int64_t cuoc, const std::array<GheKetThuc, 4>& L) {
  PhanXu px;
  phanXuHetVan(cuoc, L, px);
  return px;
}

PhanXu KetThucVan::phanXuThangTrang(std::int64_t cuoc, const std::array<GheKetThuc, 4>& L) {
  PhanXu px;
  phanXuThangTrang(cuoc, L, px);
  return px;
}

void KetThucVan::phanXuHetVan(std::int64_t cuoc, const std::array<GheKetThuc, 4>& L, PhanXu& px) {
  datLai(px);
  if (L[1].isCong) {
    const std::int64_t tong = thuCaBa(px, cuoc, L);
    px.hang[L[0].ID] = HangVan::NHAT;
    if (L[0].ID != 0)
      px.vanThuaCong = 1;
    else {
      px.vanThangCong = 1;
      px.tienThang = tong;
    }
    return;
  }
  std::int64_t A = cuoc * TienThuongPhat::VE_NHAT;
  if (L[3].isCong) A += cuoc * L[3].thoi;
  tra(px, L[3], L[0], A);
  px.hang[L[3].ID] = HangVan::BET;
  px.soTien[L[3].ID] = -A;
  px.hang[L[0].ID] = HangVan::NHAT;
  px.soTien[L[0].ID] = A;

  const std::int64_t B = cuoc * (TienThuongPhat::VE_NHI + (L[2].isCong ? L[2].thoi : 0));
  tra(px, L[2], L[1], B);
  px.hang[L[2].ID] = HangVan::BA;
  px.soTien[L[2].ID] = -B;
  px.hang[L[1].ID] = HangVan::NHI;
  px.soTien[L[1].ID] = B;

  if (L[0].ID == 0) {
    px.tienThang = A;
    px.vanThangCong = 1;
  } else if (L[1].ID != 0) {
    px.vanThuaCong = 1;
  } else {
    px.vanThangCong = 0.34;
    px.tienThang = B;
  }
}

void KetThucVan::phanXuThangTrang(std::int64_t cuoc, const std::array<GheKetThuc, 4>& L, PhanXu& px) {
  datLai(px);
  const std::int64_t tong = thuCaBa(px, cuoc, L);
  px.hang[L[0].ID] = HangVan::THANG_TRANG;
  px.tienThang = L[0].ID == 0 ? tong : 0;
}

// ---- the panel ----

KetThucVanTlmn::KetThucVanTlmn(BanChoiTlmn& ban, ui::Node& parent) : phongChoi(ban) {
  goc = &parent.add<ui::Node>("ktVan");
  goc->depth = 300;
  goc->active = false;
  ketQua = &goc->add<ui::Node>("ketQua");
  ketQua->position = {0, -200};
  nutVanMoi = &goc->add<ui::Button>("nutVanMoi", "nut-xanh", ui::Vec2{220, 70});
  nutVanMoi->position = {0, -300};
  nutVanMoi->active = false;
  nutVanMoi->onClick = [this] {
    an();
    phongChoi.batDauChoi();
  };
  nutVideo = &goc->add<ui::Button>("nutVideo", "nut-video", ui::Vec2{220, 70});
  nutVideo->position = {260, -300};
  nutVideo->active = false;
  nutGopY = &goc->add<ui::Button>("nutGopY", "nut-gop-y", ui::Vec2{220, 70});
  nutGopY->position = {-260, -300};
  nutGopY->active = false;
  quanCao = &goc->add<ui::Node>("quanCao");
  mo = &quanCao->add<ui::Sprite>("mo", "nen-mo");
  quancao1 = &quanCao->add<ui::Sprite>("quancao1");
  quancao1->position = {-150, 0};
  quancao2 = &quanCao->add<ui::Sprite>("quancao2");
  quancao2->position = {150, 0};
  quanCao->active = false;
}

KetThucVanTlmn::~KetThucVanTlmn() {
  phongChoi.engine.scheduler().cancelAll(this);
}

int KetThucVanTlmn::tinhThoi(const ChoNgoi& ghe) {
  return KetThucVan::tinhThoi(ghe.baiTrenTay);
}

GheKetThuc KetThucVanTlmn::gheKetThuc(const ChoNgoi& g) {
  return GheKetThuc{g.ID, g.isCong, tinhThoi(g)};
}

void KetThucVanTlmn::an() {
  goc->active = false;
  phongChoi.engine.scheduler().cancel(this, "hienNutVanMoi");
}

void KetThucVanTlmn::configKt(const ChoNgoi& nhat) {
  goc->active = true;
  nutVanMoi->active = false;
  nutVideo->active = false;
  nutGopY->active = false;
  ketQua->destroyChildren();
  mo->active = quancao1->active = quancao2->active = false;
  nguoiCHoiNhat = nhat.ID == 0;
  if (!nguoiCHoiNhat && !shell::RemoteConfig::quan_cao_link1().empty() &&
      !shell::RemoteConfig::quan_cao_link2().empty()) {
    // The tiles' pictures come from the image cache; here they get their names.
    static_cast<ui::Sprite*>(quancao1)->sprite = shell::RemoteConfig::quan_cao_name1();
    static_cast<ui::Sprite*>(quancao2)->sprite = shell::RemoteConfig::quan_cao_name2();
  }
  quanCao->active = false;
}

void KetThucVanTlmn::hienBaiThoi(const std::vector<ChoNgoi*>& list) {
  if (!phongChoi.hieuUng) return;  // display only
  for (ChoNgoi* g : list) {
    auto* may = dynamic_cast<May*>(g);
    if (!may || may->lBaiTrenTay.empty() || !may->dsBaiThoi) continue;
    may->dsBaiThoi->themDsBai(may->lBaiTrenTay, false, may->ID == 1 || may->ID == 3);
  }
}

void KetThucVanTlmn::addThuHang(ChoNgoi& ghe, HangVan hang) {
  if (hang == HangVan::KHONG || !phongChoi.hieuUng) return;  // display only
  static const char* HINH[] = {"", "hang-nhat", "hang-nhi", "hang-ba", "hang-bet", "thang-trang"};
  ui::Node* cha = ghe.ID == 0 ? ketQua : ghe.ketQua;
  if (!cha) return;
  auto& badge = cha->add<ui::Sprite>(tenHang(hang), HINH[static_cast<int>(hang)]);
  if (ghe.ID != 0) badge.scale = {0.5f, 0.5f};
}

void KetThucVanTlmn::hienTien(ChoNgoi& ghe, std::int64_t soTien) {
  if (!phongChoi.hieuUng) return;  // display only: the amounts are in phanXuCuoi
  ui::Node* cha = ghe.ID == 0 ? ketQua : ghe.ketQua;
  if (!cha) return;
  auto& nhan = cha->add<shell::TextTien>(soTien >= 0 ? "congTien" : "truTien", soTien < 0);
  nhan.addText(static_cast<std::int64_t>(soTien));
  if (ghe.ID == 0) {
    nhan.position = {-10, ghe.lBaiTrenTay.empty() ? 56.0f : 100.0f};
  } else {
    nhan.scale = {0.5f, 0.5f};
    nhan.position = {0, 30};
  }
}

void KetThucVanTlmn::apDung() {
  const PhanXu& px = phanXuCuoi;
  for (const KhoanTra& k : px.khoan)
    phongChoi.chuyenTien(*phongChoi.cacGhe[k.tra], *phongChoi.cacGhe[k.nhan], k.soTien,
                         px.hang[k.nhan] == HangVan::THANG_TRANG ? KhoanTien::THANG_TRANG : KhoanTien::VE);
  for (int id = 0; id < 4; ++id) {
    if (px.hang[id] == HangVan::KHONG) continue;
    ChoNgoi& g = *phongChoi.cacGhe[id];
    addThuHang(g, px.hang[id]);
    hienTien(g, px.soTien[id]);
  }
  phongChoi.tienThang = px.tienThang;
  BanChoiTlmn::vanThang += static_cast<float>(px.vanThangCong);
  BanChoiTlmn::vanThua += px.vanThuaCong;
  phongChoi.engine.scheduler().invoke(this, "hienNutVanMoi", 5.0, [this] { hienNutVanMoi(); });
}

void KetThucVanTlmn::HetVan() {
  const std::vector<ChoNgoi*>& L = phongChoi.listHetBai;
  if (L.size() != 4) return;  // completed by the table before it calls
  configKt(*L[0]);
  phongChoi.tienThang = 0;
  hienBaiThoi(L);
  std::array<GheKetThuc, 4> g;
  for (int i = 0; i < 4; ++i) g[i] = gheKetThuc(*L[i]);
  KetThucVan::phanXuHetVan(phongChoi.TienCuoc, g, phanXuCuoi);
  apDung();
}

void KetThucVanTlmn::thangTrang(const std::vector<ChoNgoi*>& list) {
  if (list.size() != 4) return;
  configKt(*list[0]);
  hienBaiThoi(list);
  std::array<GheKetThuc, 4> g;
  for (int i = 0; i < 4; ++i) g[i] = gheKetThuc(*list[i]);
  const float vanThang = BanChoiTlmn::vanThang;
  const std::int32_t vanThua = BanChoiTlmn::vanThua;
  KetThucVan::phanXuThangTrang(phongChoi.TienCuoc, g, phanXuCuoi);
  apDung();
  BanChoiTlmn::vanThang = vanThang;  // an instant win changes neither weight
  BanChoiTlmn::vanThua = vanThua;
}

void KetThucVanTlmn::hienNutVanMoi() {
  nutVanMoi->active = true;
  if (phongChoi.dsVuaDanh) phongChoi.dsVuaDanh->xoaHetBai();
  if (phongChoi.dsDanh) phongChoi.dsDanh->xoaHetBai();
  if (nguoiCHoiNhat) {
    mo->active = quancao1->active = quancao2->active = false;
    nutGopY->active = true;
    nutVideo->active = phongChoi.engine.ads().rewardedVideoAvailable();
    return;
  }
  nutVideo->active = false;
  if (!shell::RemoteConfig::quan_cao_link1().empty() && !shell::RemoteConfig::quan_cao_link2().empty()) {
    quanCao->active = mo->active = quancao1->active = quancao2->active = true;
    nutGopY->active = false;
    nutVideo->active = false;
  }
}

}  // namespace tlmn
