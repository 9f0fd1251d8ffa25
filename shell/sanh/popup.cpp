/*
 * Builds a yes/no panel that starts hidden and can be used again for different questions. A caller
 * sets the texts and listeners, then calls mo(); the buttons lead to yesClick() and noClick(),
 * which run the listener and hide the panel. Texts and listeners outlive close(), so whoever opens
 * the panel for another question must replace both.
 */
#include "shell/sanh/popup.h"

#include "platform/ui/art.h"

namespace shell {

namespace ui = platform::ui;

Popup::Popup(std::string name) : ui::Node(std::move(name)) {
  active = false;
  depth = 300;
  size = {ui::kDesignWidth, ui::kDesignHeight};
  auto& toi = add<ui::Sprite>("nen", "pixel");
  toi.size = size;
  toi.color = {0, 0, 0, 255};
  toi.alpha = 0.55f;
  toi.blocksInput = true;
  auto& bang = add<ui::Sprite>("bang", "bang");
  bang.size = {720, 400};
  bang.depth = 1;
  lblTitle = &add<ui::Label>("lblTitle", "", 38);
  lblTitle->bold = true;
  lblTitle->color = {90, 50, 10, 255};
  lblTitle->position = {0, 130};
  lblTitle->depth = 2;
  lblMsg = &add<ui::Label>("lblMsg", "", 27);
  lblMsg->color = {60, 40, 20, 255};
  lblMsg->wrapWidth = 600;
  lblMsg->position = {0, 20};
  lblMsg->depth = 2;
  btYes = &add<ui::Button>("btYes", "nut_vang", ui::Vec2{250, 80});
  btYes->position = {-140, -120};
  btYes->depth = 2;
  btYes->onClick = [this] { yesClick(); };
  lblok = &btYes->label();
  lblok->fontSize = 26;
  btNo = &add<ui::Button>("btNo", "nut_xam", ui::Vec2{250, 80});
  btNo->position = {140, -120};
  btNo->depth = 2;
  btNo->onClick = [this] { noClick(); };
  lblno = &btNo->label();
  lblno->fontSize = 26;
  // Must come last: it writes through lblok and lblno, which are set only once both buttons exist.
  onStart();
}

void Popup::onStart() {
  addinfoButtomKey("Popup_ok", "Popup_no");
}

void Popup::addInfo(const std::string& strMsg, const std::string& strTitle) {
  lblMsg->setText(strMsg);
  lblTitle->setText(strTitle);
}

void Popup::addInfoKey(const std::string& keyMsg, const std::string& keyTitle) {
  lblMsg->setKey(keyMsg);
  lblTitle->setKey(keyTitle);
}

void Popup::addinfoButtom(const std::string& strOk, const std::string& strNo) {
  lblok->setText(strOk);
  lblno->setText(strNo);
}

void Popup::addinfoButtomKey(const std::string& keyOk, const std::string& keyNo) {
  lblok->setKey(keyOk);
  lblno->setKey(keyNo);
}

// The listener runs while the panel is still active and close() follows it, so a listener that
// calls mo() on this same panel sees it hidden again.
void Popup::yesClick() {
  if (onYesClick) onYesClick(objParam);
  close();
}

void Popup::noClick() {
  if (onNoClick) onNoClick(objParam);
  close();
}

void Popup::mo() {
  active = true;
}

void Popup::close() {
  active = false;
}

}  // namespace shell
