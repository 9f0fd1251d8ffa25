#include "shell/rooms/phong_choi_tlmn.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/log.h"
#include "platform/ui/art.h"
#include "shell/cai_dat_trien_khai.h"
#include "shell/ham_ve_string.h"
#include "shell/hang_so.h"
#include "shell/remote_config.h"
#include "shell/rooms/hinh_phong.h"
#include "shell/rooms/thong_bao.h"
#include "shell/text_tien.h"

namespace shell {

namespace ui = platform::ui;
namespace art = platform::ui::art;

PhongChoiTlmn* PhongChoiTlmn::goPhongChongCHoi = nullptr;

namespace {

float doRong(const std::string& s, float px) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n * px * 0.52f;
}

ui::Button& nutTron(ui::Node& cha, const std::string& ten, const char* chu, ui::Vec2 viTri,
                    const char* hinh) {
  auto& b = cha.add<ui::Button>(ten, hinh, ui::Vec2{68, 68});
  b.anchor = viTri.x > 0 ? ui::anchor::kTopLeft : ui::anchor::kTopRight;
  b.position = viTri;
  b.depth = 250;
  b.label().setText(chu);
  b.label().fontSize = 30;
  b.label().bold = true;
  b.label().shadow = true;
  return b;
}

void kieuNut(ui::Button* b, const char* hinh, const char* key, ui::Vec2 co, float chu = 26) {
  if (!b) return;
  b->sprite = hinh;
  b->size = co;
  b->label().setKey(key);
  b->label().fontSize = chu;
  b->label().bold = true;
  b->label().shadow = true;
}

}  // namespace

void PhongChoiTlmn::dung(ui::Scene& s) {
  dangKyHinhPhong();
  auto& nen = s.root().add<ui::Sprite>("Nen", "nen_phong");
  nen.depth = -100;
  s.addBehaviour<PhongChoiTlmn>(s);
}

PhongChoiTlmn::PhongChoiTlmn(ui::Scene& s) : tlmn::BanChoiTlmn(s.engine(), s.root()) {}

PhongChoiTlmn::~PhongChoiTlmn() {
  if (goPhongChongCHoi == this) goPhongChongCHoi = nullptr;
}

void PhongChoiTlmn::onDestroy() {
  if (goPhongChongCHoi == this) goPhongChongCHoi = nullptr;
  tuDong_.reset();
  BanChoiTlmn::engine.ads().reward.remove(thuongId_);
  BanChoiTlmn::engine.ads().bannerLoaded.remove(bannerId_);
}

void PhongChoiTlmn::start() {
  platform::Engine& e = BanChoiTlmn::engine;
  goPhongChongCHoi = this;
  ThongBao::thongBao = nullptr;  // the table's own toast serves this scene
  boTri();
  // the side of the play and pass buttons
  BangCaiDat::datViTriNut(btDanh, btBo, e.store().getInt(HangSo::KEY_PLAY_BUTTON, 1) == 1);
  thuongId_ = e.ads().reward.add([this](const platform::AdReward&) { nhanThuong(); });
  // no banner over a table: one that finishes loading is hidden at once
  bannerId_ = e.ads().bannerLoaded.add([&e] { e.ads().hideBanner(); });
  e.ads().hideBanner();
  batDau();
}

// ---- the scene content ----

