#pragma once
// The cross-promotion tile: a picture downloaded from an address the remote
// settings give, a caption under it, and a store link opened when it is
// pressed. Game-neutral: any end panel shows it.
//
//   auto& o = panel.add<shell::loadAndCacheImage>("quancao1", engine, tweens);
//   o.position = {-150, 0};
//   o.setInfo(RemoteConfig::quan_cao_image1(), RemoteConfig::quan_cao_link1(),
//             RemoteConfig::quan_cao_name1());
//   // or both tiles at once: loadAndCacheImage::dienTuCauHinh(o1, o2)
//
// Every picture is downloaded once: it is kept in memory for the run (shared
// by every tile) and in the store across runs, under the SHA-256 of its
// address, as the Base64 text of the bytes downloaded. A download starts
// 10..149 frames after it is asked for (tiles spread theirs), through the
// engine's web downloader (worker thread, size and time limits, http(s)
// only): the game never waits for it. A tile makes at most 5 attempts for
// one address. Bytes that do not decode as a picture (PNG or JPEG) count as
// a failed attempt and are kept out of both caches; a stored text that no
// longer decodes is removed and the picture downloaded again. The store keeps
// the pictures of the last 8 addresses.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"

namespace shell {

class loadAndCacheImage : public platform::ui::Button {
 public:
  static constexpr float KICH_THUOC = 110;                // the picture's box (design units)
  static constexpr std::size_t TOI_DA_BYTE = 512 * 1024;  // the largest picture downloaded
  static constexpr int SO_LAN_TAI = 5;                    // attempts for one address
  static constexpr std::size_t SO_ANH_LUU = 8;            // pictures kept in the store
  // the store key of the list of kept pictures' keys (oldest first)
  static constexpr const char* KEY_DS_ANH = "quan_cao_anh_da_luu";

  loadAndCacheImage(std::string name, platform::Engine& engine, platform::ui::Tweens& tweens);
  ~loadAndCacheImage() override;

  std::string sKey;    // store key of the current picture
  int demReload = 0;   // download attempts started for the current address
  std::string link;    // address of the picture being loaded
  std::string linkapp; // opened when pressed (empty: nothing)
  bool isStartDelay = false, isDelay = false;
  int iDelay = 10;
  bool isComplete = false;  // the current address's picture is shown
  platform::ui::Label* text = nullptr;  // the caption
  bool isTween = false;
  std::string newLink, newText;  // taken once the picture shows
  std::function<void()> onCompleted;  // the picture of the current address is shown

  // The end panel fills the tile: picture address, store link, caption. An
  // address that is not http(s) loads nothing; a store link that is not
  // http(s) is never opened.
  void setInfo(const std::string& linkImg, const std::string& linkGame, const std::string& txt);
  // Shows the address's picture from the caches, or schedules its download
  // (after a random delay, or on the next frame when isDelay is false).
  void loadAndCache(const std::string& link, bool isDelay = true);
  void OnClickMe();
  // A download after a random number of frames in [imin, imax).
  void makeDelay(int imin, int imax);

  // The tile shows a picture (for panels and tests).
  bool coAnh() const { return !sprite.empty(); }
  // A download is scheduled or on its way.
  bool dangTai() const { return isStartDelay || dangTai_ != 0; }

  // Both tiles of an end panel from the remote settings; false (and nothing
  // filled) unless both store links are set.
  static bool dienTuCauHinh(loadAndCacheImage& o1, loadAndCacheImage& o2);
  static bool coQuangCao();  // both store links are set

  // The store key of an address: SHA-256 of its UTF-16LE text, hex.
  static std::string getHashSha256(std::string_view address);
  // The memory cache (appended only): the atlas picture of a key, or nullptr.
  struct Anh {
    std::string hinh;  // atlas name
    int w = 0, h = 0;
  };
  static const Anh* getTexture(const std::string& key);
  // Registers the picture in the atlas under the key; nothing when the key is there.
  static const Anh& addTexture(const std::string& key, const platform::ui::Canvas& picture);
  // Forgets the memory cache, as a new run would (tests).
  static void xoaBoNho();

 private:
  void moiKhung();           // the countdown, every frame while a download is scheduled
  void batDauTai();          // the countdown is over
  void loadImage(const std::string& link);
  void ketQua(const std::string& link, const platform::WebResult& r);
  bool tuKho();              // the stored copy, decoded; false (and removed) when it does not decode
  void hienAnh(const Anh& anh);
  void huyLich();
  void huyTai();
  void luuVaoKho(const std::string& bytes);

  platform::Engine& engine_;
  platform::ui::Tweens& tweens_;
  platform::Random rng_;
  platform::FrameCallbackId khung_ = 0;
  platform::WebRequestId dangTai_ = 0;  // 0: no download in flight
};

}  // namespace shell
