#include "core/Utilites.h"

#include <cmath>

#include "core/DecimalText.h"
#include "core/MM.h"
#include "engine/GameObject.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/audio/AudioClipManifest.h"

namespace tolvex {

namespace {

float worldAngleZ(const engine::GameObject* o) {
  float angle = 0;
  for (; o != nullptr; o = o->Parent()) angle += o->transform().localEulerAngles.z;
  return angle;
}

}  // namespace

engine::GameObject* Utilites::CreateObject(const engine::GameObject& obj, engine::Vector3 pos) {
  return CreateObject(obj, nullptr, pos);
}

engine::GameObject* Utilites::CreateObject(const engine::GameObject& obj, engine::GameObject* parent,
                                           engine::Vector3 pos) {
  engine::GameObject* copy = engine::GameObject::Instantiate(obj, nullptr);
  if (parent != nullptr) {
    const float angle = worldAngleZ(copy);
    const engine::Vector3 scale = copy->transform().LossyScale();
    copy->SetParent(parent, true);
    auto& t = copy->transform();
    t.localEulerAngles.z = angle - worldAngleZ(parent);
    const engine::Vector3 parentScale = parent->transform().LossyScale();
    t.localScale = {parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                    parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                    parentScale.z != 0 ? scale.z / parentScale.z : scale.z};
  }
  copy->transform().localPosition = pos;
  return copy;
}

bool Utilites::isTablet() {
  const auto& device = engine::DeviceInfo::Current();
  const float dpi = device.Dpi();
  const float width = static_cast<float>(device.ScreenWidth()) / dpi;
  const float height = static_cast<float>(device.ScreenHeight()) / dpi;
  const float diagonal = std::sqrt(width * width + height * height);
  MM::DebugManager().Log("Getting device inches: " + DecimalText::General(diagonal));
  return diagonal > 6.0f;
}

void Utilites::GetAllSoundsInFolder(std::string_view folderName,
                                    std::vector<std::shared_ptr<const engine::AudioClip>>& list) {
  const std::string prefix = std::string(folderName) + "/";
  std::vector<std::shared_ptr<const engine::AudioClip>> found;
  for (const auto& clip : engine::AudioClipManifest::Current().Clips())
    if (clip->Name().compare(0, prefix.size(), prefix) == 0) found.push_back(clip);
  list = std::move(found);
}

}  // namespace tolvex