void PhongChoiTlmn::boTri() {
  ui::Node& r = root();
  // the bar of buttons along the top
  goBack = &nutTron(r, "btBack", "←", {52, -50}, "nut_tron_do");
  goBack->onClick = [this] { onClickBack(); };
  goSetting = &nutTron(r, "btCaiDat", "⚙", {-52, -50}, "nut_tron_vang");
  goSetting->onClick = [this] { onClickSetUp(); };
  auto& sao = nutTron(r, "btDanhGia", "★", {-132, -50}, "nut_tron_vang");
  sao.onClick = [this] { onClick5Sao(); };
  auto& thu = nutTron(r, "btGopY", "✉", {-212, -50}, "nut_tron_vang");
  thu.onClick = [this] { onClickBaoLoi(); };
  btChiaLai = &r.add<ui::Button>("btChiaLai", "nut_xanh", ui::Vec2{170, 60});
  btChiaLai->anchor = ui::anchor::kTopRight;
  btChiaLai->position = {-350, -50};
  btChiaLai->depth = 250;
  btChiaLai->label().setKey("Phong_ChiaLai");
  btChiaLai->label().fontSize = 22;
  btChiaLai->label().shadow = true;
  btChiaLai->onClick = [this] { onClickChialai(); };

  // the bet, beside the back button
  goCuoc = &r.add<ui::Sprite>("goCuoc", "bang_toi");
  goCuoc->size = {200, 56};
  goCuoc->anchor = ui::anchor::kTopLeft;
  goCuoc->position = {200, -50};
  goCuoc->depth = 250;
  auto& xu = goCuoc->add<ui::Sprite>("xu", "chip_do");
  xu.size = {38, 38};
  xu.position = {-68, 0};
  xu.depth = 1;
  auto& chuCuoc = goCuoc->add<ui::Label>("chuCuoc", "", 18);
  chuCuoc.setKey("Phong_CuocBan", {""});
  chuCuoc.align = ui::Align::Left;
  chuCuoc.position = {-44, 12};
  chuCuoc.color = art::kCream;
  chuCuoc.depth = 1;
  if (mucCuoc) {
    goCuoc->adopt(mucCuoc->parent()->detach(*mucCuoc));
    mucCuoc->position = {-44, -10};
    mucCuoc->align = ui::Align::Left;
    mucCuoc->fontSize = 26;
    mucCuoc->bold = true;
    mucCuoc->color = art::kGoldLight;
    mucCuoc->depth = 1;
  }

  // the person's buttons, with a click
  for (ui::Button* b : {btDanh, btBo, btDanhNhanh})
    if (b && b->onClick)
      b->onClick = [this, f = b->onClick] {
        BanChoiTlmn::engine.audio().play("click");
        f();
      };
  kieuNut(btDanh, "nut_vang", "Phong_Danh", {180, 66}, 28);
  kieuNut(btBo, "nut_xanh", "Phong_Bo", {180, 66}, 28);
  kieuNut(btDanhNhanh, "nut-vang", "Phong_DanhNhanh", {190, 60}, 22);
  if (btDanhNhanh) btDanhNhanh->position = {500, -300};
  btHuyChon = &goc->add<ui::Button>("btHuyChon", "nut_xam", ui::Vec2{124, 44});
  btHuyChon->position = {0, -92};
  btHuyChon->label().setKey("Phong_HuyChon");
  btHuyChon->label().fontSize = 20;
  btHuyChon->label().shadow = true;
  btHuyChon->enabled = false;
  btHuyChon->active = false;
  if (nguoiChoi.dsBaiTay) {
    nguoiChoi.dsBaiTay->btnHuyCHon = btHuyChon;
    btHuyChon->onClick = [this] { nguoiChoi.dsBaiTay->onClickHuyTatCa(); };
  }

  // the plays in the middle: the one to beat in front, the one before it behind
  if (dsVuaDanh && dsVuaDanh->grid) {
    dsVuaDanh->grid->centred = true;
    dsVuaDanh->grid->position = {0, 6};
    dsVuaDanh->SCALE = 0.95f;
  }
  if (dsDanh && dsDanh->grid) {
    dsDanh->grid->centred = true;
    dsDanh->grid->position = {0, 90};
    dsDanh->SCALE = 0.72f;
  }

  // the toast on dark glass
  if (thongBaoLabel) {
    thongBaoLabel->position = {0, 168};
    thongBaoLabel->color = art::kCream;
    thongBaoLabel->fontSize = 24;
    nenThongBao_ = &thongBaoLabel->add<ui::Sprite>("nen", "bang_toi");
    nenThongBao_->size = {420, 60};
    nenThongBao_->depth = -1;
  }

  boTriGhe();
  boTriKetThuc();

  caiDat = &r.add<Settingtlmn>("CaiDat", BanChoiTlmn::engine);
  caiDat->depth = 500;
  caiDat->btDanh = btDanh;
  caiDat->btBo = btBo;

  manTamDung_ = &r.add<ui::Sprite>("TamDung", "pixel");
  manTamDung_->size = {ui::kDesignWidth, ui::kDesignHeight};
  manTamDung_->color = {0, 0, 0, 255};
  manTamDung_->alpha = 0.5f;
  manTamDung_->depth = 600;
  manTamDung_->active = false;
  auto& chuDung = manTamDung_->add<ui::Label>("chu", "", 54);
  chuDung.setKey("Phong_TamDung");
  chuDung.bold = true;
  chuDung.shadow = true;
  chuDung.color = art::kGoldLight;
  chuDung.alpha = 2.0f;  // stays bright on the dimmed screen
  chuDung.depth = 1;
}

