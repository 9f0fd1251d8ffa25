/*
 * Drives the panel that shows a finished game, the stock, the declaration and the cước list. The
 * constructor builds the node tree once and leaves it hidden; each hien call starts with an(),
 * which empties the card rows and restores the layout, then turns on what its own screen needs.
 * Presses in the declaration panel change the state held by the table's controls, and
 * capNhatXuong() redraws from that state, so the panel keeps no copy to fall out of step. The
 * result wording comes from dongKetQua(), which reads the outcome stored in the table.
 */
#include "chan/view/ket_thuc_chan_view.h"

#include "chan/cuoc_sac.h"
#include "chan/ha_bai.h"
#include "chan/view/art_chan.h"
#include "platform/ui/art.h"

namespace Chan {

namespace ui = platform::ui;
namespace art = platform::ui::art;

// The position in the array is the error code, so the order must follow Loi's codes. The extern
// declaration in the header gives this const array external linkage; without it other files could
// not link to it.
const std::array<const char*, Loi::SO_LOI> KEY_LOI = {
    "Chan_Loi_0",  "Chan_Loi_1",  "Chan_Loi_2",  "Chan_Loi_3",  "Chan_Loi_4",  "Chan_Loi_5",
    "Chan_Loi_6",  "Chan_Loi_7",  "Chan_Loi_8",  "Chan_Loi_9",  "Chan_Loi_10", "Chan_Loi_11",
    "Chan_Loi_12", "Chan_Loi_13", "Chan_Loi_14", "Chan_Loi_15", "Chan_Loi_16", "Chan_Loi_17"};

namespace {

// The cước with a toggle of their own, in the panel's order; the counted ones have counters.
constexpr std::array<int, 18> CO_NUT = {CuocSac::XUONG, CuocSac::THONG, CuocSac::CHI, CuocSac::THIEN_U,
                                        CuocSac::DIA_U, CuocSac::CHIU_U, CuocSac::U_BON, CuocSac::THIEN_KHAI,
                                        CuocSac::BACH_THU, CuocSac::BACH_THU_CHI, CuocSac::THAP_THANH,
                                        CuocSac::BACH_DINH, CuocSac::TAM_DO, CuocSac::KIN_TU_CHI,
                                        CuocSac::HOA_ROI_CUA_PHAT, CuocSac::NHA_LAU_XE_HOI,
                                        CuocSac::CA_LOI_SAN_DINH, CuocSac::NGU_ONG_BAT_CA};

// The caller owns the returned card list, while the grid beneath it is a child of cha. At scale
// 0.75 a cell is 33 units wide.
std::unique_ptr<table::DanhSachBai> hang(ui::Node& cha, const char* ten, ui::Vec2 viTri, float scale) {
  const float o = 44.0f * scale;  // the cards side by side, a little apart
  auto& g = cha.add<ui::Grid>(ten, o, 0.0f);
  g.centred = true;
  g.position = viTri;
  g.depth = 10;
  auto ds = std::make_unique<table::DanhSachBai>(&g, tenHinhBaiChan());
  ds->SCALE = scale;
  ds->DEPTH = 10;
  g.cellWidth = o;
  return ds;
}

// Adds to what the row already holds, so the row has to be emptied first, which an() does.
template <class C>
void dayHang(table::DanhSachBai& h, const std::vector<C>& cards) {
  h.themDsBai(cards, false, false);
  for (table::Bai* v : h.listBai) baiDai(*v);
}

}  // namespace

KetThucChanView::KetThucChanView(BanChoiChan& ban, ui::Node& parent) : ban_(ban) {
  goc = &parent.add<ui::Sprite>("KetThucChan", "bang");
  goc->size = {980, 470};
  goc->position = {0, 10};
  goc->depth = 3000;  // over the rows and the fan
  goc->blocksInput = true;
  goc->active = false;
  dong = &goc->add<ui::Label>("dong", "", 24);
  dong->position = {0, 195};
  dong->wrapWidth = 900;
  dong->bold = true;
  dong->color = art::kInk;
  dong->depth = 5;
  // the hand laid down is read at phone size: three rows of cards at 0.75
  hangChan = hang(*goc, "hangChan", {0, 120}, 0.75f);
  hangCa = hang(*goc, "hangCa", {0, 10}, 0.75f);
  hangU = hang(*goc, "hangU", {0, -100}, 0.75f);
  // Sits between the heights of the chắn and cạ rows and would overlap them, so it is filled in
  // hienNoc() alone, after an() has emptied the others.
  hangNoc = hang(*goc, "hangNoc", {0, 40}, 0.75f);

  bangXuong = &goc->add<ui::Node>("bangXuong");
  bangXuong->depth = 6;
  for (std::size_t k = 0; k < CO_NUT.size(); ++k) {
    const int c = CO_NUT[k];
    auto& b = bangXuong->add<ui::Button>("btCuoc" + std::to_string(c), "nut_xam", ui::Vec2{148, 42});
    // Six to a row: k = 7 is column 1 of row 1, so x = -390 + 156 = -234 and y = 130 - 52 = 78.
    b.position = {-390.0f + 156.0f * static_cast<float>(k % 6), 130.0f - 52.0f * static_cast<float>(k / 6)};
    b.label().setText(CuocSac::TEN_CUOC[c]);
    b.label().fontSize = 14;
    // c is captured by value because the loop variable is gone when the press comes. The redraw
    // must follow the change, since the toggles show the stored state.
    b.onClick = [this, c] {
      if (c == CuocSac::XUONG)
        ban_.dieuKhien.xuong.chonXuong();
      else
        ban_.dieuKhien.xuong.chonCuoc(c);
      capNhatXuong();
    };
    // Indexed by cước code, not by k. Codes without a toggle stay null, so loops over the buttons
    // must go through CO_NUT.
    nutCuoc[c] = &b;
  }
  for (int loai = 0; loai < 4; ++loai) {
    auto& b = bangXuong->add<ui::Button>("btDem" + std::to_string(loai), "nut_xam", ui::Vec2{148, 42});
    b.position = {-234.0f + 156.0f * static_cast<float>(loai), -30};
    b.label().fontSize = 18;
    b.onClick = [this, loai] {
      ban_.dieuKhien.xuong.bamDem(loai);
      capNhatXuong();
    };
    nutDem[loai] = &b;
  }
  xemTruoc = &bangXuong->add<ui::Label>("xemTruoc", "", 22);
  xemTruoc->position = {0, -90};
  xemTruoc->wrapWidth = 880;
  xemTruoc->color = art::kInk;
  nutXuong = &bangXuong->add<ui::Button>("btXuong", "nut_vang", ui::Vec2{180, 58});
  nutXuong->position = {320, -175};
  nutXuong->label().setKey("Chan_Xuong");
  nutXuong->label().fontSize = 24;
  nutXuong->label().bold = true;
  nutXuong->onClick = [this] { ban_.dieuKhien.bamXuong(); };

  nutVanMoi = &goc->add<ui::Button>("btVanMoiChan", "nut_vang", ui::Vec2{200, 58});
  nutVanMoi->position = {0, -185};
  nutVanMoi->depth = 6;
  nutVanMoi->label().setKey("Chan_VanMoi");
  nutVanMoi->label().fontSize = 24;
  nutVanMoi->label().bold = true;
  // khiVanMoi is assigned from outside and may be empty; calling an empty std::function throws.
  nutVanMoi->onClick = [this] {
    if (khiVanMoi) khiVanMoi();
  };
}

// Also undoes the small layout that hienKetQua() sets for a draw, so the next screen starts at
// full size. A screen that moves other nodes must have them restored here too.
void KetThucChanView::an() {
  goc->active = false;
  goc->size = {980, 470};
  goc->position = {0, 10};
  dong->position = {0, 195};
  nutVanMoi->position = {0, -185};
  hangChan->xoaHetBai();
  hangCa->xoaHetBai();
  hangU->xoaHetBai();
  hangNoc->xoaHetBai();
}

void KetThucChanView::capNhatXuong() {
  const ChonCuocXuong& p = ban_.dieuKhien.xuong;
  for (const int c : CO_NUT) {
    // Xướng is kept in its own flag, apart from the cước that daChon() looks up.
    const bool on = c == CuocSac::XUONG ? p.isXuong : p.daChon(c);
    nutCuoc[c]->sprite = on ? "nut_vang" : "nut_xam";
  }
  for (int loai = 0; loai < 4; ++loai) {
    nutDem[loai]->label().setText(p.nhanDem(loai));
    nutDem[loai]->sprite = p.sangDem(loai) ? "nut_vang" : "nut_xam";
  }
  xemTruoc->setText(p.xemTruoc());
}

void KetThucChanView::hienXuong() {
  an();
  goc->active = true;
  bangXuong->active = true;
  nutVanMoi->active = false;
  dong->setKey("Chan_MoiXuong");
  capNhatXuong();
}

void KetThucChanView::haBai() {
  const int w = ban_.van.nguoiThang;
  // A negative nguoiThang means no winner; it must not reach the index into ghe.
  if (w < 0) return;
  const GheChan& g = ban_.van.ghe[w];
  // The qualified name is needed: inside this class a plain haBai finds the member, which takes no
  // arguments.
  const HaBai h = Chan::haBai(g.lBaiTrenTay, g.lBaiAn, ban_.van.nhomU);
  dayHang(*hangChan, h.chan);
  dayHang(*hangCa, h.ca);
  dayHang(*hangU, h.nhomU);
}

void KetThucChanView::hienKetQua() {
  an();
  goc->active = true;
  bangXuong->active = false;
  nutVanMoi->active = true;
  // A draw has nothing to lay down: a small panel under the banner that
  // announces it, saying why, with the new-game button.
  if (ban_.van.nguoiThang < 0) {
    goc->size = {560, 190};
    goc->position = {0, -70};
    dong->position = {0, 40};
    nutVanMoi->position = {0, -40};
    dong->setKey("Chan_HetNoc");
    return;
  }
  dong->setText(dongKetQua());
  haBai();
}

std::string KetThucChanView::dongKetQua() const {
  using K = BanChoiChan::KetQuaThang;
  const K& k = ban_.ketQuaThang;
  const TongKeNguoiChoi& tk = ban_.thongKeThang;
  auto chu = [](const char* key, std::vector<std::string> a = {}) { return ui::Label::lookup(key, std::move(a)); };
  auto so = [](int n) { return std::to_string(n); };
  const int p = iDiem(tk);
  switch (k.loai) {
    case K::MAY: {
      const std::string ten = BanChoiChan::TEN[ban_.van.nguoiThang];
      // Each gà adds 5: 6 points with 2 gà are shown as 16. The person's loss appended below
      // leaves gà out and stays at 6.
      const int g = k.coGa ? soGa(tk) : 0;
      std::string s = g > 0 ? chu("Chan_KetQuaMayGa", {ten, sCuoc(tk), so(g), so(p + 5 * g)})
                            : chu("Chan_KetQuaMay", {ten, sCuoc(tk), so(p)});
      if (k.nguoiBao) s += chu("Chan_BiBao", {so(p)});
      return s;
    }
    case K::PHAT: {
      // A penalty outcome with neither mark is treo tranh, which has no error to name and no
      // points to show.
      if (!k.dau.isBao && !k.dau.isUBao) return chu("Chan_TreoTranh");
      // sLoi holds fixed Vietnamese text, matched by exact spelling to find its translation.
      // moXuong() writes "chờ Chi rộng", so the two spellings must change together. Text that
      // matches nothing is shown as it stands.
      std::string loi = k.dau.sLoi;
      if (loi == "Bỏ ù") loi = chu("Chan_BoU");
      else if (loi == "chờ Chi rộng") loi = chu("Chan_ChoChiRong");
      for (int c = 0; c < Loi::SO_LOI; ++c)
        if (loi == Loi::ten(c)) loi = chu(KEY_LOI[c]);
      return chu("Chan_LoiPhat", {loi, so(-k.thayDoi)});
    }
    case K::XUONG: {
      // A wrong declaration can also cost exactly 11, so the amount alone does not prove the 4-11
      // rule. The verdict test keeps this text to right and short declarations, the two that
      // onClickXUONG() fines this way, and it relies on their codes being the lowest.
      if (k.luat411 && k.thayDoi == -11 && k.verdict <= TongKeNguoiChoi::THIEU_CUOC) return chu("Chan_Phat411");
      std::string text = sCuoc(dsCuocNguoiDung(k.xuong), soDemXuong(k.xuong));
      std::string that = sCuoc(tk);
      if (k.coGa) {
        if (const int g = soGa(k.xuong); g > 0) text += " " + chu("Chan_Ga", {so(g)});
        if (const int g = soGa(tk); g > 0) that += " " + chu("Chan_Ga", {so(g)});
      }
      const int d = k.thayDoi < 0 ? -k.thayDoi : k.thayDoi;
      // The right and short verdicts state the points; the other two set the declared cước against
      // the real ones and leave the amount out.
      switch (k.verdict) {
        case TongKeNguoiChoi::DUNG_CUOC: return chu("Chan_Xuong_0", {text, so(d)});
        case TongKeNguoiChoi::THIEU_CUOC: return chu("Chan_Xuong_1", {text, so(d), that});
        case TongKeNguoiChoi::SAI_CUOC: return chu("Chan_Xuong_2", {text, that});
        default: return chu("Chan_Xuong_3", {text, that});
      }
    }
    default:
      return ban_.ketQua;
  }
}

void KetThucChanView::hienNoc() {
  an();
  goc->active = true;
  bangXuong->active = false;
  nutVanMoi->active = true;
  dong->setKey("Chan_XemNoc");
  const VanChan& v = ban_.van;
  // Cards before viTriNoc are left out. When it equals the size of noc the range is empty and the
  // row stays blank.
  dayHang(*hangNoc, DsBai(v.noc.begin() + v.viTriNoc, v.noc.end()));
}

void KetThucChanView::hienDsCuoc() {
  an();
  goc->active = true;
  bangXuong->active = false;
  // The list can be shown while a game is still running, so a new game is offered just when this
  // one is over.
  nutVanMoi->active = ban_.ketThuc();
  std::string s;
  for (int c = 0; c < CuocSac::SO_CUOC; ++c) {
    if (!s.empty()) s += ", ";
    s += std::string(CuocSac::TEN_CUOC[c]) + " " + std::to_string(CuocSac::DIEM[c]);
  }
  dong->setText(s);
}

}  // namespace Chan
