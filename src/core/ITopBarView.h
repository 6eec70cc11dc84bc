#pragma once

namespace tolvex {

// The top bar's part in a commission collection: it starts its Tolvex cash count-up from the amount shown when
// the collection starts, and hides or shows its crown when another page takes the screen.
class ITopBarView {
 public:
  virtual ~ITopBarView() = default;

  virtual void SetDegCash() = 0;
  virtual void ActivateCrown(bool active) = 0;
};

}  // namespace tolvex
