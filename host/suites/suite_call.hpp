// What every suite function does around its body: find the host, check the
// thread, and keep exceptions from crossing into the plug-in.
#pragma once

#include <new>

#include "host/app/host.hpp"

namespace host::suite {

enum class Thread { Main, Any };

template <class Body>
HdiErr call(Thread thread, Body&& body) noexcept {
  Host* h = Host::current();
  if (!h) return HDI_ERR_REFUSED;
  if (thread == Thread::Main && !h->onMainThread()) return HDI_ERR_WRONG_THREAD;
  h->countSuiteCall();
  try {
    return body(*h);
  } catch (const std::bad_alloc&) {
    return HDI_ERR_NO_MEMORY;
  } catch (...) {
    return HDI_ERR_REFUSED;
  }
}

template <class Body>
HdiErr onMain(Body&& body) noexcept {
  return call(Thread::Main, std::forward<Body>(body));
}

// The art behind a handle, when it belongs to the open document.
inline Art* art(Host& h, HdiArtHandle handle) {
  return h.documents().artOf(handle);
}

inline HdiArtHandle handle(Host& h, Art* art) {
  return art ? h.documents().handleOf(*art) : nullptr;
}

}  // namespace host::suite
