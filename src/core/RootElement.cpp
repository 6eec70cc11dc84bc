/*
 * Looks up a scene object by name once and then toggles its active state; Init has to run before
 * Show or Hide can have an effect.
 */
#include "core/RootElement.h"

#include "core/Utilites.h"

namespace tolvex {

RootElement::RootElement(std::string rootName, bool hideAtInit)
    : _rootName(std::move(rootName)), _hideAtInit(hideAtInit) {}

void RootElement::Init() {
  _root = Utilites::Find(_rootName, false);
  if (_hideAtInit) Hide();
}

void RootElement::Show() {
  if (engine::GameObject* root = _root.Get()) root->SetActive(true);
}

void RootElement::Hide() {
  if (engine::GameObject* root = _root.Get()) root->SetActive(false);
}

}  // namespace tolvex
