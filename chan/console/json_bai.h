#pragma once
// JSON forms of Chắn cards for the rules console: a card is its picture name
// ("5-vanj", "10-van"), a list is an array of them.
#include <initializer_list>
#include <optional>
#include <utility>

#include "chan/card.h"
#include "console/registry.h"

namespace Chan::console_json {

using console::json;

Card docBai(const json& v, const char* name);
// A required card argument.
Card argBai(const json& args, const char* name);
// A card argument that may be missing or null.
std::optional<Card> argBaiTuyChon(const json& args, const char* name);
// A list argument; missing means empty.
DsBai argDsBai(const json& args, const char* name);
// The first of several accepted names that is present; empty list when none is.
DsBai argDsBai(const json& args, std::initializer_list<const char*> names);
bool argBoolTuyChon(const json& args, const char* name, bool macDinh);
int argIntTuyChon(const json& args, const char* name, int macDinh);

// A list of a seat as the seat keeps it: in analysed order.
DsBai argDsBaiXep(const json& args, const char* name);
// The argument names a function takes; any other name is an error.
void chiNhan(const json& args, std::initializer_list<const char*> names);
// The lists of one position (with their argument names) share the deck's four
// copies of each card: a fifth copy is an error naming the card.
void kiemTraBonBan(std::initializer_list<std::pair<const char*, const DsBai*>> cacDs);

json vietDs(const DsBai& list);

}  // namespace Chan::console_json
