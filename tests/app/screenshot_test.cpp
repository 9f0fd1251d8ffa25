// Runs the built vncards as a child process (no shell) and checks what it writes.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vncards-shot-XXXXXX").string();
    path = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// exit code of the program, -1 when it did not exit normally
int run(std::vector<std::string> args) {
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

}  // namespace

#ifdef VN_HAVE_SDL
namespace {
std::uint32_t be32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
}  // namespace

TEST(Screenshot, TheLobbyIsWrittenAsA1280x720Png) {
  TempDir dir;
  const std::string out = (dir.path / "sanhcho.png").string();
  ASSERT_EQ(run({"screenshot", "--scene", "SanhCho", "--out", out}), 0);
  std::ifstream in(out, std::ios::binary);
  ASSERT_TRUE(in.good());
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GT(bytes.size(), 33u);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
  // the first chunk is IHDR: width, then height
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  EXPECT_EQ(be32(&bytes[16]), 1280u);
  EXPECT_EQ(be32(&bytes[20]), 720u);
  // a drawn lobby compresses far less than a blank picture would
  EXPECT_GT(bytes.size(), 50000u);
}

#endif

TEST(Screenshot, AnUnknownSceneFailsWithExitCode2AndWritesNothing) {
  TempDir dir;
  const std::string out = (dir.path / "none.png").string();
  EXPECT_EQ(run({"screenshot", "--scene", "KhongCoCanhNay", "--out", out}), 2);
  EXPECT_FALSE(std::filesystem::exists(out));
}

#ifdef VN_HAVE_SDL
TEST(Screenshot, AnUnwritableOutputIsAnErrorNotACrash) {
  EXPECT_EQ(run({"screenshot", "--scene", "SanhCho", "--out", "/nonexistent-dir/x.png"}), 1);
}
#endif
