#pragma once

#include <new>

namespace hdi::core {

// A deferred call the kit keeps a copy of. The kit only ever holds clones, so holders may live on
// the caller's stack.
class Callback {
 public:
  virtual void invoke() const = 0;
  // A new heap copy owned by the caller; null when no memory can be had.
  virtual Callback* clone() const = 0;
  virtual ~Callback();

 protected:
  Callback() = default;
  Callback(const Callback&) = default;
  Callback& operator=(const Callback&) = default;
};

// Binds one member function without arguments or result to one target, which it does not own.
template <class T>
class __Callback : public Callback {
 public:
  using Action = void (T::*)();

  __Callback(T* boundTarget, Action boundAction) : target(boundTarget), action(boundAction) {}

  void invoke() const override {
    if (target != nullptr && action != nullptr) {
      (target->*action)();
    }
  }

  __Callback* clone() const override { return new (std::nothrow) __Callback(*this); }

  ~__Callback() override = default;

  // Public so that one stack holder can be rebound between setter calls.
  T* target;
  Action action;
};

}  // namespace hdi::core
