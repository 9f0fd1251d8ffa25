#include "tienlen/bc.h"

#include <string>

#include "cards/the_bai.h"

namespace tlmn {

// The card text is the one Sâm lốc shares (cards/the_bai.h).
std::optional<BC> docTheBai(std::string_view text) { return cards::docTheBai<BC>(text); }
std::optional<DanhSachBC> docDanhSachBai(std::string_view text) { return cards::docDanhSachBai<BC>(text); }
std::string vietTheBai(const BC& c) { return cards::vietTheBai(c); }
std::string vietDanhSachBai(const DanhSachBC& ds) { return cards::vietDanhSachBai(ds); }
std::optional<BC> timBaiTrung(const DanhSachBC& ds) { return cards::timBaiTrung(ds); }

}  // namespace tlmn
