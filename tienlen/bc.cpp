#include "tienlen/bc.h"

#include <string>

#include "cards/the_bai.h"

namespace tlmn {

// The card text and display texts are those Sâm lốc shares (cards/the_bai.h).
int BC::StringToSo(std::string_view text) { return cards::soTuChu(text); }
int BC::StringToChat(std::string_view text) { return cards::chatTuChu(text); }

BC::BC(std::string_view text) {
  const cards::Ma m = cards::maTuChu(text);
  so = m.so;
  chat = m.chat;
}

std::string BC::SoToString() const { return cards::tenSo(so); }
std::string BC::ChatToString() const { return cards::tenChat(chat); }

std::optional<BC> docTheBai(std::string_view text) { return cards::docTheBai<BC>(text); }
std::optional<DanhSachBC> docDanhSachBai(std::string_view text) { return cards::docDanhSachBai<BC>(text); }
std::string vietTheBai(const BC& c) { return cards::vietTheBai(c); }
std::string vietDanhSachBai(const DanhSachBC& ds) { return cards::vietDanhSachBai(ds); }
std::optional<BC> timBaiTrung(const DanhSachBC& ds) { return cards::timBaiTrung(ds); }

}  // namespace tlmn
