// The interface language rule of the lobbies.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/store.h"
#include "shell/hang_so.h"
#include "shell/ngon_ngu.h"

namespace {

// A stored value wins over the system language, and whichever is used gives Vietnamese only on an
// exact match, English otherwise. The returned name, the stored value and the loaded table must
// all agree afterwards.
TEST(NgonNgu, GiaTriLuuHoacNgonNguHeThong) {
  struct Ca {
    const char* daLuu;  // nullptr: nothing stored
    const char* heThong;
    const char* ra;
  };
  const Ca cases[] = {
      {nullptr, "French", "English"},
      {nullptr, "Vietnamese", "Vietnamese"},
      {nullptr, "English", "English"},
      {nullptr, "", "English"},
      {"Vietnamese", "English", "Vietnamese"},
      {"English", "Vietnamese", "English"},
      {"vietnamese", "Vietnamese", "English"},  // exact names only
      {"Klingon", "Vietnamese", "English"},
      {"", "Vietnamese", "English"},  // a stored empty text is a stored value
  };
  for (const auto& c : cases) {
    platform::MemoryStore store;
    platform::Localization text;
    // The key is left absent for nullptr, which is what lets the system language count; an empty
    // string is written and so hides it.
    if (c.daLuu) store.setString(shell::HangSo::KEY_NGON_NGU, c.daLuu);
    const std::string ra = shell::apDungNgonNgu(store, text, c.heThong);
    const std::string vet = std::string(c.daLuu ? c.daLuu : "(none)") + " / " + c.heThong;
    EXPECT_EQ(ra, c.ra) << vet;
    // The result is written back: "Klingon" becomes "English" in the store, and a French system
    // with nothing stored leaves "English" there, so later calls find a stored choice.
    EXPECT_EQ(store.getString(shell::HangSo::KEY_NGON_NGU), c.ra) << vet;
    EXPECT_EQ(text.language(), c.ra) << vet;
  }
}

// Each call passes the opposite system language, so the right text can come only from the stored
// value. Both calls use one Localization, which shows that the second language replaces the first.
TEST(NgonNgu, DoiNgonNguThiDoiChu) {
  platform::MemoryStore store;
  platform::Localization text;
  store.setString(shell::HangSo::KEY_NGON_NGU, "Vietnamese");
  shell::apDungNgonNgu(store, text, "English");
  EXPECT_EQ(text.get("Poupup_Tieng"), "Âm thanh");
  store.setString(shell::HangSo::KEY_NGON_NGU, "English");
  shell::apDungNgonNgu(store, text, "Vietnamese");
  EXPECT_EQ(text.get("Poupup_Tieng"), "Sound");
}

TEST(NgonNgu, TheoNgonNguCuaMay) {
  auto engine = platform::makeHeadlessEngine();
  // With the store emptied, the first call has to fall back on the system language.
  engine->store().deleteAll();
  // the headless engine's system language is English unless the store says otherwise
  EXPECT_EQ(shell::apDungNgonNgu(*engine), engine->system().language);
  // The call above has already stored a language, so changing it means overwriting the key. The
  // overload taking an engine works on that engine's own store and text.
  engine->store().setString(shell::HangSo::KEY_NGON_NGU, "Vietnamese");
  EXPECT_EQ(shell::apDungNgonNgu(*engine), "Vietnamese");
  EXPECT_EQ(engine->text().language(), "Vietnamese");
}

}  // namespace
