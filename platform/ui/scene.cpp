/*
 * Runs one scene at a time and feeds it frames, window events and pointer input. A load only
 * records a name; the next frame or fast-forward tears down the old scene, builds the new one
 * through its factory and starts its behaviours. Behaviours reach the scheduler, tweens and nodes
 * through the scene pointer set on attaching, so those helpers cannot be used in a constructor.
 * The engine must outlive the manager, because teardown still calls into it.
 */
#include "platform/ui/scene.h"

#include "platform/log.h"

namespace platform::ui {

// --- Behaviour ---------------------------------------------------------------

Engine& Behaviour::engine() {
  return scene_->engine();
}
Scheduler& Behaviour::scheduler() {
  return scene_->engine().scheduler();
}
Tweens& Behaviour::tweens() {
  return scene_->tweens();
}
Node& Behaviour::root() {
  return scene_->root();
}

void Behaviour::invoke(std::string name, double delay, std::function<void()> fn) {
  scheduler().invoke(this, std::move(name), delay, std::move(fn));
}
void Behaviour::invokeRepeating(std::string name, double delay, double interval, std::function<void()> fn) {
  scheduler().invokeRepeating(this, std::move(name), delay, interval, std::move(fn));
}
void Behaviour::cancelInvoke(const std::string& name) {
  scheduler().cancel(this, name);
}
void Behaviour::cancelAllInvokes() {
  scheduler().cancelAll(this);
}
bool Behaviour::isInvoking(const std::string& name) const {
  return scene_->engine().scheduler().isInvoking(this, name);
}
RoutineHandle Behaviour::startRoutine(Routine r) {
  return scheduler().start(this, std::move(r));
}
void Behaviour::stopRoutine(RoutineHandle h) {
  scheduler().stop(h);
}

// --- Scene -------------------------------------------------------------------

Scene::Scene(std::string name, Engine& engine, SceneManager& manager)
    : name_(std::move(name)), engine_(engine), manager_(manager), tweens_(engine.scheduler()), root_(name_) {
  root_.size = {kDesignWidth, kDesignHeight};
}

Scene::~Scene() {
  teardown();
}

void Scene::attach(std::unique_ptr<Behaviour> b) {
  // Set before start(), which may already use the scheduler or the nodes.
  b->scene_ = this;
  Behaviour* raw = b.get();
  behaviours_.push_back(std::move(b));
  if (started_) {
    raw->start();
    // The raw pointer stays valid when the vector grows, since only the unique_ptrs move;
    // teardown() removes this owner before the object is freed.
    engine_.scheduler().onFrame(&raw->updateOwner_, [raw](double dt) { raw->update(dt); });
  }
}

void Scene::startAll() {
  // Set before the loop, so that attach() starts late arrivals itself. If the first of 2
  // behaviours adds a third, n stays 2 and the third is not started twice.
  started_ = true;
  // start() may add behaviours; those start in attach()
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) behaviours_[i]->start();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* raw = behaviours_[i].get();
    engine_.scheduler().onFrame(&raw->updateOwner_, [raw](double dt) { raw->update(dt); });
  }
}

void Scene::teardown() {
  // switchTo() tears down explicitly and the destructor does so again; the second call must do
  // nothing.
  if (tornDown_) return;
  tornDown_ = true;
  Scheduler& s = engine_.scheduler();
  // Last added goes first, while the nodes and the other behaviours still exist.
  for (std::size_t i = behaviours_.size(); i-- > 0;)
    if (i < behaviours_.size()) behaviours_[i]->onDestroy();
  // The scheduler's callbacks hold raw pointers to the behaviours, so both owners of each are
  // removed before the vector is cleared.
  for (auto& b : behaviours_) {
    s.removeOwner(b.get());
    s.removeOwner(&b->updateOwner_);
  }
  for (const void* o : owners_) s.removeOwner(o);
  tweens_.stopAll();
  root_.destroyChildren();
  behaviours_.clear();
}

// --- SceneManager --------------------------------------------------------------

namespace {
// Works from the leaves up, so a nested grid is placed before the grid around it. An inactive node
// is skipped with its whole subtree.
void relayoutGrids(Node& n) {
  if (!n.active) return;
  for (auto& c : n.children()) relayoutGrids(*c);
  if (auto* g = dynamic_cast<Grid*>(&n)) g->reposition();
}
}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  // Looks up the current scene when called, so one listener serves every scene loaded later.
  languageListener_ = engine_.text().onLanguageChanged([this](const std::string&) {
    if (current_) refreshTexts(current_->root());
  });
}

SceneManager::~SceneManager() {
  engine_.text().removeListener(languageListener_);
  // Destroyed here, while the other members are still alive for any onDestroy that uses the
  // manager.
  current_.reset();
}

