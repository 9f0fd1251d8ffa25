// The purse and saved profile on the store.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/log.h"
#include "platform/store.h"
#include "shell/ham_he_thong.h"
#include "shell/hang_so.h"

namespace {

using shell::HamHeThong;
using shell::HangSo;

class HamHeThongTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::resetOnce(); }
  platform::MemoryStore store;
  HamHeThong heThong{store};
};

TEST_F(HamHeThongTest, MacDinhLanDauChoi) {
  EXPECT_EQ(heThong.tienNguoiChoi(), 5000);
  EXPECT_EQ(heThong.mucCuoc(), 50);
  EXPECT_EQ(heThong.sovan(), 0);
  EXPECT_EQ(heThong.avataNguoiChoi(), 1);
  EXPECT_EQ(store.size(), 0u);  // reading writes nothing
}

TEST_F(HamHeThongTest, TienLuuDuoiDangChuThapPhan) {
  heThong.capNhatTienNguoiChoi(123456789012345LL);
  EXPECT_EQ(store.getString(HangSo::KEY_TIEN_NGUOI_CHOI), "123456789012345");
  EXPECT_EQ(heThong.tienNguoiChoi(), 123456789012345LL);
  heThong.congTienNguoiChoi(-123456789012346LL);  // no lower bound
  EXPECT_EQ(heThong.tienNguoiChoi(), -1);
  EXPECT_EQ(store.getString(HangSo::KEY_TIEN_NGUOI_CHOI), "-1");
}

TEST_F(HamHeThongTest, CongTienTuTienLucDau) {
  heThong.congTienNguoiChoi(2000);
  EXPECT_EQ(heThong.tienNguoiChoi(), 7000);
}

TEST_F(HamHeThongTest, CongTienKhongTran) {
  heThong.capNhatTienNguoiChoi(std::numeric_limits<std::int64_t>::max() - 1);
  heThong.congTienNguoiChoi(10);
  EXPECT_EQ(heThong.tienNguoiChoi(), std::numeric_limits<std::int64_t>::max());
}

// What a stored purse text reads as.
TEST_F(HamHeThongTest, DocChuTien) {
  struct Ca {
    const char* chu;
    std::int64_t tien;
    bool hong;  // not an amount: read as 5000 and logged
  };
  const Ca cases[] = {
      {"0", 0, false},
      {"10000", 10000, false},
      {"-250", -250, false},
      {"+42", 42, false},
      {" 77 ", 77, false},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), false},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min(), false},
      {"9223372036854775808", 5000, true},  // beyond 64 bits
      {"", 5000, true},
      {"abc", 5000, true},
      {"12abc", 5000, true},
      {"1 000", 5000, true},
      {"0x10", 5000, true},
      {"1e6", 5000, true},
      {"--5", 5000, true},
      {"+-5", 5000, true},
      {"\x01", 5000, true},  // a control character is text too, not a sign of another value type
  };
  for (const auto& c : cases) {
    platform::log::Capture log;
    store.setString(HangSo::KEY_TIEN_NGUOI_CHOI, c.chu);
    EXPECT_EQ(heThong.tienNguoiChoi(), c.tien) << '"' << c.chu << '"';
    EXPECT_EQ(log.count("purse text is not an amount"), c.hong ? 1 : 0) << '"' << c.chu << '"';
    // a read writes nothing
    EXPECT_EQ(store.getString(HangSo::KEY_TIEN_NGUOI_CHOI), c.chu) << '"' << c.chu << '"';
  }
}

TEST_F(HamHeThongTest, TienHongGhiLogMotLanVaChoiTiep) {
  store.setString(HangSo::KEY_TIEN_NGUOI_CHOI, "12,5OO");
  platform::log::Capture log;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(heThong.tienNguoiChoi(), 5000);
  EXPECT_EQ(log.count("purse text is not an amount"), 1);
  EXPECT_EQ(log.count("12,5OO"), 1);
  // the damaged text stays until the purse changes, then a sound amount replaces it
  EXPECT_EQ(store.getString(HangSo::KEY_TIEN_NGUOI_CHOI), "12,5OO");
  heThong.congTienNguoiChoi(100);
  EXPECT_EQ(store.getString(HangSo::KEY_TIEN_NGUOI_CHOI), "5100");
  EXPECT_EQ(heThong.tienNguoiChoi(), 5100);
}

