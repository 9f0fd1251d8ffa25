// What the Sâm table shows as it happens, on the virtual clock with fixed
// hands: a chop and a chop of that chop (with the chop's sound), the passed
// tags kept until the round ends, a Sâm declared, won and broken (naming who
// broke whose), an instant win (each a sentence of the person's own when it
// is about the person, in the player's language), and the one rank badge of
// the seat going out.
#include "view_fixture.h"

namespace {

using namespace sam_test;
using SamLoc::SuKienSam;

using Bao = ManHinhSam;

const char* MANH = "2c,2r,Ab,Ac,Kb,Kc,Qb,Jb,Jr,Tt";   // beats a single 7 with its ace
const char* YEU = "3c,3r,5c,5r,7c,9c,Jc,Kt,At,2b";    // a declarer here leads its 7
const char* KHAC1 = "3t,4t,6c,6r,8c,Tc,Qt,Ar,9r,2t";
const char* KHAC2 = "4c,4r,6t,8r,8t,Tr,Qr,Jt,9b,3b";

// The person leads a 2, seat 1 chops it with four 5s, seat 2 chops that with
// four 7s; seat 3 and the person pass and keep their tags until the round ends.
TEST_F(Bao, AChopAndAChopOfTheChopAndThePassedTagsOfTheRound) {
  datBai("2b,3b,4c,8r,9t,Jb,Qc,Kr,Ab,Ac", "5b,5c,5r,5t,3c,4b,8c,9b,Jc,Qr", "7b,7c,7r,7t,3r,4r,8b,9c,Jr,Qt",
         "3t,4t,6b,6c,8t,9r,Tb,Tc,Kb,Kc", 0);
  batDau();
  huySam();
  danh("2b");
  ASSERT_TRUE(denKhiDanh(1));
  EXPECT_TRUE(view->bao->dangHien());
  EXPECT_EQ(view->bao->text(), "CPU 1 chops!");
  EXPECT_TRUE(daPhat("chat"));
  ASSERT_TRUE(denKhiDanh(2));
  EXPECT_EQ(view->bao->text(), "CPU 2 chops the chop!");
  ASSERT_EQ(suKien->nuoc(), (std::vector<std::string>{"0:2b", "1:5b,5t,5r,5c", "2:7b,7t,7r,7c"}));
  ASSERT_TRUE(denLuotNguoi());
  EXPECT_TRUE(view->ghe[3].dau.theBo->active) << "seat 3 passed";
  EXPECT_EQ(demChu(*view->ghe[3].goc, "Passed"), 1);
  for (int id : {0, 1, 2}) EXPECT_FALSE(view->ghe[id].dau.theBo->active) << "seat " << id;
  bo();
  EXPECT_TRUE(view->ghe[0].dau.theBo->active);
  EXPECT_TRUE(view->ghe[3].dau.theBo->active) << "kept while the round goes on";
  while (suKien->loai(SuKienSam::LUOT_MOI).empty() && !ban->ketThuc() && lich().now() < 120)
    lich().advanceToNext(0.1);
  ASSERT_FALSE(suKien->loai(SuKienSam::LUOT_MOI).empty());
  for (int id = 0; id < 4; ++id) EXPECT_FALSE(view->ghe[id].dau.theBo->active) << "a new round: seat " << id;
}

TEST_F(Bao, ThePersonsChopIsASentenceOfItsOwn) {
  // the person leads an ace, seat 1 covers it with its 2, the person chops with four 6s
  datBai("Ab,6b,6c,6r,6t,3c,4b,8c,9b,Jc", "2b,3b,4c,8r,9t,Jb,Qc,Kr,5b,5c", "3r,4r,8b,9c,Jr,Qt,5r,5t,7r,7t",
         "3t,4t,8t,9r,Tb,Tc,Kb,Kc,7b,7c", 0);
  batDau();
  huySam();
  danh("Ab");
  ASSERT_TRUE(denKhiDanh(1));
  ASSERT_EQ(suKien->nuoc(), (std::vector<std::string>{"0:Ab", "1:2b"}));
  danh("6b,6t,6r,6c");
  EXPECT_EQ(view->bao->text(), "You chop!");
}

// Who declared, who broke it: the banner at the moment, in English and in Vietnamese.
struct CaSam {
  const char* ten;
  std::array<const char*, 4> tay;
  int cai, mayBao;        // the leader; the computer seat that declares (-1: the person)
  const char* nguoiDanh;  // the person's answer to the declarer's 7 (nullptr: none)
  const char* ngonNgu;
  const char* baoSam;     // the banner as the Sâm is declared
  const char* ketThuc;    // the banner as the game ends
};

TEST_F(Bao, ASamDeclaredWonAndBrokenAndByWhom) {
  const CaSam cases[] = {
      {"the person wins", {"3b,4b,5b,6b,7b,8b,9b,Kb,Kc,Kr", YEU, KHAC1, KHAC2}, 1, -1, nullptr, "English",
       "You declare Sâm!", "You win your Sâm!"},
      {"the person breaks seat 3's", {MANH, KHAC1, KHAC2, YEU}, 3, 3, "Ab", "English", "CPU 3 declares Sâm!",
       "You break CPU 3's Sâm!"},
      {"seat 1 breaks the person's", {YEU, MANH, KHAC1, KHAC2}, 0, -1, "7c", "English", "You declare Sâm!",
       "CPU 1 breaks your Sâm!"},
      {"seat 2 breaks seat 1's", {KHAC2, YEU, MANH, KHAC1}, 1, 1, nullptr, "English", "CPU 1 declares Sâm!",
       "CPU 2 breaks CPU 1's Sâm!"},
      {"seat 2 breaks seat 1's, in Vietnamese", {KHAC2, YEU, MANH, KHAC1}, 1, 1, nullptr, "Vietnamese",
       "May 1 báo Sâm!", "May 2 chặn Sâm của May 1!"},
  };
  for (const CaSam& c : cases) {
    SCOPED_TRACE(c.ten);
    engine->text().setLanguage(c.ngonNgu);
    datBai(c.tay[0], c.tay[1], c.tay[2], c.tay[3], c.cai, c.mayBao);
    batDau();
    if (c.mayBao < 0)
      baoSam();
    else
      huySam();
    EXPECT_EQ(view->bao->text(), c.baoSam);
    EXPECT_TRUE(view->goBaoSam[c.mayBao < 0 ? 0 : c.mayBao]->active);
    if (c.mayBao < 0 && c.nguoiDanh)
      danh(c.nguoiDanh);
    else if (c.mayBao < 0)
      for (const char* bo : {"3b,4b,5b,6b,7b,8b,9b", "Kb,Kr,Kc"}) danh(bo);
    else if (c.nguoiDanh)
      danh(c.nguoiDanh);
    denHetVan();
    EXPECT_TRUE(view->bao->dangHien());
    EXPECT_EQ(view->bao->text(), c.ketThuc);
    EXPECT_EQ(amThanh().back(), "bao");
    EXPECT_FALSE(view->goBaoSam[c.mayBao < 0 ? 0 : c.mayBao]->active) << "the end panel takes over";
  }
}

TEST_F(Bao, AnInstantWinIsAnnouncedForWhoeverHasIt) {
  const char* NAM_DOI = "2c,2r,Ab,Ac,Kb,Kc,Qb,Qc,Jb,Jr";
  datBai(NAM_DOI, KHAC1, KHAC2, YEU, 1);
  batDau();
  denHetVan();
  EXPECT_EQ(view->bao->text(), "You win at once (tới trắng)!");
  datBai(KHAC1, KHAC2, NAM_DOI, YEU, 1);
  batDau();
  EXPECT_FALSE(view->bao->dangHien()) << "a new game clears the banner";
  denHetVan();
  EXPECT_EQ(view->bao->text(), "CPU 2 wins at once (tới trắng)!");
}

// The seat that goes out ends the game: it wears one rank badge, the end
// panel's, at that moment, and the marks of the round are gone.
TEST_F(Bao, TheSeatGoingOutWearsOneRankBadge) {
  datBai(YEU, "3b,4b,5b,6b,7b,8b,9b,Tb,Jb,Kc", KHAC1, KHAC2, 1);
  batDau();
  huySam();
  ban->tuDongNguoiChoi();
  denHetVan();
  ASSERT_EQ(ban->ketQua.list[0], 1);
  const platform::ui::Node* huyHieu = view->ghe[1].ketQua->find("hang-nhat");
  ASSERT_NE(huyHieu, nullptr);
  EXPECT_TRUE(huyHieu->activeInHierarchy());
  EXPECT_FALSE(view->ghe[1].dau.huyHieu->active) << "one badge for one rank";
  for (int id = 0; id < 4; ++id) {
    EXPECT_FALSE(view->ghe[id].dau.theBo->active) << "seat " << id;
    EXPECT_FALSE(view->ghe[id].dau.motLa->active) << "seat " << id;
  }
}

}  // namespace
