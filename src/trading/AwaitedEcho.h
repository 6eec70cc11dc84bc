#pragma once

namespace tolvex {

// A change action sent to the server whose echo has not come back. The echo of a lost or refused action never
// comes, so the wait is counted in clock seconds with the server link up (while the link is down the action waits
// in the send queue and is not lost).
class AwaitedEcho {
 public:
  explicit AwaitedEcho(int patienceSeconds) : _patience(patienceSeconds) {}

  bool InFlight() const { return _inFlight; }
  void Sent() {
    _inFlight = true;
    _waited = 0;
  }
  void Arrived() {
    _inFlight = false;
    _waited = 0;
  }
  // One clock second; true once the echo has been awaited for the whole patience, which starts the count again.
  bool Overdue(bool connected) {
    if (!_inFlight || !connected || ++_waited < _patience) return false;
    _waited = 0;
    return true;
  }

 private:
  int _patience;
  bool _inFlight = false;
  int _waited = 0;
};

}  // namespace tolvex