void PhongChoiTlmn::boTriGhe() {
  const std::int32_t avataNguoi = heThong.avataNguoiChoi();
  for (tlmn::ChoNgoi* g : cacGhe) {
    if (!g->goc) continue;
    // the side seats a little in from the edges
    if (g->goc->parent() && (g->ID == 1 || g->ID == 3))
      g->goc->parent()->position.x = g->ID == 1 ? 540.0f : -540.0f;
    const bool ngang = g->ID == 2;  // the top seat is laid out across
    // where the avatar sits in the seat, and the face-down hand beside it
    ui::Vec2 av{0, 62}, ten{0, 8}, tien{0, -18}, tay{0, 0};
    ui::Align canh = ui::Align::Center;
    switch (g->ID) {
      case 0:
        av = {-575, 30};
        ten = {-523, 46};
        tien = {-523, 14};
        canh = ui::Align::Left;
        break;
      case 1:
        tay = {-118, -4};
        break;
      case 2:
        av = {-200, 0};
        ten = {-148, 16};
        tien = {-148, -14};
        tay = {110, 0};
        canh = ui::Align::Left;
        break;
      case 3:
        tay = {118, -4};
        break;
    }
    auto& khung = g->goc->add<ui::Sprite>("khungTen", "bang_toi");
    khung.size = ngang || g->ID == 0 ? ui::Vec2{210, 70} : ui::Vec2{150, 64};
    khung.position = ngang || g->ID == 0 ? ui::Vec2{av.x + 82, av.y} : ui::Vec2{0, ten.y - 5};
    khung.depth = -2;
    const std::int32_t so = g->ID == 0 ? avataNguoi : ((avataNguoi + g->ID - 1) % 5) + 1;
    const int anh = g->ID == 0 ? so : (so % 5) + 1;
    auto& hinh = g->goc->add<ui::Sprite>("avata", "avata" + std::to_string(anh));
    hinh.size = {78, 78};
    hinh.position = av;
    hinh.depth = 2;
    // the computer seats keep the table's own names ("May 1".."May 3") in
    // their labels and in the table's messages alike
    auto& chuTen = g->goc->add<ui::Label>("ten", g->Ten, 20);
    if (g->ID == 0) chuTen.setKey("ThongTin_Ten");
    chuTen.position = ten;
    chuTen.align = canh;
    chuTen.bold = true;
    chuTen.color = art::kCream;
    chuTen.depth = 3;
    if (g->tienLable) {
      g->tienLable->position = tien;
      g->tienLable->align = canh;
      g->tienLable->fontSize = 20;
      g->tienLable->bold = true;
      g->tienLable->color = art::kGoldLight;
      g->tienLable->depth = 3;
    }
    if (g->denLuot) {
      g->denLuot->position = av;
      g->denLuot->size = {124, 124};
      g->denLuot->depth = 1;
      // the ring breathes while it is the seat's turn
      Behaviour::tweens().scaleTo(*g->denLuot, {1.08f, 1.08f}, 0.6,
                                  ui::TweenOptions().easing(ui::Ease::InOutQuad).pingPong());
    }
    if (g->goCong) {
      g->goCong->position = {av.x, av.y - 36};
      g->goCong->size = {110, 47};
      g->goCong->rotation = 12;
    }
    // a computer seat's badge on the upper left of its avatar's rim, clear of the face
    if (g->ketQua) g->ketQua->position = g->ID == 0 ? ui::Vec2{0, 130} : ui::Vec2{av.x - 30, av.y + 30};
    if (g->baiTayUp) {
      g->baiTayUp->sprite = "card-back-tay";
      g->baiTayUp->position = tay;
      g->baiTayUp->depth = 4;
    }
    if (g->baiUp) {
      g->baiUp->position = tay;
      g->baiUp->depth = 5;
    }
    if (g->soBaiLable) {
      g->soBaiLable->position = tay;
      g->soBaiLable->fontSize = 30;
      g->soBaiLable->bold = true;
      g->soBaiLable->shadow = true;
      g->soBaiLable->color = art::kGoldLight;
      g->soBaiLable->depth = 12;
      auto& tron = g->soBaiLable->add<ui::Sprite>("nen", "chip_den");
      tron.size = {50, 50};
      tron.alpha = 0.85f;
      tron.depth = -1;
    }
    if (auto* may = dynamic_cast<tlmn::May*>(g); may && may->dsBaiThoi && may->dsBaiThoi->grid) {
      ui::Grid& luoi = *may->dsBaiThoi->grid;
      luoi.centred = true;
      luoi.scale = {0.62f, 0.62f};
      luoi.position = g->ID == 1 ? ui::Vec2{-250, 82} : g->ID == 3 ? ui::Vec2{250, 82} : ui::Vec2{0, -112};
    }
  }
  // the person's hand: larger, centred, spread a little wider
  if (nguoiChoi.dsBaiTay && nguoiChoi.dsBaiTay->grid) {
    ui::Grid& luoi = *nguoiChoi.dsBaiTay->grid;
    luoi.centred = true;
    luoi.scale = {1.22f, 1.22f};
    luoi.position = {70, 34};
    nguoiChoi.dsBaiTay->Width = nguoiChoi.dsBaiTay->WidthChance = 44;
    luoi.cellWidth = 44;
  }
}

