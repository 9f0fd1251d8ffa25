// The Chắn table: the computer seat, the setup of a game and its deal, what
// the computer player reads, and the scores.
#include "chan/ban_choi_chan.h"

#include "platform/log.h"
#include "shell/hang_so.h"

namespace Chan {

// Prepares each game at the table and answers the computer seats' questions. A new game takes the
// one-shot setup, settles scores and options, then starts the game routine, whose first step is
// the deal. The deal comes from fixed hands or from the shuffled deck and goes into the shared
// game state, which the computers' choices read later. Score changes and the deal are queued as
// events, so views see them only once the queue is flushed.
const std::array<const char*, 4> BanChoiChan::KEY_DIEM = {
    shell::HangSo::KEY_DIEM_NGUOI_CHOI, shell::HangSo::KEY_DIEM_MAY1, shell::HangSo::KEY_DIEM_MAY2,
    shell::HangSo::KEY_DIEM_MAY3};

// ---- the computer seat ----

NuocChan MayChan::chon(BanChoiChan& ban, int g) {
  const VanChan& v = ban.van;
  const GheChan& x = v.ghe[g];
  switch (v.hoi) {
    case HoiChan::DANH:
      return NuocChan::danh(TinhDanh::Danh(x.cho(), v.cuaTren(g), ban.banTinhDanh(g)));
    case HoiChan::DAU_LUOT:
      if (v.baiCuaTren)
        if (const auto a = TinhAn::An(*v.baiCuaTren, x.cho(), v.cuaTren(g), false)) return NuocChan::an(*a);
      return NuocChan::chi(NuocChan::BOC);
    case HoiChan::SAU_BOC:
      if (v.baiBoc)
        if (const auto a = TinhAn::An(*v.baiBoc, x.cho(), v.cuaTren(g), true)) return NuocChan::an(*a);
      return NuocChan::chi(NuocChan::DUOI);
    default:
      // The game routine puts the win and chíu questions to seat 0 alone and settles them for
      // computers itself, so a computer needs no answer for them here.
      return NuocChan::chi(NuocChan::HUY);
  }
}

// Returning true makes the routine wait giay seconds itself instead of running the seat's own
// coroutine. The move is already chosen before that wait.
bool MayChan::quyetDinhNgay(BanChoiChan& ban, int g, NuocChan& nuoc, double& giay) {
  nuoc = chon(ban, g);
  giay = ban.van.hoi == HoiChan::DAU_LUOT ? ThoiGianChan::DOI_LUOT_MOI : ThoiGianChan::DOI_DANH;
  return true;
}


// ---- the table ----

BanChoiChan::BanChoiChan(platform::Engine& e)
    : table::KhungBan(e.scheduler()),
      engine(e),
      boBai(e.nextSeed()),
      random(e.nextSeed()),
      quyetDinh{&nguoi, &may, &may, &may} {
  suKien_.reserve(16);
}

// Called here because the game routine uses members of this class, which are gone by the time the
// base destructor runs.
BanChoiChan::~BanChoiChan() { dungVan(); }

LuatChan BanChoiChan::luat() const {
  platform::Store& st = engine.store();
  LuatChan l;
  l.luat411 = st.getInt(shell::HangSo::KEY_U_4_11, 0) == 1;
  l.nangCao = st.getInt(shell::HangSo::KEY_NANG_CAO, 0) == 1;
  l.coGa = st.getInt(shell::HangSo::KEY_GA, 1) == 1;
  return l;
}

bool BanChoiChan::choiNhanh() const { return engine.store().getInt(shell::HangSo::KEY_NGHI_NHANH, 0) == 1; }

void BanChoiChan::thongBao(const std::string& text, double giay) {
  if (khiThongBao) khiThongBao(text, giay);
}

void BanChoiChan::tamDung() {
  table::KhungBan::tamDung();
  dieuKhien.dungGio();  // the person's time stands still while the window is away
}

void BanChoiChan::tiepTuc() {
  table::KhungBan::tiepTuc();
  dieuKhien.chayTiep();
}

// Scores load before the deal, which ranks the person by them.
void BanChoiChan::batDau() {
  platform::Store& st = engine.store();
  for (int g = 0; g < 4; ++g) van.ghe[g].diem = st.getInt(KEY_DIEM[g], 0);
  vanMoi();
}

void BanChoiChan::vanMoi() {
  table::ThietLap tl = std::move(thietLap);
  // A moved-from setup need not be empty, so it is reset explicitly; otherwise a seed or scores
  // could apply to the following game too.
  thietLap = {};
  if (tl.seed) {
    random.reseed(*tl.seed);
    // A fresh deck also restores the creation order. The shuffle starts from the current order, so
    // reseeding alone would not repeat a deal.
    boBai = BoBai(*tl.seed ^ 0x5bd1e995ull);
  }
  // Seats 0 to 3 are taken as given and -2 means seat 0; other values keep the winner from earlier
  // games.
  if (tl.thangVanTruoc >= 0 && tl.thangVanTruoc < 4) nguoiBocCai = tl.thangVanTruoc;
  if (tl.thangVanTruoc == -2) nguoiBocCai = 0;
  if (tl.diem)
    for (int g = 0; g < 4; ++g) {
      van.ghe[g].diem = (*tl.diem)[g];
      engine.store().setInt(KEY_DIEM[g], van.ghe[g].diem);
    }
  congBang_ = tl.congBang || engine.store().getInt(shell::HangSo::KEY_CONG_BANG, 0) == 1;
  caiCoDinh_ = tl.nguoiDiDau;
  baiCoDinh_ = std::move(tl.baiCoDinh);
  nocCoDinh_ = std::move(tl.nocCoDinh);
  dieuKhien.vanMoi();
  ketQua.clear();
  batDauVan();
}


// All seats share one record, and it points into the live game state, so use the result before the
// next call.
const BanTinhDanhChan& BanChoiChan::banTinhDanh(int g) {
  BanTinhDanhChan& b = banTinh_;
  b.laLyTruong = g == 3;
  b.diemNguoi = van.ghe[0].diem;
  b.thuTu = van.iThuTu;
  b.danhDuoiNguoi = &van.ghe[0].lBaiDanhDuoi;
  b.daThay = &van.mangCacBaiDaDanh;
  b.noc = nullptr;
  if (!congBang_ && van.iThuTu == 1) {
    // the computers look into the stock against a person who leads
    nocXem_.assign(van.noc.begin() + van.viTriNoc, van.noc.end());
    b.noc = &nocXem_;
  }
  return b;
}

// A zero change writes nothing and queues no event. Otherwise the store is updated at once, while
// views wait for the next phatHet.
void BanChoiChan::doiDiem(int g, int d) {
  if (d == 0) return;
  van.ghe[g].diem += d;
  engine.store().setInt(KEY_DIEM[g], van.ghe[g].diem);
  SuKienChan e(SuKienChan::DIEM, g);
  e.so = d;
  suKien_.push_back(e);
}

// ---- the deal ----

namespace {
// A fixed deal: the hands as given, the stock's first cards as given, then
// the rest of the deck in its order. False when the cards are not of one deck.
bool chiaCoDinh(const std::array<std::string, 4>& tay, const std::string& noc, std::array<DsBai, 4>& ra,
                DsBai& nocRa) {
  std::array<std::array<int, 11>, 3> dem{};
  // The counts run on across all four hands and the stock, so a fifth copy anywhere refuses the
  // deal.
  auto lay = [&dem](const DsBai& ds) {
    for (const Card& c : ds)
      if (++dem[c.chat][c.so] > 4) return false;
    return true;
  };
  for (int g = 0; g < 4; ++g) {
    auto ds = docDsBai(tay[g]);
    if (!ds || !lay(*ds)) return false;
    ra[g] = std::move(*ds);
  }
  auto dau = docDsBai(noc);
  if (!dau || !lay(*dau)) return false;
  nocRa = std::move(*dau);
  BoBai bo(1);
  // Skips as many copies as were already placed: with two 5-vanj given, the first two in the deck
  // are passed over and the last two join the stock.
  std::array<std::array<int, 11>, 3> con{};
  for (const Card& c : bo.danhSachBai)
    if (++con[c.chat][c.so] > dem[c.chat][c.so]) nocRa.push_back(c.clone());
  return true;
}
}  // namespace

void BanChoiChan::chiaBai() {
  std::array<int, 3> diemMay{van.ghe[1].diem, van.ghe[2].diem, van.ghe[3].diem};
  const int thuTu = tinhThuTu(van.ghe[0].diem, diemMay);
  std::array<DsBai, 4> tay;
  DsBai noc;
  int cai = -1;
  Card cardCai;
  bool coDinh = false;
  for (const std::string& s : baiCoDinh_)
    if (!s.empty()) coDinh = true;
  if (coDinh) {
    if (chiaCoDinh(baiCoDinh_, nocCoDinh_, tay, noc)) {
      // The dealer is the seat asked for, else the first hand of 20 cards, else seat 0.
      cai = caiCoDinh_;
      for (int g = 0; g < 4 && cai < 0; ++g)
        if (tay[g].size() == 20) cai = g;
      if (cai < 0) cai = 0;
      cardCai = tay[cai].empty() ? Card(2, 0) : tay[cai].front().clone();
    } else {
      platform::log::error("chan: the fixed hands are not cards of one deck");
      // Falls through to the random deal, which overwrites whatever the failed attempt left in tay
      // and noc.
      coDinh = false;
    }
  }
  baiCoDinh_ = {};
  nocCoDinh_.clear();
  caiCoDinh_ = -1;
  if (!coDinh) {
    // The qualifier is needed: the member function of the same name hides the free one.
    VanChia vc = Chan::chiaBai(boBai, nguoiBocCai, random);
    tay = std::move(vc.lBaiTrenTay);
    noc = boBai.xemNoc();
    cai = vc.cai;
    cardCai = vc.cardCai;
  }
  van.chia(std::move(tay), std::move(noc), cai, cardCai, thuTu, congBang_);
  SuKienChan e(SuKienChan::CHIA_BAI, cai);
  e.bai = cardCai;
  e.so = van.soNoc();
  suKien_.push_back(e);
  phatHet();
}

}  // namespace Chan
