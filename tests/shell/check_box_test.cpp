// The persisted toggle.
#include <gtest/gtest.h>

#include <vector>

#include "platform/store.h"
#include "platform/ui/node.h"
#include "shell/check_box.h"

namespace {

using shell::CheckBox;

// Exercises a toggle whose state lives in an integer store under the key given to addInfo, with a
// default used while that key is absent. A press flips the state, saves it and passes the new
// value to the registered listeners, while merely showing the box leaves the store untouched.
TEST(CheckBox, HienTheoGiaTriLuuVaMacDinh) {
  struct Ca {
    const char* ten;
    bool daLuu;
    std::int64_t giaTri;
    std::int64_t macDinh;
    bool bat;
  };
  // Only 1 counts as on. A stored 2 or -1 shows off even over a default of 1, because the default
  // applies only to an absent key.
  const Ca cases[] = {
      {"never stored, default 1", false, 0, 1, true},
      {"never stored, default 0", false, 0, 0, false},
      {"stored 0 over default 1", true, 0, 1, false},
      {"stored 1 over default 0", true, 1, 0, true},
      {"stored 2 is not on", true, 2, 1, false},
      {"stored -1 is not on", true, -1, 1, false},
  };
  for (const auto& c : cases) {
    platform::MemoryStore store;
    if (c.daLuu) store.setInt("key_dung", c.giaTri);
    CheckBox box("chbDung", store);
    box.addInfo("key_dung", "Rung", c.macDinh);
    EXPECT_EQ(box.isOn(), c.bat) << c.ten;
    EXPECT_EQ(box.on().active, c.bat) << c.ten;
    EXPECT_EQ(box.off().active, !c.bat) << c.ten;
    EXPECT_EQ(box.label().text, "Rung") << c.ten;
    EXPECT_EQ(store.hasKey("key_dung"), c.daLuu) << c.ten;  // showing writes nothing
  }
}

TEST(CheckBox, BamLatVaLuuVaBaoNguoiNghe) {
  platform::MemoryStore store;
  platform::ui::Node panel("caiDat");
  auto& box = panel.add<CheckBox>("chbTieng", store);
  box.addInfo("key_tieng", "Âm thanh", 1);

  std::vector<bool> thu1, thu2;
  box.callBack.add([&](bool b) { thu1.push_back(b); });
  const auto id2 = box.callBack.add([&](bool b) { thu2.push_back(b); });

  ASSERT_TRUE(platform::ui::press(panel, "chbTieng"));  // the first press of a never-stored key stores 0
  EXPECT_FALSE(box.isOn());
  // The fallback 99 tells a saved 0 apart from a key that was never written.
  EXPECT_EQ(store.getInt("key_tieng", 99), 0);

  // Removed between the two flips, the second listener records just false, while the first records
  // false and then true.
  box.callBack.remove(id2);
  box.OncClick();
  EXPECT_TRUE(box.isOn());
  EXPECT_EQ(store.getInt("key_tieng", 99), 1);

  EXPECT_EQ(thu1, (std::vector<bool>{false, true}));
  EXPECT_EQ(thu2, (std::vector<bool>{false}));

  box.updateText("Sound");
  EXPECT_EQ(box.label().text, "Sound");
  // Changing the caption must leave the storage key as it was, or later presses would save
  // elsewhere.
  EXPECT_EQ(box.sKey, "key_tieng");
}

TEST(CheckBox, KhongNguoiNgheVanLuu) {
  platform::MemoryStore store;
  // The stored 0 overrides the default of 1, so one click must end at 1 even with no listener
  // registered.
  store.setInt("key_gui_bai", 0);
  CheckBox box("chbGuiBai", store);
  box.addInfo("key_gui_bai", "Gửi bài", 1);
  box.OncClick();
  EXPECT_TRUE(box.isOn());
  EXPECT_EQ(store.getInt("key_gui_bai"), 1);
}

}  // namespace
