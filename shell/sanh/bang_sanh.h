#pragma once
// A panel that a lobby button opens and the back key closes, built by a
// library the lobby does not link (the free-chip panel): the lobby knows it
// only through this.
namespace shell {

class BangSanh {
 public:
  virtual ~BangSanh() = default;
  virtual void show() = 0;
  virtual bool dangMo() const = 0;
  // The back key while it is open: its own popup first, then the panel.
  virtual void quayLai() = 0;
};

}  // namespace shell
