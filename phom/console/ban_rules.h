#pragma once
#include "console/registry.h"

namespace Phom::console_io {
// The seat's rules (eat, discard, ù, send, the discard choice) and the
// table's (the transfer, the payments) in the rules console.
void dangKyLuatBan(console::Registry& r);
}  // namespace Phom::console_io
