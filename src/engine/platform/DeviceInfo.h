#pragma once

#include <string>

namespace engine {

// What the game may ask of the device: its model name, the operating system's name and version,
// and the screen's size in pixels and density in dots per inch. The defaults stand for a common
// phone screen on this machine's system; tests and the executable change them.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class DeviceInfo {
 public:
  DeviceInfo();

  // The device of the running engine.
  static DeviceInfo& Current();

  const std::string& Model() const { return model_; }
  void SetModel(std::string model) { model_ = std::move(model); }
  const std::string& OsName() const { return osName_; }
  const std::string& OsVersion() const { return osVersion_; }
  void SetOs(std::string name, std::string version);

  int ScreenWidth() const { return width_; }
  int ScreenHeight() const { return height_; }
  float Dpi() const { return dpi_; }
  // Throws std::invalid_argument unless width, height and density are positive.
  void SetScreen(int width, int height, float dpi);
  // The orientation the game asks the screen to take.
  ScreenOrientation Orientation() const { return orientation_; }
  void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }

 private:
  std::string model_ = "Generic Linux Device";
  std::string osName_ = "Linux";
  std::string osVersion_ = "unknown";
  int width_ = 1080;
  int height_ = 1920;
  float dpi_ = 420;
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

}  // namespace engine
