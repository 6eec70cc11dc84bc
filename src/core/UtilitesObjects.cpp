/*
 * Creates copies of game objects, judges the device by its screen size, and collects audio clips
 * by folder.
 */
#include "core/Utilites.h"

#include <cmath>

#include "core/DecimalText.h"
#include "core/MM.h"
#include "engine/GameObject.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/audio/AudioClipManifest.h"
#include "core/IDebugManager.h"

namespace tolvex {

engine::GameObject* Utilites::CreateObject(const engine::GameObject& obj, engine::Vector3 pos) {
  return CreateObject(obj, nullptr, pos);
}

engine::GameObject* Utilites::CreateObject(const engine::GameObject& obj, engine::GameObject* parent,
                                           engine::Vector3 pos) {
  engine::GameObject* copy = engine::GameObject::Instantiate(obj, nullptr);
  if (parent != nullptr) copy->SetParent(parent, true);
  // Set after SetParent, so pos is relative to the new parent and replaces whatever position the
  // parenting left.
  copy->transform().localPosition = pos;
  return copy;
}

bool Utilites::isTablet() {
  const auto& device = engine::DeviceInfo::Current();
  const float dpi = device.Dpi();
  // Pixels divided by dots per inch give inches: 1200 by 1920 at 320 dpi is 3.75 by 6, a diagonal
  // of about 7.1, which counts as a tablet.
  const float width = static_cast<float>(device.ScreenWidth()) / dpi;
  const float height = static_cast<float>(device.ScreenHeight()) / dpi;
  const float diagonal = std::sqrt(width * width + height * height);
  MM::DebugManager().Log("Getting device inches: " + DecimalText::General(diagonal));
  return diagonal > 6.0f;
}

void Utilites::GetAllSoundsInFolder(std::string_view folderName,
                                    std::vector<std::shared_ptr<const engine::AudioClip>>& list) {
  // The slash keeps "ui" from matching "ui2/click", while "ui/menu/click" still matches.
  const std::string prefix = std::string(folderName) + "/";
  std::vector<std::shared_ptr<const engine::AudioClip>> found;
  for (const auto& clip : engine::AudioClipManifest::Current().Clips())
    if (clip->Name().compare(0, prefix.size(), prefix) == 0) found.push_back(clip);
  // Replaces the old contents, even when nothing matched.
  list = std::move(found);
}

}  // namespace tolvex
