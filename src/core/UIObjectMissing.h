#pragma once

#include <stdexcept>
#include <string>

namespace tolvex {

// A page, popup or widget that the scene does not hold. `Path()` names the object that was
// looked for, from the scene root ("Canvas/waitpopup/Image_Rotate").
class UIObjectMissing : public std::runtime_error {
 public:
  explicit UIObjectMissing(std::string path);

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace tolvex
