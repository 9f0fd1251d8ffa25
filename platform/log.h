#pragma once
// The game's log: info and error lines. Lines go to standard error and to every
// sink that is installed (tests install one to read the lines back).
// Thread-safe: the web worker may log too.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::log {

enum class Level { Info, Error };

void info(std::string_view text);
void error(std::string_view text);
// Writes the error line only the first time this key is seen in the process
// (until resetOnce()); returns true when the line was written.
bool errorOnce(std::string_view key, std::string_view text);
// Forgets the keys of errorOnce (tests).
void resetOnce();

using Sink = std::function<void(Level, std::string_view)>;
int addSink(Sink sink);
void removeSink(int id);
// Standard error output on or off (a capture can keep test output quiet).
void setEcho(bool on);

// Collects every line written while it is alive (a test helper).
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<std::string> lines() const;   // "I text" / "E text"
  std::vector<std::string> errors() const;  // the error texts only
  // Number of lines (of either level) that contain the fragment.
  int count(std::string_view fragment) const;
  bool contains(std::string_view fragment) const { return count(fragment) > 0; }
  void clear();

 private:
  struct State;
  State* state_;
  int id_;
};

}  // namespace platform::log
