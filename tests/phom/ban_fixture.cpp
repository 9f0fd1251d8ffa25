/*
 * Scripted players for the Phom table tests: each takes the next text step from a queue and turns
 * it into a move. The computer's steps become a NuocPhom directly, while the person's go through
 * the same controls a player presses, so those can refuse them.
 */
#include "ban_fixture.h"

#include "phom/bc.h"

namespace phom_test {

using namespace Phom;

namespace {
// s must be a valid face name, as the optional is read directly.
BC the(const std::string& s) { return *BC::tuTenAnh(s); }
// The card the seat drew last (the last card added to its hand).
BC vuaBoc(const BanChoiPhom& ban, int g) { return ban.van.ghe[g].lBaiTrenTay.back(); }
}  // namespace

// An empty script hands the seat back to MayPhom. A scripted move sets giay to 0, so it has no
// thinking time.
bool MayKichBan::quyetDinhNgay(BanChoiPhom& ban, int g, NuocPhom& nuoc, double& giay) {
  std::deque<std::string>& k = kichBan[g];
  if (k.empty()) return MayPhom::quyetDinhNgay(ban, g, nuoc, giay);
  const std::string buoc = k.front();
  k.pop_front();
  giay = 0;
  if (buoc == "boc") nuoc = NuocPhom::boc();
  else if (buoc == "an") nuoc = NuocPhom::an();
  else if (buoc == "u") nuoc = NuocPhom::u();
  else if (buoc == "danh-boc") nuoc = NuocPhom::danh(vuaBoc(ban, g));
  else if (buoc.rfind("danh ", 0) == 0) nuoc = NuocPhom::danh(the(buoc.substr(5)));
  else ADD_FAILURE() << "unknown step " << buoc;
  return true;
}

bool NguoiKichBan::choi(BanChoiPhom& ban) {
  DieuKhienPhom& dk = ban.dieuKhien;
  if (kichBan.empty() || !dk.dangCho()) return false;
  const std::string buoc = kichBan.front();
  // The step leaves the queue before it is tried, so a refused one is recorded in biTuChoi and not
  // repeated.
  kichBan.pop_front();
  bool ok = false;
  if (buoc == "boc") ok = dk.bamBoc();
  else if (buoc == "an") ok = dk.bamAn();
  else if (buoc == "ha") ok = dk.bamHa();
  else if (buoc == "xong") ok = dk.bamXong();
  else if (buoc == "u") ok = dk.bamU();
  else if (buoc == "danh-boc") ok = dk.cham(vuaBoc(ban, 0)) && dk.bamDanh();
  else if (buoc.rfind("danh ", 0) == 0) ok = dk.cham(the(buoc.substr(5))) && dk.bamDanh();
  else if (buoc.rfind("gui ", 0) == 0) ok = dk.cham(the(buoc.substr(4))) && dk.bamGui();
  if (!ok) biTuChoi.push_back(buoc);
  return ok;
}

bool NguoiKichBan::quyetDinhNgay(BanChoiPhom& ban, int g, NuocPhom& nuoc, double& giay) {
  // The script presses when the controls show, which happens inside the call below; the hook is
  // removed afterwards because it holds a reference to ban.
  ban.dieuKhien.khiHien = [this, &ban] { choi(ban); };
  const bool daBam = ban.nguoi.quyetDinhNgay(ban, g, nuoc, giay);
  ban.dieuKhien.khiHien = nullptr;
  return daBam;
}

platform::Routine NguoiKichBan::quyetDinh(BanChoiPhom& ban, int g, NuocPhom& nuoc) {
  co_await ban.nguoi.quyetDinh(ban, g, nuoc);
}

}  // namespace phom_test