// The end panel sits between the table's middle and the person's hand, so the
// cards a losing person still holds stay in sight below it: the title on top,
// the person's badge with the rank and the amount on the left, New game (and
// Feedback / Video when they show) on the right.
void PhongChoiTlmn::boTriKetThuc() {
  if (!ktVan || !ktVan->goc) return;
  ui::Node& kt = *ktVan->goc;
  auto& nen = kt.add<ui::Sprite>("nenKetThuc", "nen-mo");
  nen.size = {720, 192};
  nen.position = {0, -62};
  nen.depth = -8;
  auto& tieuDe = kt.add<ui::Label>("tieuDe", "", 30);
  tieuDe.setKey("KetThuc_TieuDe");
  tieuDe.position = {0, 5};
  tieuDe.bold = true;
  tieuDe.color = art::kGoldLight;
  tieuDe.shadow = true;
  if (ktVan->ketQua) ktVan->ketQua->position = {-270, -88};
  hangNguoi_ = &kt.add<ui::Label>("hangNguoi", "", 30);
  hangNguoi_->position = {-215, -65};
  hangNguoi_->align = ui::Align::Left;
  hangNguoi_->bold = true;
  hangNguoi_->shadow = true;
  hangNguoi_->color = art::kCream;
  kieuNut(ktVan->nutVanMoi, "nut_vang", "Phong_VanMoi", {240, 68}, 28);
  kieuNut(ktVan->nutVideo, "nut-video", "Phong_XemVideo", {176, 52}, 20);
  kieuNut(ktVan->nutGopY, "nut-gop-y", "Phong_GopY", {176, 52}, 20);
  if (ktVan->nutVanMoi) ktVan->nutVanMoi->position = {140, -57};
  if (ktVan->nutVideo) ktVan->nutVideo->position = {232, -127};
  if (ktVan->nutGopY) ktVan->nutGopY->position = {48, -127};
  if (ktVan->nutVanMoi) ktVan->nutVanMoi->onClick = [this] { onClickVanMoi(); };
  if (ktVan->nutVideo) ktVan->nutVideo->onClick = [this] { onXemVideo(); };
  if (ktVan->nutGopY) ktVan->nutGopY->onClick = [this] { onClickBaoLoi(); };
}

// The person's badge and amount on the end panel: the badge a little smaller,
// the amount beside it under the rank (not above the badge, where its ribbon
// ran into the text).
void PhongChoiTlmn::xepKetQua() {
  if (!ktVan || !ktVan->ketQua) return;
  for (auto& c : ktVan->ketQua->children()) {
    if (auto* t = dynamic_cast<TextTien*>(c.get())) {
      t->position = {55, -22};
      t->align = ui::Align::Left;
    } else if (auto* h = dynamic_cast<ui::Sprite*>(c.get())) {
      h->scale = {0.8f, 0.8f};
    }
  }
  // Feedback in the middle of the column when Video does not show
  if (ktVan->nutGopY && ktVan->nutVideo)
    ktVan->nutGopY->position.x = ktVan->nutVideo->active ? 48.0f : 140.0f;
}

