// Whole Sâm games headless from seeds, the automatic player in the person's
// seat: every invariant holds, every ending occurs, and a game replays from
// its seed alone.
#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"
#include "samloc/mo_phong_sam.h"

namespace {

TEST(MoPhongSam, GamesFromSeedsHoldEveryInvariant) {
  SamLoc::MoPhongSam mp(1000000);  // the highest bet: presets and exchanges the most often
  for (std::uint64_t s = 1; s <= 400; ++s) ASSERT_EQ(mp.choiMotVan(s), "") << "seed " << s;
  EXPECT_EQ(mp.soVan(), 400);
  EXPECT_GT(mp.theoKieu[1], 0) << "normal ends";
  EXPECT_GT(mp.theoKieu[3] + mp.theoKieu[4], 0) << "declared Sâm";
  std::int64_t baoSamMay = 0;
  for (int id = 1; id < 4; ++id) baoSamMay += mp.ghe[id].baoSam;
  EXPECT_GT(baoSamMay, 0) << "computer seats declare after a preset deal";
}

TEST(MoPhongSam, AtTheLowestBetNoComputerSeatDeclares) {
  SamLoc::MoPhongSam mp(50);
  for (std::uint64_t s = 1; s <= 200; ++s) ASSERT_EQ(mp.choiMotVan(s), "") << "seed " << s;
  for (int id = 1; id < 4; ++id) EXPECT_EQ(mp.ghe[id].baoSam, 0) << id;
}

TEST(MoPhongSam, AGameReplaysFromItsSeed) {
  SamLoc::MoPhongSam a(500), b(500);
  for (std::uint64_t s = 10; s < 40; ++s) ASSERT_EQ(a.choiMotVan(s), "");
  ASSERT_EQ(b.choiMotVan(37), "");
  ASSERT_EQ(a.choiMotVan(37), "");
  EXPECT_EQ(a.ban().van.listHetBai, b.ban().van.listHetBai);
  EXPECT_EQ(a.ban().soCai.tatCa(), b.ban().soCai.tatCa());
  EXPECT_EQ(a.ban().thoiGianVan(), b.ban().thoiGianVan());
}

// The exchanges among computer seats, counted by their log lines.
int soLanDoi(bool congBang) {
  int n = 0;
  const int sink = platform::log::addSink([&n](platform::log::Level, std::string_view text) {
    if (text.find("đổi bài") != std::string_view::npos) ++n;
  });
  platform::log::setEcho(false);
  SamLoc::MoPhongSam mp(1000000);
  mp.congBang = congBang;
  for (std::uint64_t s = 1; s <= 200; ++s) EXPECT_EQ(mp.choiMotVan(s), "") << "seed " << s;
  if (congBang) {
    for (int id = 1; id < 4; ++id) EXPECT_EQ(mp.ghe[id].baoSam, 0) << "no preset deal, so no declaring seat " << id;
  }
  platform::log::setEcho(true);
  platform::log::removeSink(sink);
  return n;
}

TEST(MoPhongSam, FairPlayDealsNoPresetHandAndMakesNoExchange) {
  EXPECT_GT(soLanDoi(false), 0) << "at the highest bet the computer seats exchange";
  EXPECT_EQ(soLanDoi(true), 0);
}

}  // namespace
