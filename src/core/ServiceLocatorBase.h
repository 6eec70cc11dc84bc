#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IService.h"
#include "core/IServiceLocator.h"
#include "core/TypeName.h"

namespace tolvex {

// The registry of services keyed by interface. The fan-outs visit the services in the order in
// which they were registered; an error raised by one service ends that walk and reaches the caller.
class ServiceLocatorBase : public IServiceLocator {
 public:
  ServiceLocatorBase() = default;
  ~ServiceLocatorBase() override = default;
  ServiceLocatorBase(const ServiceLocatorBase&) = delete;
  ServiceLocatorBase& operator=(const ServiceLocatorBase&) = delete;

  // Registers `service` under interface T. Throws std::invalid_argument when the service does not
  // implement T or when T already has a service.
  template <class T>
  void AddService(const std::shared_ptr<IService>& service) {
    std::shared_ptr<T> asInterface = std::dynamic_pointer_cast<T>(service);
    if (!asInterface) {
      const IService* raw = service.get();
      throw std::invalid_argument("Service " + (raw ? FullTypeName(typeid(*raw)) : std::string("null")) +
                                  " have not implemented interface: " + FullTypeNameOf<T>());
    }
    addEntry(ServiceId::Of<T>(), service, std::shared_ptr<void>(asInterface, asInterface.get()));
  }

  void InitServices();
  void Update() override;
  void FixedUpdate();
  void OnApplicationPause(bool pauseStatus);
  virtual void Quit() {}

  // The full names of the registered interfaces, in registration order.
  std::vector<std::string> ServiceNames() const;

 protected:
  void* ServiceOf(ServiceId id) const override;

 private:
  struct Entry {
    std::string interfaceName;
    std::shared_ptr<void> asInterface;
  };
  void addEntry(ServiceId id, const std::shared_ptr<IService>& service, std::shared_ptr<void> asInterface);

  std::unordered_map<const void*, Entry> _services;
  std::vector<std::shared_ptr<IService>> _order;
  std::vector<std::string> _orderNames;
};

}  // namespace tolvex
