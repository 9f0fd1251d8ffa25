/*
 * Synthesises the table's short sounds and packs them as WAV bytes. A generator fills a buffer of
 * doubles at TAN_SO samples per second, from the noise slap of danhBai or from notes mixed in by
 * not_, and wav clips and encodes it. taoAmThanh picks the generator by name; ghiAmThanh writes
 * out what it returns for the names in tenAmThanh. The two name lists must agree, because a name
 * taoAmThanh does not know gives no bytes.
 */
#include "tienlen/view/art_am_thanh.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace tlmn {

namespace {

constexpr int TAN_SO = 22050;
constexpr double PI2 = 2 * std::numbers::pi;

// Low byte first, as WAV wants it, whatever the byte order of the machine: 0x1234 becomes 34 12.
void them16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void them32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  them16(b, v & 0xffff);
  them16(b, v >> 16);
}
// Copies exactly four characters, which is why "fmt " carries a trailing space.
void themChu(std::vector<std::uint8_t>& b, const char* s) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(s[i]));
}

std::vector<std::uint8_t> wav(const std::vector<double>& mau) {
  std::vector<std::uint8_t> b;
  const auto n = static_cast<std::uint32_t>(mau.size());
  themChu(b, "RIFF");
  // Counts the bytes after this field: 36 of header and 2 per sample. The 3528 samples of danhBai
  // give 36 + 7056 = 7092.
  them32(b, 36 + n * 2);
  themChu(b, "WAVE");
  themChu(b, "fmt ");
  them32(b, 16);
  them16(b, 1);  // PCM
  them16(b, 1);  // mono
  them32(b, TAN_SO);
  them32(b, TAN_SO * 2);
  them16(b, 2);
  them16(b, 16);
  themChu(b, "data");
  them32(b, n * 2);
  for (double v : mau) {
    // Notes that overlap can add up to more than 1; without the clamp the conversion to 16 bits
    // could wrap and crackle. A sum of 1.3 becomes 32000.
    const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000));
    them16(b, static_cast<std::uint16_t>(s));
  }
  return b;
}

// a deterministic noise source (the same bytes on every machine)
struct Nhieu {
  std::uint32_t s = 12345;
  double operator()() {
    s = s * 1664525u + 1013904223u;
    // Takes the middle 16 bits of the state and maps 0..65535 onto -1 to just under 1.
    return ((s >> 8) & 0xffff) / 32768.0 - 1.0;
  }
};

std::vector<double> danhBai() {
  const int n = TAN_SO * 16 / 100;
  std::vector<double> m(n);
  Nhieu nhieu;
  double loc = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / TAN_SO;
    loc += 0.35 * (nhieu() - loc);  // softened noise: the card's snap
    const double snap = loc * std::exp(-t * 55);
    const double thump = std::sin(PI2 * 150 * t) * std::exp(-t * 30) * 0.6;
    // A 2 ms ramp from silence, so that the sound does not open with a click.
    const double vao = std::min(1.0, t / 0.002);
    m[i] = 0.8 * vao * (snap * 1.4 + thump);
  }
  return m;
}

// a bell-like note: a sine with a little of its octave, fading out
void not_(std::vector<double>& m, double batDau, double hz, double dai, double to) {
  const int a = static_cast<int>(batDau * TAN_SO), n = static_cast<int>(dai * TAN_SO);
  // Adds to what the buffer holds, so notes can overlap; one that runs past the end is cut there.
  for (int i = 0; i < n && a + i < static_cast<int>(m.size()); ++i) {
    const double t = static_cast<double>(i) / TAN_SO;
    // Dividing by dai makes the fade fit the length: any note ends at exp(-3.2), about 4% of its
    // strength.
    const double env = std::min(1.0, t / 0.006) * std::exp(-t * 3.2 / dai);
    m[a + i] += to * env * (std::sin(PI2 * hz * t) + 0.3 * std::sin(PI2 * 2 * hz * t));
  }
}

std::vector<double> thang() {
  std::vector<double> m(static_cast<std::size_t>(TAN_SO * 1.1));
  const double hz[] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) not_(m, i * 0.1, hz[i], i == 3 ? 0.75 : 0.35, 0.32);
  not_(m, 0.3, 1318.5, 0.7, 0.12);
  return m;
}

std::vector<double> thua() {
  std::vector<double> m(static_cast<std::size_t>(TAN_SO * 1.2));
  const double hz[] = {392.0, 311.13, 261.63};
  for (int i = 0; i < 3; ++i) not_(m, i * 0.22, hz[i], i == 2 ? 0.8 : 0.4, 0.3);
  return m;
}

// an announcement: two quick rising notes and a held chord over them
std::vector<double> bao() {
  std::vector<double> m(static_cast<std::size_t>(TAN_SO * 0.9));
  not_(m, 0.0, 587.33, 0.18, 0.3);
  not_(m, 0.09, 880.0, 0.7, 0.28);
  not_(m, 0.09, 1108.73, 0.7, 0.16);
  return m;
}

// a chop: a heavy slap of cards with a low drum under it
std::vector<double> chat() {
  std::vector<double> m = danhBai();
  // Lengthens the slap to 0.6 s with silence, over which the drum rings on.
  m.resize(static_cast<std::size_t>(TAN_SO * 0.6));
  for (std::size_t i = 0; i < m.size(); ++i) {
    const double t = static_cast<double>(i) / TAN_SO;
    // The phase is hz * t, so the pitch heard falls twice as fast as hz: at 0.5 s hz is 75 but the
    // tone is at 95 - 80 * 0.5 = 55.
    const double hz = 95 - 40 * t;  // the drum falls as it fades
    m[i] = 0.7 * m[i] + 0.75 * std::sin(PI2 * hz * t) * std::exp(-t * 7) * std::min(1.0, t / 0.004);
  }
  not_(m, 0.05, 196.0, 0.5, 0.18);
  return m;
}

}  // namespace

std::vector<std::string> tenAmThanh() {
  return {"danh_bai", "thang", "thua", "bao", "chat"};
}

std::vector<std::uint8_t> taoAmThanh(const std::string& ten) {
  if (ten == "danh_bai") return wav(danhBai());
  if (ten == "thang") return wav(thang());
  if (ten == "thua") return wav(thua());
  if (ten == "bao") return wav(bao());
  if (ten == "chat") return wav(chat());
  return {};
}

bool ghiAmThanh(const std::string& dir) {
  bool ok = true;
  for (const std::string& ten : tenAmThanh()) {
    const std::vector<std::uint8_t> b = taoAmThanh(ten);
    std::ofstream f(dir + "/" + ten + ".wav", std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    // One failure keeps the result false, yet the remaining files are still written.
    ok = ok && static_cast<bool>(f);
  }
  return ok;
}

}  // namespace tlmn
