/*
 * Fills an advertising tile with a picture from a web address and opens the matching link on a
 * click. loadAndCache looks in the shared memory lists, then in the saved profile, and only then
 * schedules a download through a countdown of frames. moiKhung, batDauTai, loadImage and ketQua
 * carry that download on, and each source ends in hienAnh, which puts the picture, its text and
 * its link on show together. The SHA-256 of the address is the key in the lists, the store and the
 * shared set of running downloads.
 */
#include "shell/quang_cao/load_and_cache_image.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/log.h"
#include "platform/ui/art.h"
#include "platform/ui/atlas.h"
#include "shell/cai_dat_trien_khai.h"
#include "shell/quang_cao/ma_anh.h"
#include "shell/remote_config.h"

namespace shell {

namespace ui = platform::ui;
namespace log = platform::log;

namespace {

// the memory cache, two parallel lists shared by every tile
std::vector<std::string>& listKey() {
  // Entry i here belongs to entry i of listTexture, so both lists must grow and be cleared
  // together.
  static std::vector<std::string> v;
  return v;
}
std::vector<loadAndCacheImage::Anh>& listTexture() {
  static std::vector<loadAndCacheImage::Anh> v;
  return v;
}
// keys some tile is downloading now: another tile with the same address waits for it
std::set<std::string>& dangTaiChung() {
  static std::set<std::string> s;
  return s;
}

// every tile its own generator, the same from run to run, without taking a seed from the engine
std::uint64_t hatGiong(const std::string& name) {
  // The counter gives two tiles with the same name different seeds.
  static std::uint64_t dem = 0;
  return std::hash<std::string>{}(name) ^ (0x9e3779b97f4a7c15ull * ++dem);
}

// Empty pieces are dropped: "" gives no key and "a,,b" gives two.
std::vector<std::string> tach(const std::string& ds) {
  std::vector<std::string> out;
  std::stringstream in(ds);
  for (std::string k; std::getline(in, k, ',');)
    if (!k.empty()) out.push_back(k);
  return out;
}

}  // namespace

loadAndCacheImage::loadAndCacheImage(std::string name, platform::Engine& engine, ui::Tweens& tweens)
    : Button(std::move(name), "", {KICH_THUOC, KICH_THUOC}), engine_(engine), tweens_(tweens), rng_(hatGiong(this->name)) {
  text = &label();
  text->position = {0, -KICH_THUOC / 2 - 16};
  text->fontSize = 20;
  text->color = ui::art::kCream;
  onClick = [this] { OnClickMe(); };
}

loadAndCacheImage::~loadAndCacheImage() {
  // The download's answer and the frame callback both capture this, so both must go before the
  // tile does. huyTai also frees the shared key; left there, it would keep other tiles with this
  // picture waiting.
  huyTai();
  engine_.scheduler().cancelAll(this);
}

std::string loadAndCacheImage::getHashSha256(std::string_view address) { return ma_anh::sha256Hex(address); }

// The pointer leads into a vector that addTexture may reallocate and xoaBoNho empties, so use it
// at once and don't keep it.
const loadAndCacheImage::Anh* loadAndCacheImage::getTexture(const std::string& key) {
  const auto& keys = listKey();
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return &listTexture()[i];
  return nullptr;
}

const loadAndCacheImage::Anh& loadAndCacheImage::addTexture(const std::string& key, const ui::Canvas& picture) {
  if (const Anh* a = getTexture(key)) return *a;
  Anh anh{"quangcao/" + key, picture.width(), picture.height()};
  // The drawing function holds its own copy of the picture, as the caller's canvas is a local that
  // soon ends.
  ui::Atlas::instance().add(anh.hinh, picture.width(), picture.height(),
                            [picture](ui::Canvas& c) { c.draw(picture, 0, 0); });
  listKey().push_back(key);
  listTexture().push_back(std::move(anh));
  return listTexture().back();
}

void loadAndCacheImage::xoaBoNho() {
  listKey().clear();
  listTexture().clear();
}

bool loadAndCacheImage::coQuangCao() {
  return !RemoteConfig::quan_cao_link1().empty() && !RemoteConfig::quan_cao_link2().empty();
}

bool loadAndCacheImage::dienTuCauHinh(loadAndCacheImage& o1, loadAndCacheImage& o2) {
  if (!coQuangCao()) return false;
  o1.setInfo(RemoteConfig::quan_cao_image1(), RemoteConfig::quan_cao_link1(), RemoteConfig::quan_cao_name1());
  o2.setInfo(RemoteConfig::quan_cao_image2(), RemoteConfig::quan_cao_link2(), RemoteConfig::quan_cao_name2());
  return true;
}

void loadAndCacheImage::setInfo(const std::string& linkImg, const std::string& linkGame, const std::string& txt) {
  // a store link is opened as an address: only http(s)
  const std::string game = CaiDatTrienKhai::laDiaChiWeb(linkGame) ? linkGame : std::string();
  if (game.empty() && !linkGame.empty()) log::error("cross-promotion: the store link is not http(s): " + linkGame);
  // The new link and text wait here until hienAnh, so a picture still on show keeps its own link
  // while the next one loads.
  newLink = game;
  newText = txt;
  loadAndCache(linkImg);
  // With no link in use yet there is nothing to mismatch, so text and link apply before the
  // picture arrives.
  if (linkapp.empty()) {
    text->setText(txt);
    linkapp = game;
  }
  // Started once per tile; a second setInfo must not stack another endless movement on the first.
  if (!isTween) {
    isTween = true;
    tweens_.moveBy(*this, {0, 6}, 1.5, ui::TweenOptions().easing(ui::Ease::Linear).pingPong());
  }
}

void loadAndCacheImage::loadAndCache(const std::string& address, bool delay) {
  log::info("cross-promotion: " + address);
  // This must run before sKey changes below, because huyTai erases the shared entry by the old
  // sKey. A new address also gets a fresh count of tries.
  if (address != link) {
    // another picture: what was scheduled or downloading for the last one goes
    huyTai();
    huyLich();
    isComplete = false;
    demReload = 0;
  }
  link = address;
  sKey = getHashSha256(address);
  log::info("cross-promotion: " + address + " key " + sKey);
  if (!CaiDatTrienKhai::laDiaChiWeb(address)) {
    if (!address.empty()) log::error("cross-promotion: the picture address is not http(s): " + address);
    return;
  }
  if (const Anh* a = getTexture(sKey)) {
    log::info("da co ");
    hienAnh(*a);
    return;
  }
  log::info("chua co anh  ");
  if (tuKho()) return;
  if (dangTai_ != 0 || isStartDelay) return;  // already on its way
  if (delay) {
    makeDelay(10, 150);
  } else {
    makeDelay(1, 2);
  }
}

// The wait is counted in frames, not seconds. A callback already registered is reused, so iDelay
// drops once per frame.
void loadAndCacheImage::makeDelay(int imin, int imax) {
  isStartDelay = isDelay = true;
  iDelay = rng_.range(imin, imax);
  if (khung_ == 0) khung_ = engine_.scheduler().onFrame(this, [this](double) { moiKhung(); });
}

void loadAndCacheImage::huyLich() {
  isStartDelay = isDelay = false;
  if (khung_ != 0) engine_.scheduler().removeFrameCallback(khung_);
  khung_ = 0;
}

void loadAndCacheImage::huyTai() {
  if (dangTai_ == 0) return;
  engine_.web().cancel(dangTai_);
  dangTaiChung().erase(sKey);
  dangTai_ = 0;
}

void loadAndCacheImage::moiKhung() {
  if (!isStartDelay) return;
  if (isComplete) {
    huyLich();
    return;
  }
  if (isDelay && --iDelay <= 0) {
    // The schedule is cleared before batDauTai, which may call makeDelay again; in the other order
    // that new wait would be cancelled at once.
    huyLich();
    batDauTai();
  }
}

void loadAndCacheImage::batDauTai() {
  // in the meantime another tile may have brought the same picture
  if (const Anh* a = getTexture(sKey)) {
    hienAnh(*a);
    return;
  }
  if (dangTaiChung().count(sKey)) {
    makeDelay(10, 150);  // it is on its way for another tile: look again later
    return;
  }
  loadImage(link);
}

void loadAndCacheImage::loadImage(const std::string& address) {
  ++demReload;
  dangTaiChung().insert(sKey);
  dangTai_ = engine_.web().fetch(
      address, [this, address](const platform::WebResult& r) { ketQua(address, r); }, TOI_DA_BYTE);
}

void loadAndCacheImage::ketQua(const std::string& address, const platform::WebResult& r) {
  // Cleared first, since loadAndCache starts nothing while dangTai_ is set and the retry below
  // would be lost.
  dangTai_ = 0;
  dangTaiChung().erase(sKey);
  std::string loi = r.error;
  std::optional<ui::Canvas> anh;
  if (r.ok()) anh = engine_.images().decode(r.bytes, loi);
  if (!anh) {
    log::error("load image error:" + loi + ": " + address);
    // The retry passes the same address, so demReload is not reset and the tries, the first
    // included, stop at SO_LAN_TAI.
    if (demReload < SO_LAN_TAI && !isComplete) loadAndCache(address);
    return;
  }
  const Anh& a = addTexture(sKey, *anh);
  luuVaoKho(r.bytes);
  hienAnh(a);
}

bool loadAndCacheImage::tuKho() {
  platform::Store& kho = engine_.store();
  if (!kho.hasKey(sKey)) return false;
  // This message stands when tuBase64 fails, as decode then never runs to set its own.
  std::string loi = "the stored text is not Base64";
  std::optional<ui::Canvas> anh;
  if (std::optional<std::string> bytes = ma_anh::tuBase64(kho.getString(sKey, ""))) anh = engine_.images().decode(*bytes, loi);
  if (!anh) {
    log::error("cross-promotion: the stored picture of " + link + " does not decode (" + loi + "); it is removed");
    // With the damaged entry gone, the caller goes on to download the picture and luuVaoKho can
    // save it again.
    kho.deleteKey(sKey);
    return false;
  }
  hienAnh(addTexture(sKey, *anh));
  return true;
}

void loadAndCacheImage::luuVaoKho(const std::string& bytes) {
  platform::Store& kho = engine_.store();
  if (kho.hasKey(sKey)) return;
  std::vector<std::string> ds = tach(kho.getString(KEY_DS_ANH, ""));
  // tuKho deletes a damaged picture but leaves its key in this list; removing it here avoids
  // listing it twice.
  ds.erase(std::remove(ds.begin(), ds.end(), sKey), ds.end());
  // Stops one below SO_ANH_LUU, so the key added next brings the list to the limit at most. Age is
  // the order of saving, as showing a stored picture does not move its key.
  while (ds.size() >= SO_ANH_LUU) {  // the oldest picture makes room
    kho.deleteKey(ds.front());
    ds.erase(ds.begin());
  }
  kho.setString(sKey, ma_anh::base64(bytes));
  ds.push_back(sKey);
  std::string s;
  for (const std::string& k : ds) s += (s.empty() ? "" : ",") + k;
  kho.setString(KEY_DS_ANH, s);
}

void loadAndCacheImage::hienAnh(const Anh& a) {
  isComplete = true;
  huyLich();
  sprite = a.hinh;
  // the picture fits the box, keeping its shape
  const float k = KICH_THUOC / static_cast<float>(std::max(a.w, a.h));
  // The longer side becomes KICH_THUOC: a 400 by 200 picture gets the full width and half the
  // height.
  size = {a.w * k, a.h * k};
  text->setText(newText);
  linkapp = newLink;
  if (onCompleted) onCompleted();
}

// Opens the link of what is on show, not newLink, which may belong to a picture still loading.
void loadAndCacheImage::OnClickMe() {
  log::info("onclick " + linkapp);
  if (linkapp.empty()) return;
  engine_.urls().open(linkapp);
}

}  // namespace shell