// A gentle fan: the cards of the hand lowered along an arc towards both ends
// (not turned: turned pictures cost the software renderer several times as
// much); a selected card stays raised above the arc while the game is on.
void PhongChoiTlmn::xoeBai() {
  if (!nguoiChoi.dsBaiTay) return;
  const auto& ds = nguoiChoi.dsBaiTay->listBai;
  const float giua = (static_cast<float>(ds.size()) - 1) / 2;
  for (std::size_t k = 0; k < ds.size(); ++k) {
    tlmn::Bai* v = ds[k];
    if (!v || v->parent() != nguoiChoi.dsBaiTay->grid) continue;
    const float d = static_cast<float>(k) - giua;
    // once the game is over a selection no longer rises (it would reach under the end panel)
    v->setNenY((v->Chon() && !isKetThucVan ? tlmn::Bai::DO_NANG_CHON : 0) - 0.3f * d * d);
  }
}

// Money labels in the house colours: gains in gold, losses in red, large
// enough to read on the seats where they are drawn at half size.
void PhongChoiTlmn::toMauTien() {
  auto to = [this](ui::Node& cha, float co) {
    for (auto& c : cha.children())
      if (auto* t = dynamic_cast<TextTien*>(c.get()); t && !t->bold) {
        t->bold = true;
        t->shadow = true;
        t->fontSize = co;
        t->color = t->isAm ? ui::rgb(0xff6b5e) : ui::rgb(0xffe27a);
        // a popup of play money (it starts below its anchor and rises) fades
        // out as it goes; the end panel's labels stay
        if (t->position.y < 0)
          Behaviour::tweens().fadeTo(*t, 0, 4.0, ui::TweenOptions().easing(ui::Ease::InQuad));
      }
  };
  for (tlmn::ChoNgoi* g : cacGhe)
    if (g->ketQua) to(*g->ketQua, g->ID == 0 ? 30.0f : 40.0f);
  if (ktVan && ktVan->ketQua) to(*ktVan->ketQua, 34);
}

void PhongChoiTlmn::update(double) {
  xoeBai();
  toMauTien();
  // a computer seat's face-down hand shows while it holds cards (the deal lays its own backs)
  for (tlmn::May* m : {&may1, &may2, &may3}) {
    // once its cards are laid open at the end, the face-down pile and its count go
    const bool moBai = isKetThucVan && m->dsBaiThoi && !m->dsBaiThoi->listBai.empty();
    if (m->baiTayUp) m->baiTayUp->active = isChiaXong && m->soBai() > 0 && !moBai;
    if (m->soBaiLable) m->soBaiLable->active = m->soBai() > 0 && !moBai;
  }
  if (btHuyChon) btHuyChon->active = btHuyChon->enabled && !isKetThucVan;
  if (isKetThucVan) xepKetQua();
  if (btChiaLai) btChiaLai->enabled = coTheChiaLai();
  if (manTamDung_) manTamDung_->active = isPause;
  if (nenThongBao_ && thongBaoLabel && thongBaoLabel->active)
    nenThongBao_->size.x =
        std::clamp(doRong(thongBaoLabel->text, thongBaoLabel->fontSize) + 60, 360.0f, 1120.0f);
  if (hangNguoi_ && ktVan) {
    static const char* KEY[] = {"",           "KetThuc_Nhat", "KetThuc_Nhi",
                                "KetThuc_Ba", "KetThuc_Bet",  "KetThuc_ThangTrang"};
    const int h = static_cast<int>(ktVan->phanXuCuoi.hang[0]);
    if (h > 0 && h < 6 && hangNguoi_->key() != KEY[h]) hangNguoi_->setKey(KEY[h]);
    hangNguoi_->active = h > 0 && h < 6;
  }
}

// ---- the buttons ----

bool PhongChoiTlmn::onBack() {
  if (caiDat && caiDat->active) {
    caiDat->onClickClose();
    return true;
  }
  onClickBack();
  return true;
}

