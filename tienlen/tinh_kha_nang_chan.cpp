/*
 * Judges which combinations of a seat's grouped hand can still be beaten by cards that seat has
 * not seen. TinhKhaNang first merges the played cards and the seat's own into one table, then each
 * chanDuoc test reads it for one kind of combination. Only a higher combination of the same shape
 * counts, so a bomb over a 2 does not enter the result. No state is kept between calls.
 */
#include "tienlen/tinh_kha_nang_chan.h"

namespace tlmn {
namespace {

constexpr int HAI = 13;
constexpr int AT = 12;

bool chuaThay(const MangChuaThay& m, int so, int chat) { return m[so - 1][chat] == 0; }

int soChuaThay(const MangChuaThay& m, int so) {
  int n = 0;
  for (int c = 0; c < 4; ++c) n += chuaThay(m, so, c) ? 1 : 0;
  return n;
}

// Position (from 1, ascending) of the highest combination that can still be
// beaten; 0 when all are masters.
template <class List, class Test>
std::int32_t viTriCaoNhatChanDuoc(const List& ds, Test chanDuoc) {
  // The list must be ascending: the scan stops at the first beatable entry from the top and counts
  // all weaker ones unchecked. With five singles of which only the fifth is a master, the result
  // is 4.
  for (int i = static_cast<int>(ds.size()) - 1; i >= 0; --i)
    if (chanDuoc(ds[i])) return i + 1;
  return 0;
}

}  // namespace

MangChuaThay TinhKhaNangChan::taoMangChuaThay(const std::vector<BC>& lBaiTrenTay,
                                               const MangBai& daDanh) {
  MangChuaThay m = daDanh;
  for (const BC& b : lBaiTrenTay)
    if (b.so >= 1 && b.so <= 13 && b.chat >= 0 && b.chat <= 3) m[b.so - 1][b.chat] = 1;
  return m;
}

bool TinhKhaNangChan::chanDuocQue(const MangChuaThay& m, const BC& c) {
  for (int so = HAI; so > c.so; --so)
    if (soChuaThay(m, so) > 0) return true;
  for (int chat = 3; chat > c.chat; --chat)
    if (chuaThay(m, c.so, chat)) return true;
  return false;
}

bool TinhKhaNangChan::chanDuocDoi(const MangChuaThay& m, const std::vector<BC>& doi) {
  if (doi.size() < 2) return false;
  const int t = doi[0].so;
  const int s = doi[1].chat;  // the higher card decides between pairs of one rank
  for (int so = HAI; so > t; --so)
    if (soChuaThay(m, so) >= 2) return true;
  // The other two cards of the same rank, both unseen, the higher above s.
  int khac = 0, chatCao = -1;
  // Suits 0 and 1 leave 2 and 3, so chatCao = 3 beats s = 1; suits 0 and 3 leave 1 and 2, and 2 >
  // 3 fails.
  for (int chat = 0; chat < 4; ++chat) {
    if (chat == doi[0].chat || chat == doi[1].chat) continue;
    if (!chuaThay(m, t, chat)) return false;
    ++khac;
    chatCao = chat;
  }
  return khac == 2 && chatCao > s;
}

bool TinhKhaNangChan::chanDuocBoBa(const MangChuaThay& m, const std::vector<BC>& ba) {
  if (ba.empty()) return false;
  // The triple's own rank can be included: its three cards are marked as held, so at most one is
  // unseen there.
  for (int so = HAI; so >= ba[0].so; --so)
    if (soChuaThay(m, so) >= 3) return true;
  return false;
}

bool TinhKhaNangChan::chanDuocSanh(const MangChuaThay& m, const std::vector<BC>& sanh) {
  const int L = static_cast<int>(sanh.size());
  if (L < 1) return false;
  const int t = sanh.back().so;
  const int s = sanh.back().chat;
  // u is the top rank of a rival straight. For L = 3 and t = 5, u = 12 needs unseen cards in ranks
  // 12, 11 and 10; the last try, u = 5, needs 5, 4 and 3.
  for (int u = AT; u >= t; --u) {
    // The straight would start below rank 1, and every smaller u would start lower still.
    if (u - L + 1 < 1) break;
    bool du = true;
    for (int so = u; so > u - L && du; --so) {
      // With equal top ranks the suit decides, so only a top card above s will do; lower ranks
      // accept any suit.
      if (u == t && so == t) {
        bool co = false;
        for (int chat = s + 1; chat < 4; ++chat) co = co || chuaThay(m, so, chat);
        du = co;
      } else {
        du = soChuaThay(m, so) > 0;
      }
    }
    if (du) return true;
  }
  return false;
}

KhaNangChan TinhKhaNangChan::TinhKhaNang(const BaiTay& baiTrenTay,
                                          const std::vector<BC>& lBaiTrenTay,
                                          const MangBai& daDanh) {
  const MangChuaThay m = taoMangChuaThay(lBaiTrenTay, daDanh);
  KhaNangChan k;
  k.cayle = viTriCaoNhatChanDuoc(baiTrenTay.quanLe, [&](const BC& c) { return chanDuocQue(m, c); });
  k.boDoi = viTriCaoNhatChanDuoc(baiTrenTay.boDoi.boBai,
                                 [&](const std::vector<BC>& d) { return chanDuocDoi(m, d); });
  k.boBa = viTriCaoNhatChanDuoc(baiTrenTay.boBa.boBai,
                                [&](const std::vector<BC>& d) { return chanDuocBoBa(m, d); });
  k.sanh = viTriCaoNhatChanDuoc(baiTrenTay.sanhDay.boBai,
                                [&](const std::vector<BC>& d) { return chanDuocSanh(m, d); });
  const auto& hai = baiTrenTay.quanHai;
  // Three or four twos leave k.hai at 0, as does having none.
  if (hai.size() == 1) k.hai = chanDuocQue(m, hai[0]) ? 1 : 0;
  else if (hai.size() == 2) k.hai = chanDuocDoi(m, hai) ? 1 : 0;
  return k;
}

}  // namespace tlmn