void SceneManager::add(const std::string& name, SceneFactory f) {
  factories_[name] = std::move(f);
}

std::vector<std::string> SceneManager::names() const {
  std::vector<std::string> out;
  for (auto& [n, f] : factories_) out.push_back(n);
  return out;
}

bool SceneManager::load(const std::string& name) {
  if (!has(name)) {
    log::error("SceneManager: no scene named \"" + name + "\"");
    return false;
  }
  // The last request wins: loading A and then B before the next frame builds only B.
  pending_ = name;
  return true;
}

void SceneManager::applyPending() {
  if (pending_.empty()) return;
  // Taken and cleared before the switch, so a load() made by the factory or by a start() stays
  // pending for the next frame.
  const std::string name = std::move(pending_);
  pending_.clear();
  switchTo(name);
}

void SceneManager::switchTo(const std::string& name) {
  // The old scene's buttons are about to go, so no pointer to them may remain.
  pressed_ = nullptr;
  pressedLife_.reset();
  hovered_ = nullptr;
  hoveredLife_.reset();
  if (current_) {
    current_->teardown();
    current_.reset();
  }
  current_ = std::make_unique<Scene>(name, engine_, *this);
  // load() has checked the name and factories are never removed, so at() finds it. The scene is
  // already current while its factory runs.
  factories_.at(name)(*current_);
  refreshTexts(current_->root());
  relayoutGrids(current_->root());
  current_->startAll();
  log::info("scene " + name);
}

void SceneManager::frame(double realDt) {
  applyPending();
  engine_.frame(realDt);
  if (current_) relayoutGrids(current_->root());
}

bool SceneManager::fastForward() {
  applyPending();
  const bool ran = engine_.scheduler().fastForward();
  if (current_) relayoutGrids(current_->root());
  return ran;
}

void SceneManager::back() {
  if (!current_) return;
  auto& bs = current_->behaviours_;
  // The newest behaviour is asked first, so one added on top can take the key from those below.
  for (std::size_t i = bs.size(); i-- > 0;)
    if (i < bs.size() && bs[i]->onBack()) return;
}

void SceneManager::eachBehaviour(const std::function<void(Behaviour&)>& fn) {
  if (!current_) return;
  // by index: a handler may add behaviours (those are not called this time)
  auto& bs = current_->behaviours_;
  const std::size_t n = bs.size();
  for (std::size_t i = 0; i < n && i < bs.size(); ++i) fn(*bs[i]);
}

void SceneManager::focusLost() {
  focused_ = false;
  eachBehaviour([](Behaviour& b) { b.onFocusLost(); });
}

void SceneManager::focusRegained() {
  focused_ = true;
  eachBehaviour([](Behaviour& b) { b.onFocusRegained(); });
}

void SceneManager::pause() {
  eachBehaviour([](Behaviour& b) { b.onPause(); });
}

void SceneManager::resume() {
  eachBehaviour([](Behaviour& b) { b.onResume(); });
}

void SceneManager::pointerDown(Vec2 p) {
  pointerCancel();
  if (!current_) return;
  auto* b = dynamic_cast<Button*>(hitTest(current_->root(), p));
  if (!b || !b->takesPress()) return;
  pressed_ = b;
  // Shows at release time whether the button was destroyed in between, without touching the
  // pointer.
  pressedLife_ = b->lifeToken();
  b->pressedDown = b->enabled;  // a refused press is not drawn pushed in
}

void SceneManager::pointerUp(Vec2 p) {
  if (!current_ || !pressed_ || pressedLife_.expired()) {
    pointerCancel();
    return;
  }
  Button* b = pressed_;
  b->pressedDown = false;
  // The press is forgotten before click(), whose handler may destroy the button; nothing reads it
  // afterwards.
  pressed_ = nullptr;
  pressedLife_.reset();
  if (hitTest(current_->root(), p) == b) b->click();
}

bool SceneManager::pointerMove(Vec2 p) {
  Button* now = nullptr;
  if (current_) {
    auto* b = dynamic_cast<Button*>(hitTest(current_->root(), p));
    if (b && b->enabled) now = b;
  }
  if (now != hovered_) {
    // A button disabled under a resting pointer loses its mark at the next move; a destroyed one
    // is only compared, not written to.
    if (hovered_ && !hoveredLife_.expired()) hovered_->hovered = false;
    hovered_ = now;
    hoveredLife_ = now ? now->lifeToken() : std::weak_ptr<void>{};
    if (now) now->hovered = true;
  }
  return now != nullptr;
}

void SceneManager::pointerCancel() {
  if (pressed_ && !pressedLife_.expired()) pressed_->pressedDown = false;
  pressed_ = nullptr;
  pressedLife_.reset();
}

}  // namespace platform::ui
