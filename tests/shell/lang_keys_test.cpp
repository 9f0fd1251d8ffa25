// Every text the program asks for exists in both languages. The keys come
// from two places: the list of keys the game rules name (lang_keys.txt, with
// the placeholders each caller fills), and the source tree itself: string
// literals handed to the localization calls (get, format, setKey), and any
// literal of a key family already in use (ThongBao_..., Popup_..., ...),
// wherever it appears (tables of keys, constants).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

const std::string kSource = VN_SOURCE_DIR;

std::string docTep(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

using Bang = std::map<std::string, std::string>;  // key -> text

Bang docBang(const std::string& code) {
  const auto doc = nlohmann::json::parse(docTep(kSource + "/assets/lang/" + code + ".json"));
  Bang b;
  for (auto& [k, v] : doc.items()) b[k] = v.is_string() ? v.get<std::string>() : std::string();
  return b;
}

// key -> placeholders from the list file
std::map<std::string, int> docDanhSach() {
  std::map<std::string, int> out;
  std::istringstream in(docTep(kSource + "/tests/shell/lang_keys.txt"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream l(line);
    std::string key;
    int n = 0;
    if (l >> key >> n) out[key] = n;
  }
  return out;
}

// The family of a key: what comes before its first underscore ("ThongBao").
std::string hoCua(const std::string& key) {
  const auto u = key.find('_');
  return u == std::string::npos ? std::string() : key.substr(0, u);
}

// Where each key the source asks for was found (file:line).
struct KhoaTrongMa {
  std::map<std::string, std::string> noi;
};

bool laChuKhoa(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A literal shaped like a key: a word, an underscore, more words ("key_Share _fb" style blanks allowed).
bool dangKhoa(const std::string& s) {
  if (s.size() < 3 || !std::isalpha(static_cast<unsigned char>(s[0])) || s.find('_') == std::string::npos) return false;
  if (!std::isalnum(static_cast<unsigned char>(s.back()))) return false;  // "SanhCho_MoTa_" is a prefix
  for (char c : s)
    if (!laChuKhoa(c) && c != ' ') return false;
  return true;
}

// The name of the call a literal is the first argument of ("" when none).
std::string tenHamTruoc(const std::string& text, std::size_t quote) {
  std::size_t i = quote;
  auto lui = [&] {
    while (i > 0 && std::isspace(static_cast<unsigned char>(text[i - 1]))) --i;
  };
  lui();
  if (i == 0 || text[i - 1] != '(') return {};
  --i;
  lui();
  const std::size_t cuoi = i;
  while (i > 0 && laChuKhoa(text[i - 1])) --i;
  return text.substr(i, cuoi - i);
}

void quetTep(const std::string& text, const std::string& ten, const std::set<std::string>& cacHo, KhoaTrongMa& out) {
  int dong = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') ++dong;
    if (text[i] == '\'' && i + 2 < text.size()) {  // a character literal such as '"'
      i += text[i + 1] == '\\' ? 3 : 2;
      continue;
    }
    if (text[i] != '"') continue;
    std::string s;
    std::size_t j = i + 1;
    for (; j < text.size() && text[j] != '"' && text[j] != '\n'; ++j) {
      if (text[j] == '\\' && j + 1 < text.size()) ++j;
      s += text[j];
    }
    const std::string ham = tenHamTruoc(text, i);
    const bool goi = (ham == "get" || ham == "format" || ham == "setKey" || ham == "lookup") && !s.empty();
    if (goi || (dangKhoa(s) && cacHo.count(hoCua(s)))) out.noi.emplace(s, ten + ":" + std::to_string(dong));
    i = j;
  }
}

KhoaTrongMa quetMa(const std::set<std::string>& cacHo) {
  KhoaTrongMa out;
  for (const char* thuMuc : {"app", "platform", "shell", "table", "rooms", "tienlen", "samloc", "phom", "chan", "console"}) {
    const fs::path goc = fs::path(kSource) / thuMuc;
    if (!fs::exists(goc)) continue;
    for (const auto& e : fs::recursive_directory_iterator(goc)) {
      const auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      quetTep(docTep(e.path()), fs::relative(e.path(), kSource).string(), cacHo, out);
    }
  }
  return out;
}

// The placeholders {n} a text holds.
std::set<int> choTrong(const std::string& text) {
  static const std::regex re(R"(\{(\d+)\})");
  std::set<int> out;
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
    out.insert(std::stoi((*it)[1].str()));
  return out;
}

// What is wrong with a pair of tables for a set of keys (empty when nothing).
std::vector<std::string> kiemTra(const Bang& en, const Bang& vi, const std::map<std::string, int>& can) {
  std::vector<std::string> loi;
  for (auto& [key, n] : can) {
    for (const auto& [bang, ten] : {std::pair{&en, "en.json"}, std::pair{&vi, "vi.json"}}) {
      auto it = bang->find(key);
      if (it == bang->end()) {
        loi.push_back(std::string(ten) + " lacks \"" + key + "\"");
      } else if (it->second.empty()) {
        loi.push_back(std::string(ten) + " has an empty text for \"" + key + "\"");
      } else {
        for (int i = 0; i < n; ++i)
          if (!choTrong(it->second).count(i))
            loi.push_back(std::string(ten) + " \"" + key + "\" lacks {" + std::to_string(i) + "}");
      }
    }
  }
  return loi;
}

std::set<std::string> hoDangDung(const Bang& en, const Bang& vi, const std::map<std::string, int>& ds) {
  std::set<std::string> cacHo;
  for (const Bang* b : {&en, &vi})
    for (auto& [k, v] : *b) cacHo.insert(hoCua(k));
  for (auto& [k, n] : ds) cacHo.insert(hoCua(k));
  cacHo.erase("");
  return cacHo;
}

TEST(LangKeys, MoiKhoaCoChuCaHaiNgonNgu) {
  const Bang en = docBang("en"), vi = docBang("vi");
  std::map<std::string, int> can = docDanhSach();
  ASSERT_GE(can.size(), 30u);
  const KhoaTrongMa ma = quetMa(hoDangDung(en, vi, can));
  std::map<std::string, std::string> noi;
  for (auto& [key, o] : ma.noi) {
    can.emplace(key, 0);
    noi[key] = o;
  }
  for (const auto& l : kiemTra(en, vi, can)) {
    std::string o;
    for (auto& [key, where] : noi)
      if (l.find("\"" + key + "\"") != std::string::npos) o = " (asked for at " + where + ")";
    ADD_FAILURE() << l << o;
  }
}

TEST(LangKeys, QuetMaThayKhoaCuaMa) {
  // the scan sees keys handed to the calls and keys of a known family in tables
  const KhoaTrongMa ma = quetMa({"ChonCuoc"});
  EXPECT_TRUE(ma.noi.count("ChonCuoc_TieuDe"));
  EXPECT_TRUE(ma.noi.count("ChonCuoc_TienCuaBan"));
  EXPECT_FALSE(ma.noi.count("key_tien_cuoc"));  // store keys are not texts
}

TEST(LangKeys, HaiBangCungKhoaVaCungChoTrong) {
  const Bang en = docBang("en"), vi = docBang("vi");
  for (auto& [k, v] : en) {
    auto it = vi.find(k);
    if (it == vi.end()) {
      ADD_FAILURE() << "vi.json lacks \"" << k << "\" that en.json has";
      continue;
    }
    EXPECT_EQ(choTrong(v), choTrong(it->second)) << k;
  }
  for (auto& [k, v] : vi) EXPECT_TRUE(en.count(k)) << "en.json lacks \"" << k << "\" that vi.json has";
}

TEST(LangKeys, TiengVietDangDungSan) {
  // precomposed letters only (no combining marks U+0300..U+036F), so every
  // renderer draws the marks where they belong
  for (const char* code : {"vi", "en"}) {
    for (auto& [k, v] : docBang(code)) {
      for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        const auto a = static_cast<unsigned char>(v[i]), b = static_cast<unsigned char>(v[i + 1]);
        EXPECT_FALSE((a == 0xCC && b >= 0x80) || (a == 0xCD && b <= 0xAF)) << code << " " << k;
      }
    }
  }
}

TEST(LangKeys, KiemTraBaoThieu) {
  // the check itself: a table without a key, or without a placeholder, is reported
  const Bang en = {{"ThongBao_NhanQua", "You got {0}"}, {"Popup_ok", "OK"}};
  const Bang vi = {{"ThongBao_NhanQua", "Bạn nhận được"}};
  const auto loi = kiemTra(en, vi, {{"ThongBao_NhanQua", 1}, {"Popup_ok", 0}, {"Popup_no", 0}});
  EXPECT_EQ(loi, (std::vector<std::string>{
                     "en.json lacks \"Popup_no\"",
                     "vi.json lacks \"Popup_no\"",
                     "vi.json lacks \"Popup_ok\"",
                     "vi.json \"ThongBao_NhanQua\" lacks {0}",
                 }));
}

}  // namespace
