#pragma once

#include <exception>
#include <memory>
#include <vector>

namespace hdi::core::internal {

struct DialogObject;

// The kit's dialogs, so that their windows go before the host's, and the ones being shown, so
// that a callback's exception can leave the host's modal loops.
class DialogRegistry {
 public:
  void add(const std::shared_ptr<DialogObject>& dialog);
  // Destroys the window of every dialog that still has one.
  void destroyAllWindows();

  // Showings nest: the last one entered is the one the user works in.
  void enterModal(DialogObject* dialog);
  void leaveModal(DialogObject* dialog);
  DialogObject* innermostModal() const;

  // An exception of a callback, kept while the host's modal loop unwinds. False when no
  // showing is there to hand it to.
  bool keepException(std::exception_ptr error);
  // Throws the kept exception, if any, once the showing that ended for it returns.
  void rethrowKept();

 private:
  std::vector<std::weak_ptr<DialogObject>> dialogs_;
  std::vector<DialogObject*> modal_;
  std::exception_ptr kept_;
};

}  // namespace hdi::core::internal
