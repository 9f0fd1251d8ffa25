// Every text a player reads comes from the language files: a word written
// into the code would show in one language only. This reads the sources and
// finds string literals handed to the calls that put text on screen (labels,
// buttons, toasts, check boxes, text drawn into pictures); a literal with a
// word in it (two letters or more) fails the test naming its file and line,
// unless it is one of the game's own Vietnamese texts that stay as they are
// in both languages (chu_giu_nguyen.txt).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kSource = VN_SOURCE_DIR;

std::string docTep(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The calls that show a text, with the position of the text among their
// arguments.
const std::map<std::string, int>& cacHamHien() {
  static const std::map<std::string, int> m = {
      {"setText", 0},  {"hienThongBao", 0}, {"khiThongBao", 0}, {"updateText", 0}, {"addInfo", 1},
      {"text", 0},     {"conDau", 1},       {"huyChuong", 2},   {"Label", 1},      {"add<ui::Label>", 1},
      {"add<platform::ui::Label>", 1},
  };
  return m;
}

// Two letters in a row: ASCII letters, or the Latin letters and marks
// Vietnamese is written with (a suit sign or an arrow is not a word).
bool laChuCai(char32_t c) {
  return (c < 0x80 && std::isalpha(static_cast<int>(c))) || (c >= 0xC0 && c <= 0x24F) || (c >= 0x300 && c <= 0x36F) ||
         (c >= 0x1E00 && c <= 0x1EFF);
}

bool coChu(const std::string& s) {
  int lien = 0;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x3F >> (n - 1));
    for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    lien = laChuCai(c) ? lien + 1 : 0;
    if (lien >= 2) return true;
  }
  return false;
}

bool laTen(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '<' || c == '>'; }

// The call whose argument list holds position i, and the index of the
// argument i is in ({"", -1} when none).
std::pair<std::string, int> hamChua(const std::string& t, std::size_t i) {
  int sau = 0, phay = 0;
  for (std::size_t k = i; k-- > 0;) {
    const char c = t[k];
    if (c == '"' || c == '\n' || c == ';' || c == '{' || c == '}') {
      if (c == '"') {  // skip an earlier literal on the same argument list
        while (k > 0 && !(t[k - 1] == '"' && (k < 2 || t[k - 2] != '\\'))) --k;
        if (k > 0) --k;
        continue;
      }
      if (c == '{' || c == '}') continue;  // braced arguments
      if (c == ';') return {"", -1};
      continue;
    }
    if (c == ')' || c == ']') ++sau;
    else if ((c == '(' || c == '[') && sau > 0) --sau;
    else if (c == ',' && sau == 0) ++phay;
    else if (c == '(' && sau == 0) {
      std::size_t e = k;
      while (e > 0 && std::isspace(static_cast<unsigned char>(t[e - 1]))) --e;
      std::size_t b = e;
      while (b > 0 && laTen(t[b - 1])) --b;
      std::string ten = t.substr(b, e - b);
      if (ten.find('<') == std::string::npos) {  // a.b::c(, p->c(: the name after the last qualifier
        const auto ch = ten.find_last_of(":>");
        if (ch != std::string::npos) ten = ten.substr(ch + 1);
      }
      return {ten, phay};
    }
  }
  return {"", -1};
}

struct ChuTrongMa {
  std::string noi, chu;
};

void quetTep(const std::string& t, const std::string& ten, std::vector<ChuTrongMa>& out) {
  int dong = 1;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\n') ++dong;
    if (t.compare(i, 2, "//") == 0) {  // a comment to the end of the line
      while (i < t.size() && t[i] != '\n') ++i;
      --i;
      continue;
    }
    if (t[i] == '\'' && i + 2 < t.size()) {
      i += t[i + 1] == '\\' ? 3 : 2;
      continue;
    }
    if (t[i] != '"') continue;
    std::string s;
    std::size_t j = i + 1;
    for (; j < t.size() && t[j] != '"' && t[j] != '\n'; ++j) {
      if (t[j] == '\\' && j + 1 < t.size()) ++j;
      s += t[j];
    }
    const auto [ham, viTri] = hamChua(t, i);
    const auto it = cacHamHien().find(ham);
    if (it != cacHamHien().end() && it->second == viTri && coChu(s))
      out.push_back({ten + ":" + std::to_string(dong), s});
    i = j;
  }
}

std::set<std::string> chuGiuNguyen() {
  std::set<std::string> out;
  std::istringstream in(docTep(kSource + "/tests/shell/chu_giu_nguyen.txt"));
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') out.insert(line);
  return out;
}

TEST(ChuHienThi, MoiChuNguoiChoiDocDeuTuTepNgonNgu) {
  const std::set<std::string> giu = chuGiuNguyen();
  std::vector<ChuTrongMa> thay;
  for (const char* thuMuc : {"shell", "table", "rooms", "tienlen", "samloc", "phom", "chan", "app"}) {
    const fs::path goc = fs::path(kSource) / thuMuc;
    if (!fs::exists(goc)) continue;
    for (const auto& e : fs::recursive_directory_iterator(goc)) {
      const auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      // the rules console speaks JSON to programs, not to players
      if (e.path().string().find("/console/") != std::string::npos) continue;
      quetTep(docTep(e.path()), fs::relative(e.path(), kSource).string(), thay);
    }
  }
  std::string loi;
  for (const auto& c : thay)
    if (!giu.count(c.chu)) loi += c.noi + ": \"" + c.chu + "\" is shown to the player but is not in the language files\n";
  EXPECT_TRUE(loi.empty()) << loi;
}

// The scan itself finds what it must.
TEST(ChuHienThi, QuetThayChuViet) {
  std::vector<ChuTrongMa> thay;
  quetTep("void f() {\n  lb.setText(\"Hello\");\n  add<ui::Label>(\"ten\", \"Xin chào\", 20);\n"
          "  lb.setText(\"X\");\n  hienThongBao(a(\"b\") + \"ok\", 2);\n  c.text(chu, 1);\n"
          "  // lb.setText(\"commented\");\n  addInfo(KEY, \"Sound\", 1);\n  lb.setText(\"♠ ♥\");\n"
          "  p->setText(\"Arrow\");\n}\n",
          "mau.cpp", thay);
  ASSERT_EQ(thay.size(), 5u);
  EXPECT_EQ(thay[0].noi, "mau.cpp:2");
  EXPECT_EQ(thay[0].chu, "Hello");
  EXPECT_EQ(thay[1].chu, "Xin chào");
  EXPECT_EQ(thay[2].chu, "ok");
  EXPECT_EQ(thay[3].noi, "mau.cpp:8");
  EXPECT_EQ(thay[4].chu, "Arrow");
}

}  // namespace
