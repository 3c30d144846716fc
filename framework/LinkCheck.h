#pragma once
// LinkCheck: collects the names of wiring a composition left unset. Optional calls between layers (a std::function
// link, a static hook) do nothing while unset; the place that composes the game lists every one it must set here,
// so a forgotten link is named at start-up instead of silently doing nothing.
#include <string>
#include <string_view>
#include <vector>

namespace GGame {

class LinkCheck {
public:
  /// Records `owner::name` when `link` is empty.
  template <class Link>
  void Expect(std::string_view owner, std::string_view name, const Link& link) {
    if (!link) unset_.push_back(std::string(owner) + "::" + std::string(name));
  }
  /// The names recorded so far, in the order they were checked.
  const std::vector<std::string>& Unset() const { return unset_; }

private:
  std::vector<std::string> unset_;
};

}  // namespace GGame
