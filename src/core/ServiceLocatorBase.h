#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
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
  template <class T, class S>
  void AddService(const std::shared_ptr<S>& given) {
    const std::shared_ptr<IService> service = given;
    std::shared_ptr<T> asInterface = std::dynamic_pointer_cast<T>(service);
    if (!asInterface) {
      const IService* raw = service.get();
      throw std::invalid_argument("Service " + (raw ? FullTypeName(typeid(*raw)) : std::string("null")) +
                                  " have not implemented interface: " + FullTypeNameOf<T>());
    }
    addEntry(ServiceId::Of<T>(), service, std::shared_ptr<void>(asInterface, asInterface.get()), hooksOf<S>(*service));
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
  struct Hooks {
    bool update = true;
    bool fixedUpdate = true;
  };
  // The frame hooks a service of type S has of its own. Only a service whose type is S itself can be told
  // from here; any other, and a hook S cannot name, counts as its own, so the service is called.
  template <class S>
  static Hooks hooksOf(const IService& service) {
    if (typeid(service) != typeid(S)) return {};
    return {!requires { requires std::is_same_v<decltype(&S::Update), void (IService::*)()>; },
            !requires { requires std::is_same_v<decltype(&S::FixedUpdate), void (IService::*)()>; }};
  }
  void addEntry(ServiceId id, const std::shared_ptr<IService>& service, std::shared_ptr<void> asInterface,
                Hooks hooks);

  std::unordered_map<const void*, Entry> _services;
  std::vector<std::shared_ptr<IService>> _order;
  std::vector<std::string> _orderNames;
  // The services, in registration order, that have a frame (or fixed-step) hook of their own.
  std::vector<IService*> _updating;
  std::vector<IService*> _fixedUpdating;
};

}  // namespace tolvex
