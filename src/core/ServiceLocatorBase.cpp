/*
 * Stores each service under its interface key for lookup and, separately, in registration order
 * for the walks. AddService hands over to addEntry, which fills both; the two update lists hold
 * raw pointers that stay valid because _order shares ownership of the services.
 */
#include "core/ServiceLocatorBase.h"

namespace tolvex {

void ServiceLocatorBase::addEntry(ServiceId id, const std::shared_ptr<IService>& service,
                                  std::shared_ptr<void> asInterface, Hooks hooks) {
  const std::string name = id.name();
  auto [it, added] = _services.try_emplace(id.key, Entry{name, std::move(asInterface)});
  // Thrown before the lists grow, so a refused service is not walked on its account.
  if (!added) throw std::invalid_argument("A service is already registered under the interface " + name);
  _order.push_back(service);
  _orderNames.push_back(name);
  if (hooks.update) _updating.push_back(service.get());
  if (hooks.fixedUpdate) _fixedUpdating.push_back(service.get());
}

void* ServiceLocatorBase::ServiceOf(ServiceId id) const {
  auto it = _services.find(id.key);
  if (it == _services.end()) throw std::out_of_range("Service " + id.name() + " is not registered!");
  return it->second.asInterface.get();
}

std::vector<std::string> ServiceLocatorBase::ServiceNames() const { return _orderNames; }

void ServiceLocatorBase::InitServices() {
  // The size is read on each pass, so a service registered during Init is initialised in this same
  // walk.
  for (std::size_t i = 0; i < _order.size(); ++i) _order[i]->Init();
}

void ServiceLocatorBase::Update() {
  for (std::size_t i = 0; i < _updating.size(); ++i) _updating[i]->Update();
}

void ServiceLocatorBase::FixedUpdate() {
  for (std::size_t i = 0; i < _fixedUpdating.size(); ++i) _fixedUpdating[i]->FixedUpdate();
}

void ServiceLocatorBase::OnApplicationPause(bool pauseStatus) {
  for (std::size_t i = 0; i < _order.size(); ++i) _order[i]->OnApplicationPause(pauseStatus);
}

}  // namespace tolvex
