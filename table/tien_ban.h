#pragma once
// The chips of a table played for chips (Tiến lên, Sâm lốc, Phỏm): the
// person's chips are the purse, written through on every change; the computer
// seats sit down with 26 to 168 bets each.
#include <cstdint>

#include "platform/random.h"
#include "shell/ham_he_thong.h"
#include "table/so_cai.h"

namespace table {

// Every change of the person's chips in the ledger goes to the purse.
void ghiTienNguoiChoi(SoCai& soCai, shell::HamHeThong& heThong);

// The table's start: the person brings the purse (0 when it reads below 0),
// each computer seat a random 26 to 168 bets, drawn from random in seat order.
void ngoiVaoBan(SoCai& soCai, shell::HamHeThong& heThong, platform::Random& random, std::int64_t cuoc);

}  // namespace table
