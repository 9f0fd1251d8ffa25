#pragma once
// Scenes and behaviours. A scene is a node tree (its root spans the 1280 x 720
// design space) plus the behaviours that run it. Scenes are built by name from
// a registry of factories. Loading a scene happens between frames: the current
// scene's behaviours get onDestroy, then every call, per-frame callback and
// routine they own on the scheduler is removed, its tweens stop and its nodes
// go; then the new scene is built and its behaviours start.
//
// A behaviour's lifecycle: start() once when its scene has been built;
// update(dt) every frame (virtual seconds); onFocusLost/onFocusRegained when
// the window loses or gets the keyboard focus; onPause/onResume when the app
// is hidden (minimised) and shown again; onBack for the back key (Escape);
// onDestroy when its scene goes. A behaviour is the scheduler owner of its
// calls and routines: use invoke()/startRoutine() on it, or
// scheduler().invoke(this, ...).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"

namespace platform::ui {

class Scene;
class SceneManager;

class Behaviour {
 public:
  virtual ~Behaviour() = default;

  virtual void start() {}
  virtual void update(double /*dt*/) {}
  virtual void onFocusLost() {}
  virtual void onFocusRegained() {}
  virtual void onPause() {}
  virtual void onResume() {}
  // The back key; return true when handled (the others are not asked then).
  virtual bool onBack() { return false; }
  virtual void onDestroy() {}

  Scene& scene() { return *scene_; }
  Engine& engine();
  Scheduler& scheduler();
  Tweens& tweens();
  Node& root();

  // scheduler calls and routines owned by this behaviour
  void invoke(std::string name, double delay, std::function<void()> fn);
  void invokeRepeating(std::string name, double delay, double interval, std::function<void()> fn);
  void cancelInvoke(const std::string& name);
  // every delayed and repeated call of this behaviour (update() goes on)
  void cancelAllInvokes();
  bool isInvoking(const std::string& name) const;
  RoutineHandle startRoutine(Routine r);
  void stopRoutine(RoutineHandle h);

 private:
  friend class Scene;
  Scene* scene_ = nullptr;
  // the scheduler owner of update(), apart from the behaviour's own calls so
  // that cancelling those never stops the updates
  char updateOwner_ = 0;
};

class Scene {
 public:
  Scene(std::string name, Engine& engine, SceneManager& manager);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Node& root() { return root_; }
  Engine& engine() { return engine_; }
  Tweens& tweens() { return tweens_; }
  SceneManager& manager() { return manager_; }

  template <class B, class... Args>
  B& addBehaviour(Args&&... args) {
    auto b = std::make_unique<B>(std::forward<Args>(args)...);
    B& ref = *b;
    attach(std::move(b));
    return ref;
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  template <class B>
  B* findBehaviour() {
    for (auto& b : behaviours_)
      if (auto* p = dynamic_cast<B*>(b.get())) return p;
    return nullptr;
  }
  // Another scheduler owner whose calls and routines go with the scene.
  void own(const void* owner) { owners_.push_back(owner); }

 private:
  friend class SceneManager;
  void attach(std::unique_ptr<Behaviour> b);
  void startAll();
  void teardown();

  std::string name_;
  Engine& engine_;
  SceneManager& manager_;
  Tweens tweens_;
  Node root_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  std::vector<const void*> owners_;
  bool started_ = false;
  bool tornDown_ = false;
};

// Builds a scene: adds its nodes to scene.root() and its behaviours.
using SceneFactory = std::function<void(Scene&)>;

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void add(const std::string& name, SceneFactory factory);
  bool has(const std::string& name) const { return factories_.count(name) > 0; }
  std::vector<std::string> names() const;

  // Asks for a scene; it replaces the current one at the start of the next
  // frame. Unknown name: logged, false, nothing changes.
  bool load(const std::string& name);
  // Runs a pending load now (the app before its first frame; tests).
  void applyPending();
  Scene* current() { return current_.get(); }
  const std::string& pendingScene() const { return pending_; }

  // One frame: a pending load, then the engine's frame (calls, routines,
  // behaviours' updates), then grids are laid out again.
  void frame(double realDt);
  // A pending load, then a jump of the clock to the next timed event (see
  // Scheduler::fastForward); false when nothing timed is left.
  bool fastForward();

  // Events from the window.
  void back();
  void focusLost();
  void focusRegained();
  void pause();
  void resume();
  // A pointer (mouse or finger) pressed or released at a design point: a
  // button pressed and released under the pointer is clicked.
  void pointerDown(Vec2 design);
  void pointerUp(Vec2 design);
  void pointerCancel();
  // The mouse moved (no button held needed): the enabled button under it is
  // marked hovered. True when the pointer is over an enabled button.
  bool pointerMove(Vec2 design);

  // Quitting: asked by the game (the lobby's exit), read by the app's loop.
  void quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  bool focused() const { return focused_; }

  Engine& engine() { return engine_; }

 private:
  void switchTo(const std::string& name);
  void eachBehaviour(const std::function<void(Behaviour&)>& fn);

  Engine& engine_;
  std::map<std::string, SceneFactory> factories_;
  std::unique_ptr<Scene> current_;
  std::string pending_;
  std::weak_ptr<void> pressedLife_;
  Button* pressed_ = nullptr;
  std::weak_ptr<void> hoveredLife_;
  Button* hovered_ = nullptr;
  std::uint64_t languageListener_ = 0;
  bool quit_ = false;
  bool focused_ = true;
};

}  // namespace platform::ui