void PhongChoiTlmn::onClickBack() {
  platform::Engine& e = BanChoiTlmn::engine;
  if (!bThoat) {
    if (isKetThucVan)
      hienThongBao(e.text().get("ThongBao_NhanLai"), 2);
    else
      hienThongBao(e.text().get("ThongBao_ThoatMatTien"), 3);
    bThoat = true;
    cancelInvoke("huyThoat");
    invoke("huyThoat", 3, [this] { huyThoat(); });
    return;
  }
  if (!isKetThucVan) {
    // leaving a game that is still on costs four bets
    const std::int64_t phat = 4 * static_cast<std::int64_t>(TienCuoc);
    nguoiChoi.Tien(std::max<std::int64_t>(nguoiChoi.Tien() - phat, 0));
  }
  platform::Scheduler& s = e.scheduler();
  s.removeOwner(static_cast<tlmn::BanChoiTlmn*>(this));
  for (tlmn::ChoNgoi* g : cacGhe) s.removeOwner(g);
  scene().manager().load(HangSo::SCENE_SANH_CHO);
}

void PhongChoiTlmn::onClickVanMoi() {
  BanChoiTlmn::engine.audio().play("click");
  ktVan->an();
  batDauChoi();
}

void PhongChoiTlmn::onClickChialai() {
  if (!coTheChiaLai()) return;
  batDauChoi();
  ktVan->an();
}

void PhongChoiTlmn::onClickSetUp() {
  caiDat->mo();
}

void PhongChoiTlmn::onClick5Sao() {
  const std::string& trang = CaiDatTrienKhai::hienTai().storePage;
  if (trang.empty())
    platform::log::error("rating: no store page is configured");
  else
    BanChoiTlmn::engine.urls().open(trang);
}

std::string PhongChoiTlmn::MyEscapeURL(std::string_view url) {
  std::string out;
  for (unsigned char c : url) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;  // a blank is %20 already, never "+"
}

std::string PhongChoiTlmn::diaChiGopY(const std::string& mail, const std::string& nenTang,
                                      const std::string& phienBan) {
  std::string heDieuHanh = " " + nenTang + " v";
  if (nenTang == "Android")
    heDieuHanh = " Android v";
  else if (nenTang == "iPhone" || nenTang == "IOS")
    heDieuHanh = " IOS v";
  const std::string tieuDe = "Góp ý game vncards tlmn " + heDieuHanh + phienBan;
  const std::string noiDung = "(Bạn mô tả lỗi rõ ràng, có ảnh chụp màn hình.)";
  return "mailto:" + mail + "?subject=" + MyEscapeURL(tieuDe) + "&body=" + MyEscapeURL(noiDung);
}

void PhongChoiTlmn::onClickBaoLoi() {
  platform::Engine& e = BanChoiTlmn::engine;
  // the address is checked (name@host) so nothing can be added to the mail's fields
  std::string mail = RemoteConfig::mail();
  if (!mail.empty() && !CaiDatTrienKhai::laDiaChiMail(mail)) {
    platform::log::error("feedback: the mail address from the settings is refused");
    mail.clear();
  }
  e.urls().open(diaChiGopY(mail, e.system().platform, platform::appVersion()));
}

void PhongChoiTlmn::onXemVideo() {
  platform::Engine& e = BanChoiTlmn::engine;
  if (ktVan->nutVideo) ktVan->nutVideo->active = false;
  if (e.ads().rewardedVideoAvailable()) e.ads().showRewardedVideo();
}

void PhongChoiTlmn::nhanThuong() {
  nguoiChoi.Tien(std::max<std::int64_t>(tlmn::KetThucVan::cong(nguoiChoi.Tien(), tienThang), 0));
  hienThongBao(BanChoiTlmn::engine.text().format("ThongBao_NhanQua", {HamVeString::sTien(tienThang, false)}),
               5);
}

void PhongChoiTlmn::capNhatNut() {
  for (ui::Node* n : {static_cast<ui::Node*>(goBack), static_cast<ui::Node*>(goSetting), goCuoc})
    if (n) n->position.y = 30;
}

void PhongChoiTlmn::tamDungPhong() {
  tamDung();
  BanChoiTlmn::engine.scheduler().stop(coroutimeLoadXml);
}

void PhongChoiTlmn::tiepTucPhong() {
  tiepTuc();
}

void PhongChoiTlmn::batTuDong() {
  if (!tuDong_) tuDong_ = std::make_unique<tlmn::NguoiChoiTuDong>(*this, BanChoiTlmn::engine.nextSeed());
}

}  // namespace shell
