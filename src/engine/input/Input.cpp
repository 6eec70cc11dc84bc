/*
 * Queues pointer and key changes as they are fed and releases them to the polled state one frame
 * at a time. Feeding only appends to the queue; BeginFrame() is what changes the flags and
 * position that the getters read. Both sides share a single static state, and press numbers link a
 * fed press to the frame that shows it.
 */
#include "engine/input/Input.h"

#include <deque>

namespace engine {

namespace {

enum class Change { Press, Move, Release, Back };

struct Pending {
  Change change;
  Vector2 position;
  uint64_t press = 0;  // a press's number
};

struct InputState {
  std::deque<Pending> queue;
  bool down = false, up = false, held = false, back = false;
  Vector2 position;
  uint64_t pressesFed = 0, downPress = 0;
};

InputState& state() {
  static InputState s;
  return s;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && state().down; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && state().up; }
bool Input::GetMouseButton(int button) { return button == 0 && state().held; }
Vector2 Input::MousePosition() { return state().position; }
bool Input::BackKeyDown() { return state().back; }

void Input::PressPointer(Vector2 position) {
  auto& s = state();
  // Incremented before use, so the first press is number 1 and exceeds a mark of 0.
  s.queue.push_back({Change::Press, position, ++s.pressesFed});
}
void Input::MovePointer(Vector2 position) { state().queue.push_back({Change::Move, position}); }
void Input::ReleasePointer(Vector2 position) { state().queue.push_back({Change::Release, position}); }
void Input::PressBack() { state().queue.push_back({Change::Back, {}}); }

bool Input::HasPendingInput() {
  // Moves are skipped because they do not use up a frame's single change.
  for (const auto& p : state().queue)
    if (p.change != Change::Move) return true;
  return false;
}

bool Input::HasPendingPress() {
  for (const auto& p : state().queue)
    if (p.change == Change::Press) return true;
  return false;
}

uint64_t Input::PressMark() { return state().pressesFed; }

// With a mark of 5, a press numbered 5 is ignored and number 6 counts, in the frame that takes it.
bool Input::PressBeganSince(uint64_t mark) { return state().down && state().downPress > mark; }

void Input::BeginFrame() {
  auto& s = state();
  // These flags last one frame, whereas held stays set until a release is taken.
  s.down = s.up = s.back = false;
  // Moves take effect together; then at most one press, release or key per frame.
  while (!s.queue.empty()) {
    const Pending p = s.queue.front();
    s.queue.pop_front();
    switch (p.change) {
      // continue goes on with the loop, while the break of the other cases leaves only the switch
      // and reaches the break below it. A queue of move, press, release thus gives the move and
      // press in this frame and the release in the next.
      case Change::Move: s.position = p.position; continue;
      case Change::Press:
        s.position = p.position;
        s.down = s.held = true;
        s.downPress = p.press;
        break;
      case Change::Release:
        s.position = p.position;
        s.up = true;
        s.held = false;
        break;
      case Change::Back: s.back = true; break;
    }
    break;
  }
}

void Input::Reset() {
  // The numbering goes on: a mark taken before a restart must not hide the presses after it.
  const uint64_t fed = state().pressesFed;
  // Drops queued changes as well as flags and position, so input fed before the reset is never
  // delivered.
  state() = InputState{};
  state().pressesFed = fed;
}

}  // namespace engine
