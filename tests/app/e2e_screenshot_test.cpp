// The screenshot verb drives a scene before it draws: the bet chooser and the
// free-chip panel opened from the lobby, a table in mid-game with a card selected, an end panel
// after a whole game played by the person's seat; a bad action exits 2.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

int chay(std::vector<std::string> args) {
  args.insert(args.begin(), VNCARDS_EXE);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, VNCARDS_EXE, nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#ifdef VN_HAVE_SDL
TEST(E2eScreenshot, ChonCuocGiuaVanVaKetThucVan) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vncards-e2e-XXXXXX").string();
  const std::filesystem::path dir = mkdtemp(tmpl.data());
  struct Ca {
    std::vector<std::string> args;
    int ma;
  } cases[] = {
      {{"--scene", "SanhCho", "--do", "press:btTienLen"}, 0},
      // the free-chip panel opens from the lobby: its daily claim can be pressed then, not before
      {{"--scene", "SanhCho", "--do", "press:btFreeChip", "--do", "press:btHangNgay"}, 0},
      {{"--scene", "SanhCho", "--do", "press:btHangNgay"}, 2},
      {{"--scene", "TienLenMienNam", "--do", "wait:3", "--do", "tap:Bai7b"}, 0},
      {{"--scene", "TienLenMienNam", "--do", "auto", "--do", "wait:400"}, 0},
      {{"--scene", "SamLoc", "--do", "press:btBaoSam"}, 0},  // the declare prompt answered
      {{"--scene", "SamLoc", "--do", "press:btHuySam", "--do", "wait:12"}, 0},
      {{"--scene", "SamLoc", "--do", "auto", "--do", "wait:400"}, 0},
      {{"--scene", "SanhCho", "--do", "press:khongCoNut"}, 2},
      {{"--scene", "SanhCho", "--do", "auto"}, 2},  // no table in the lobby
      {{"--scene", "SanhCho", "--do", "wait:nhieu"}, 2},
  };
  int i = 0;
  for (Ca& c : cases) {
    const std::string out = (dir / ("anh" + std::to_string(i++) + ".png")).string();
    std::vector<std::string> args{"screenshot", "--out", out};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(chay(args), c.ma) << c.args.back();
    EXPECT_EQ(std::filesystem::exists(out), c.ma == 0) << c.args.back();
  }
  std::filesystem::remove_all(dir);
}
#endif

}  // namespace
