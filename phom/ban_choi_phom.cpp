/*
 * Runs a game as one coroutine: vanMoi takes over the waiting setup and resets the game's state,
 * then choiVan deals and loops over the turns. At each step the seat's decider fills in a move and
 * van accepts or refuses it; a refusal is logged and the game falls back on another move or goes
 * on without it. Changes in van gather in suKien_, and phatHet shows them to the views and empties
 * the list. Money goes through tra, which books a payment before the views hear of it.
 */
#include "phom/ban_choi_phom.h"

#include <algorithm>

#include "phom/sap_xep.h"
#include "platform/log.h"
#include "shell/hang_so.h"
#include "table/tien_ban.h"

namespace Phom {

namespace {
const char* const TEN_GHE[] = {shell::HangSo::NGUOI_CHOI, shell::HangSo::TEN_1, shell::HangSo::TEN_2,
                               shell::HangSo::TEN_3};

// Card text of the tests and replays: face names separated by blanks or commas.
std::optional<DanhSach> docBai(const std::string& text) {
  DanhSach ds;
  std::string cur;
  // The added blank ends the last card, so it is stored like the others. An unknown or repeated
  // card rejects the whole text, while an empty text gives an empty list.
  for (char ch : text + " ") {
    if (ch != ' ' && ch != ',') {
      cur += ch;
      continue;
    }
    if (cur.empty()) continue;
    const std::optional<BC> c = BC::tuTenAnh(cur);
    if (!c || HamVeMang::chua(ds, *c)) return std::nullopt;
    ds.push_back(*c);
    cur.clear();
  }
  return ds;
}
}  // namespace

// ---- the table ----

BanChoiPhom::BanChoiPhom(platform::Engine& e)
    : table::KhungBan(e.scheduler()),
      engine(e),
      heThong(e.store()),
      bobai(e.nextSeed()),
      random(e.nextSeed()),
      quyetDinh{&nguoi, &may, &may, &may} {
  table::ghiTienNguoiChoi(soCai, heThong);
  for (int i = 0; i < 4; ++i) listNguoiChoi[i].ghe = (i + 1) % 4;  // may1, may2, may3, the person
  // who sits in the computer seats, for as long as the table
  for (int id = 1; id < 4; ++id) danhTinh[id] = DanhTinh::capNhatDanhTinh(random);
  hangCuoi.fill(-1);
  suKien_.reserve(16);
}

// The game is stopped here because the base's destructor runs only after the members its routine
// uses are gone.
BanChoiPhom::~BanChoiPhom() { dungVan(); }

void BanChoiPhom::batDau() {
  TienCuoc = heThong.mucCuoc();
  table::ngoiVaoBan(soCai, heThong, random, TienCuoc);
  vanMoi();
}

void BanChoiPhom::vanMoi() {
  // The setup is taken out and cleared at once, so it shapes this game only.
  table::ThietLap tl = std::move(thietLap);
  thietLap = {};
  if (tl.seed) {
    // One seed feeds both generators; the XOR gives the deck a seed of its own, so its shuffles do
    // not simply repeat the table's rolls.
    random.reseed(*tl.seed);
    bobai = BoBai(*tl.seed ^ 0x5bd1e995ull);
  }
  if (tl.cuoc) {
    heThong.capNhatTienCuoc(*tl.cuoc);
    TienCuoc = *tl.cuoc;
  }
  // A computer seat given no more than the bet here is still refilled by tienMayVanMoi below.
  if (tl.tien)
    for (int id = 0; id < 4; ++id) soCai.datTien(id, (*tl.tien)[id]);
  // 0 to 3 names the last winner and -2 forgets it; other values keep the winner of the game
  // before.
  if (tl.thangVanTruoc >= 0 && tl.thangVanTruoc < 4) nhatVanTruoc = tl.thangVanTruoc;
  if (tl.thangVanTruoc == -2) nhatVanTruoc = -1;
  congBang_ = tl.congBang || engine.store().getInt(shell::HangSo::KEY_CONG_BANG, 0) == 1;
  caiCoDinh_ = tl.nguoiDiDau;
  baiCoDinh_ = std::move(tl.baiCoDinh);
  nocCoDinh_ = std::move(nocCoDinh);
  // A moved-from string has no guaranteed content, so it is emptied explicitly; otherwise a fixed
  // pile might return in the next game.
  nocCoDinh.clear();

  if (khiVanMoi) khiVanMoi();
  dieuKhien.vanMoi();
  tienMayVanMoi();
  soCai.vanMoi();
  tienThang = 0;
  hangCuoi.fill(-1);
  batDauVan();
}

void BanChoiPhom::tienMayVanMoi() {
  // A computer seat at or below the stored bet is refilled to 68..167 times it.
  const std::int64_t muc = heThong.mucCuoc();
  // With a bet of 1000, a seat holding 1000 is refilled to between 68000 and 167000, and one
  // holding 1001 keeps its chips.
  for (int id = 1; id < 4; ++id)
    if (soCai.tien(id) <= muc) soCai.datTien(id, std::max<std::int64_t>(random.range(68, 168) * muc, 0));
}

bool BanChoiPhom::coTheChiaLai() const {
  // A new deal is allowed only in the person's own turn and while a button waits for an answer,
  // not during a computer seat's move.
  return !isKetThucVan && van.nguoiDangDanh == 0 && dieuKhien.dangCho();
}

void BanChoiPhom::thongBao(const std::string& text, double giay) {
  if (khiThongBao) khiThongBao(text, giay);
}

MangBai BanChoiPhom::mangDaBiet() const {
  if (!congBang_) return van.mangCacBaiDaDanh;
  // What every seat sees on the table: the discard rows, the eaten cards
  // shown at their eaters and the melds laid down (sent cards included).
  MangBai m{};
  for (const GhePhom& g : van.ghe) {
    for (const BC& c : g.lBaiDanh) HamVeMang::danhDau(m, c);
    for (const BC& c : g.lBaiAn) HamVeMang::danhDau(m, c);
    for (const DanhSach& p : g.phomHa)
      for (const BC& c : p) HamVeMang::danhDau(m, c);
  }
  return m;
}

void BanChoiPhom::tra(const KhoanTraPhom& k) {
  // The pot is no seat, so the ledger books it under its own account, while the event below keeps
  // GA as the receiver. Payer and amount in the event come from the booked entry, not from the
  // request.
  const int nhan = k.nhan == GA ? table::SoCai::QUY : k.nhan;
  const table::KhoanTien& kt = soCai.tra(k.tra, nhan, k.soTien, k.loai, thoiGianVan());
  if (nguoiXem.empty()) return;
  SuKienPhom e{SuKienPhom::TRA_TIEN, kt.tra, k.nhan};
  e.soTien = kt.soTien;
  e.kieu = k.loai;
  phat(e);
}

// ---- the game ----

void BanChoiPhom::chiaBai() {
  // The fixed deal moves into locals and its members are cleared, so the next deal is random
  // unless set again.
  const int c0 = caiCoDinh_;
  std::array<std::string, 4> coDinh = std::move(baiCoDinh_);
  const std::string nocCoDinh0 = std::move(nocCoDinh_);
  caiCoDinh_ = -1;
  baiCoDinh_ = {};
  nocCoDinh_.clear();
  int cai = nhatVanTruoc >= 0 ? nhatVanTruoc : 0;
  if (c0 >= 0 && c0 < 4) cai = c0;

  std::array<DanhSach, 4> tay;
  DanhSach noc;
  bool daChia = false;
  // One filled hand is enough for a fixed deal; a hand left blank then stays empty rather than
  // being dealt.
  if (std::any_of(coDinh.begin(), coDinh.end(), [](const std::string& s) { return !s.empty(); })) {
    daChia = true;
    DanhSach da;
    for (int i = 0; i < 4 && daChia; ++i) {
      std::optional<DanhSach> ds = docBai(coDinh[i]);
      if (!ds) daChia = false;
      else tay[i] = std::move(*ds);
      if (daChia) HamVeMang::ThemBaiVaoList(da, tay[i]);
    }
    if (daChia && !nocCoDinh0.empty()) {
      std::optional<DanhSach> ds = docBai(nocCoDinh0);
      if (!ds) daChia = false;
      else noc = std::move(*ds);
    } else if (daChia) {
      // Without a pile text, the pile is every card not in a hand. The constant seed keeps its
      // order independent of the game's own seed.
      for (const BC& c : BoBai(1).danhSachBai)
        if (!HamVeMang::chua(da, c)) noc.push_back(c);
    }
    // An unreadable text is not fatal: the random deal below overwrites all four hands and the
    // pile.
    if (!daChia) platform::log::error("phom: a fixed deal is not card text");
  }
  if (!daChia) {
    bobai.traoBai();
    // The first seat gets ten cards and the others nine, 37 in all, which leaves 15 of the 52 for
    // the pile.
    tay[cai] = bobai.lBai(10);
    for (int g = 0; g < 4; ++g)
      if (g != cai) tay[g] = bobai.lBai(9);
    noc = bobai.lBai(bobai.soBaiConLai());
  }
  van.chia(std::move(tay), std::move(noc), cai);
  van.isGuiBai = engine.store().getInt(shell::HangSo::KEY_GUI_BAI, 1) == 1;
  suKien_.push_back({SuKienPhom::CHIA_BAI, cai});
  phatHet();
  dieuKhien.xepLai(true);
}

// Each wait or decision is followed by the pause check, so a game paused meanwhile goes no
// further. quyetDinhNgay is tried first, and only if it returns false does the routine suspend in
// quyetDinh.
platform::Routine BanChoiPhom::choiVan() {
  chiaBai();
  co_await platform::wait(DOI_CHIA);
  if (isPause) co_await choTiepTuc();
  NuocPhom n;
  while (true) {
    const int g = van.nguoiDanhTiep(suKien_);
    phatHet();
    const bool laMayNay = laMay(g);  // a computer seat plays this turn
    double giay = 0;
    // Reset each turn, so the first seat, which takes no card, keeps U_CHIA if it goes ù at once.
    cachLay_ = U_CHIA;

    // Draw or eat (the first seat's first turn has ten cards: it only discards).
    if (van.ghe[g].soBai() < 10) {
      if (laMayNay) {
        co_await platform::wait(DOI_LUOT_MOI);
        if (isPause) co_await choTiepTuc();
      }
      buoc = BuocPhom::LAY;
      if (!quyetDinh[g]->quyetDinhNgay(*this, g, n, giay)) co_await quyetDinh[g]->quyetDinh(*this, g, n);
      if (isPause) co_await choTiepTuc();
      // A refused eat changes nothing and falls through to the draw, so the seat still gets its
      // card.
      const bool daAn = n.loai == NuocPhom::AN && apDungAn(g);
      cachLay_ = daAn ? U_AN : U_BOC;
      if (!daAn) {
        if (n.loai != NuocPhom::BOC) platform::log::error(std::string("phom: ") + TEN_GHE[g] + "'s eat is refused");
        if (!van.boc(suKien_)) {
          platform::log::error("phom: the pile is spent before the turn");
          ketThucVan();
          co_return;
        }
        phatHet();
        if (g == 0) dieuKhien.xepLai(false);
      }
    }
    if (laMayNay) {
      co_await platform::wait(DOI_DANH);
      if (isPause) co_await choTiepTuc();
    }

    // Discard, or ù with the whole hand in melds.
    buoc = BuocPhom::DANH;
    if (!quyetDinh[g]->quyetDinhNgay(*this, g, n, giay)) co_await quyetDinh[g]->quyetDinh(*this, g, n);
    if (isPause) co_await choTiepTuc();
    if (n.loai == NuocPhom::U) {
      // The claim is checked against the hand, then the melds are really laid down; only an empty
      // hand ends the game. Otherwise the seat discards the last card danhDuoc allows.
      if (kiemTraUTron(van.ghe[g].lBaiTrenTay, van.ghe[g].anTrenTay())) {
        haTuDong(g);
        if (van.ghe[g].soBai() == 0) {
          uRoi(g, cachLay_);
          co_return;
        }
      }
      platform::log::error(std::string("phom: ") + TEN_GHE[g] + "'s ù is refused");
      n = NuocPhom::danh(KiemTraDanh::danhDuoc(van.ghe[g].lBaiTrenTay, van.ghe[g].anTrenTay()).back());
    }
    // A refused discard gets one substitute, again the last allowed card. If that fails too, the
    // routine ends without settling.
    if (n.loai != NuocPhom::DANH || !van.danh(n.bai, suKien_)) {
      platform::log::error(std::string("phom: ") + TEN_GHE[g] + "'s discard " + n.bai.tenAnh() + " is refused");
      const DanhSach duoc = KiemTraDanh::danhDuoc(van.ghe[g].lBaiTrenTay, van.ghe[g].anTrenTay());
      if (duoc.empty() || !van.danh(duoc.back(), suKien_)) co_return;
    }
    phatHet();
    if (g == 0) dieuKhien.xepLai(false);

    // ù after the discard: what is left lies in melds.
    {
      const GhePhom& x = van.ghe[g];
      bool u = x.soBai() == 0;
      // The split is worked out only if moiCayCoPhom passes, and on a copy, so the hand stays as
      // it is. The melds must cover the whole hand: with 9 cards left, 9 in melds is ù and 8 is
      // not.
      if (!u && moiCayCoPhom(x.lBaiTrenTay)) {
        DanhSach tay = x.lBaiTrenTay;
        const DanhSach khong;
        const BaiPhom b = SapXep::SapXepPhomCa(tay, tay.size() > 8 ? x.anTrenTay() : khong, false, true,
                                               van.mangCacBaiDaDanh);
        u = (b.phom.soPhom() > 0 || x.soBai() <= 7) && b.SoBaiPhom() >= x.soBai();
      }
      if (u) {
        if (!laMayNay) {
          buoc = BuocPhom::U;
          // The person's answer only sets the moment: the game ends with ù whatever move comes
          // back in n.
          if (!quyetDinh[g]->quyetDinhNgay(*this, g, n, giay)) co_await quyetDinh[g]->quyetDinh(*this, g, n);
          if (isPause) co_await choTiepTuc();
        }
        haTuDong(g);
        uRoi(g, cachLay_);
        co_return;
      }
    }

    // The lay-down, from the fourth discard on.
    double doiHaBai = DOI_HA_BAI;
    if (static_cast<int>(van.ghe[g].lBaiDanh.size()) >= shell::HangSo::SO_CAY_HA) {
      if (laMayNay) {
        haTuDong(g);
        const int daGui = van.guiTuDong(g, suKien_);
        phatHet();
        if (van.ghe[g].soBai() == 0) {
          // If at least one card was sent, the win counts as U_GUI; if the melds alone emptied the
          // hand, it counts by how the seat took its card.
          uRoi(g, daGui > 0 ? U_GUI : cachLay_);
          co_return;
        }
      } else {
        bool u = false;
        // u and doiHaBai are filled in by reference; they live in this suspended routine's frame,
        // so they outlast the waits inside.
        co_await luotNguoiHa(g, u, doiHaBai);
        if (u) co_return;
      }
    }

    // Tested at the end of the turn, so the seat that drew the last card still discards, lays down
    // and sends before the settlement.
    if (van.soNoc() == 0) {
      co_await platform::wait(doiHaBai);
      if (isPause) co_await choTiepTuc();
      ketThucVan();
      co_return;
    }
  }
}

bool BanChoiPhom::apDungAn(int g) {
  const std::optional<VanPhom::KhoanAn> k = van.an(suKien_);
  if (!k) return false;
  // The eat is shown before its payments, so the views see the card move first and the chips after
  // it.
  phatHet();
  for (const KhoanTraPhom& kh : TinhTien::khoanAn(TienCuoc, k->nguoiAn, k->biAn, k->lan4 ? 3 : 0)) tra(kh);
  if (g == 0) dieuKhien.xepLai(true);
  return true;
}

void BanChoiPhom::haTuDong(int g) {
  // Only the eaten cards still in the hand are the split's: those laid down
  // earlier can no longer hold a meld of the hand.
  const BaiPhom b = van.tachBai(g);
  const std::vector<DanhSach> melds = b.phom.cacPhom().boBai;
  if (!melds.empty()) van.haPhom(g, melds, suKien_);
  // The seat gets its place in the lay-down order even when it had no meld to show.
  van.ganSttHa(g);
  phatHet();
  if (g == 0) dieuKhien.xepLai(false);
}

platform::Routine BanChoiPhom::luotNguoiHa(int g, bool& u, double& doi) {
  NuocPhom n;
  double giay = 0;
  // x is a reference, so x.soBai() below follows each lay-down and send, while tay is a copy made
  // for the split alone.
  const GhePhom& x = van.ghe[g];
  DanhSach tay = x.lBaiTrenTay;
  const DanhSach khong;
  const BaiPhom b =
      SapXep::SapXepPhomCa(tay, tay.size() > 8 ? x.anTrenTay() : khong, false, true, van.mangCacBaiDaDanh);
  // With 9 cards and no meld there is nothing to lay down or send. With 6, after three went down
  // earlier, the seat skips the lay-down but may still send.
  if (b.phom.soPhom() == 0 && x.soBai() >= 8) {
    van.ganSttHa(g);  // no meld: the seat's place in the lay-down order all the same
    co_return;
  }
  bool guiDuoc = van.isGuiBai && x.daHa();
  if (b.phom.soPhom() > 0) {
    buoc = BuocPhom::HA;
    if (!quyetDinh[g]->quyetDinhNgay(*this, g, n, giay)) co_await quyetDinh[g]->quyetDinh(*this, g, n);
    if (isPause) co_await choTiepTuc();
    if (n.loai != NuocPhom::HA || !van.haPhom(g, n.phom, suKien_)) {
      platform::log::error(std::string("phom: ") + TEN_GHE[g] + "'s lay-down is refused");
      // The fallback lays down the automatic split and already assigns the place, so ganSttHa then
      // runs a second time for this seat.
      haTuDong(g);
    }
    van.ganSttHa(g);
    phatHet();
    dieuKhien.xepLai(false);
    if (x.soBai() == 0) {
      u = true;
      uRoi(g, cachLay_);
      co_return;
    }
    // nobody else has laid down: nothing to send, a longer look at the melds
    if (van.listHaPhom.size() <= 1) doi = DOI_HA_BAI_SAU_HA;
    guiDuoc = van.isGuiBai && van.listHaPhom.size() > 1;
  }
  // Sending, one card a press, until done (bounded: a hand has ten cards).
  for (int lan = 0; guiDuoc && lan < 12; ++lan) {
    buoc = BuocPhom::GUI;
    if (!quyetDinh[g]->quyetDinhNgay(*this, g, n, giay)) co_await quyetDinh[g]->quyetDinh(*this, g, n);
    if (isPause) co_await choTiepTuc();
    if (n.loai != NuocPhom::GUI) break;
    if (!van.gui(g, n.bai, suKien_)) {
      platform::log::error(std::string("phom: ") + TEN_GHE[g] + "'s send is refused");
      continue;
    }
    phatHet();
    dieuKhien.xepLai(false);
    if (x.soBai() == 0) {
      u = true;
      uRoi(g, U_GUI);
      co_return;
    }
  }
  // Reached when sending is over or was not possible; the returns above leave without hiding the
  // buttons here.
  dieuKhien.an();
}

}  // namespace Phom