// The purse rules of the lobbies: delete-data with a start purse, and the
// purse of an earlier release.
TEST_F(HamHeThongTest, XoaDuLieuVaChuyenTienCu) {
  struct Ca {
    const char* ten;
    void (*chuanBi)(platform::Store&);
    void (*lam)(HamHeThong&);
    std::int64_t tienSau;
    std::size_t soKhoaSau;
  };
  const Ca cases[] = {
      {"delete every key",
       [](platform::Store& s) {
         s.setString(HangSo::KEY_TIEN_NGUOI_CHOI, "777");
         s.setInt(HangSo::KEY_SO_VAN, 12);
       },
       [](HamHeThong& h) { h.xoaDuLieu(); }, 5000, 0},
      {"delete, then a start purse of 10000 kept as text",
       [](platform::Store& s) {
         s.setString(HangSo::KEY_TIEN_NGUOI_CHOI, "3");
         s.setInt(HangSo::KEY_TIEN_CUOC, 1000);
       },
       [](HamHeThong& h) { h.xoaDuLieu(10000); }, 10000, 1},
      {"an earlier build's integer purse reads as its amount",
       [](platform::Store& s) { s.setInt(HangSo::KEY_TIEN_NGUOI_CHOI, 10000); },
       [](HamHeThong&) {}, 10000, 1},
      {"old purse carried over when the purse is absent",
       [](platform::Store& s) { s.setInt(HangSo::KEY_TIEN_NGUOI_CHOI_CU, 42000); },
       [](HamHeThong& h) { EXPECT_TRUE(h.chuyenTienCu()); }, 42000, 2},
      {"old purse carried over when the purse text is -1",
       [](platform::Store& s) {
         s.setInt(HangSo::KEY_TIEN_NGUOI_CHOI_CU, 42000);
         s.setString(HangSo::KEY_TIEN_NGUOI_CHOI, "-1");
       },
       [](HamHeThong& h) { EXPECT_TRUE(h.chuyenTienCu()); }, 42000, 2},
      {"old purse ignored when a purse exists",
       [](platform::Store& s) {
         s.setInt(HangSo::KEY_TIEN_NGUOI_CHOI_CU, 42000);
         s.setString(HangSo::KEY_TIEN_NGUOI_CHOI, "900");
       },
       [](HamHeThong& h) { EXPECT_FALSE(h.chuyenTienCu()); }, 900, 2},
      {"old purse of 0 ignored",
       [](platform::Store& s) { s.setInt(HangSo::KEY_TIEN_NGUOI_CHOI_CU, 0); },
       [](HamHeThong& h) { EXPECT_FALSE(h.chuyenTienCu()); }, 5000, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    platform::MemoryStore s;
    HamHeThong h{s};
    c.chuanBi(s);
    c.lam(h);
    EXPECT_EQ(h.tienNguoiChoi(), c.tienSau);
    EXPECT_EQ(s.size(), c.soKhoaSau);
    if (c.tienSau != 5000) {
      EXPECT_EQ(s.getString(HangSo::KEY_TIEN_NGUOI_CHOI), std::to_string(c.tienSau));
    }
  }
}

TEST_F(HamHeThongTest, ChuyenTienCuGhiLog) {
  store.setInt(HangSo::KEY_TIEN_NGUOI_CHOI_CU, 8);
  platform::log::Capture log;
  ASSERT_TRUE(heThong.chuyenTienCu());
  EXPECT_TRUE(log.contains("settien mơi "));
}

TEST_F(HamHeThongTest, CuocSoVanAvata) {
  heThong.capNhatTienCuoc(10000);
  EXPECT_EQ(heThong.mucCuoc(), 10000);
  EXPECT_EQ(store.getInt(HangSo::KEY_TIEN_CUOC), 10000);
  heThong.tangSovan();
  heThong.tangSovan();
  EXPECT_EQ(heThong.sovan(), 2);
  heThong.capNhatAvataNguoiChoi(4);
  EXPECT_EQ(heThong.avataNguoiChoi(), 4);
  // a bet that does not fit 32 bits (a hand-edited profile) reads as the default
  store.setInt(HangSo::KEY_TIEN_CUOC, 5000000000LL);
  EXPECT_EQ(heThong.mucCuoc(), 50);
}

// A database file of the test's own, removed (with its journal files) before and after.
struct TepTam {
  explicit TepTam(const char* ten)
      : path(::testing::TempDir() + "vncards_" + ten + "_" + std::to_string(::getpid()) + ".db") {
    xoa();
  }
  ~TepTam() { xoa(); }
  void xoa() const {
    for (const char* ext : {"", "-wal", "-shm"}) std::remove((path + ext).c_str());
  }
  const std::string path;
};

// A purse written by one process is read back by a new one: the writer ends
// without closing its store, so only what was committed can come back.
TEST(HamHeThongSqlite, TienGhiBoiMotTienTrinhDocLaiBoiTienTrinhMoi) {
  const TepTam tep("purse");
  const std::string& path = tep.path;
  const pid_t pid = ::fork();
  ASSERT_NE(pid, -1);
  if (pid == 0) {
    int code = 1;
    {
      platform::SqliteStore s(path);
      HamHeThong h{s};
      if (s.ok()) {
        h.capNhatTienNguoiChoi(9000000000LL);
        h.congTienNguoiChoi(-1);
        h.capNhatTienCuoc(1000);
        code = 0;
      }
      ::_exit(code);  // no destructors: no clean close of the database
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  platform::SqliteStore s(path);
  ASSERT_TRUE(s.ok());
  HamHeThong h{s};
  EXPECT_EQ(h.tienNguoiChoi(), 8999999999LL);
  EXPECT_EQ(h.mucCuoc(), 1000);
  EXPECT_EQ(s.getString(HangSo::KEY_TIEN_NGUOI_CHOI), "8999999999");
}

// The delete-data purse as text survives a real close and reopen.
TEST(HamHeThongSqlite, XoaDuLieuTienMuoiNghinQuaDongMo) {
  const TepTam tep("reset");
  const std::string& path = tep.path;
  {
    platform::SqliteStore s(path);
    ASSERT_TRUE(s.ok());
    HamHeThong h{s};
    h.capNhatTienNguoiChoi(1);
    h.tangSovan();
    h.xoaDuLieu(10000);
  }
  platform::SqliteStore s(path);
  HamHeThong h{s};
  EXPECT_EQ(h.tienNguoiChoi(), 10000);
  EXPECT_EQ(h.sovan(), 0);
  EXPECT_EQ(s.getString(HangSo::KEY_TIEN_NGUOI_CHOI, "absent"), "10000");
}

}  // namespace
