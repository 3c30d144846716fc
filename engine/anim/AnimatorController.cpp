/*
 * Reads an animator's description from JSON and checks that it can be played.
 * ParseAnimatorController fills the lists through one parse function per entry type; these throw
 * on bad content, and the exception is caught there and turned into the error text. The result
 * then passes Validate, which Animator::SetController also runs, so controllers built in code meet
 * the same rules.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

template <class T>
std::optional<std::string> FirstDuplicate(const std::vector<T>& items) {
  // An item is a duplicate when the first one with its name sits at another index: in idle, run,
  // idle the third finds index 0 instead of 2.
  for (size_t i = 0; i < items.size(); ++i)
    if (IndexByName(items, items[i].name) != static_cast<int>(i)) return items[i].name;
  return std::nullopt;
}

// The negated comparisons refuse NaN as well. Length must be positive because Animator::Advance
// divides by it; speed is not limited, as a rate of zero or less just holds time still.
std::optional<std::string> CheckState(const AnimatorState& s) {
  if (s.name.empty()) return "a state has no name";
  if (!(s.length > 0)) return fmt::format("state '{}' has length {} (must be > 0)", s.name, s.length);
  for (const AnimationEvent& e : s.events)
    if (!(e.time >= 0 && e.time <= 1))
      return fmt::format("state '{}': event '{}' at {} is outside [0, 1]", s.name, e.handler, e.time);
  return std::nullopt;
}

}  // namespace

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
  const int i = StateIndex(stateName);
  return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

int AnimatorController::StateIndex(std::string_view stateName) const { return IndexByName(states, stateName); }
int AnimatorController::ParameterIndex(std::string_view paramName) const { return IndexByName(parameters, paramName); }
// Index 0 is valid only if there are states, which is why Validate tests for an empty list first.
int AnimatorController::DefaultStateIndex() const { return defaultState.empty() ? 0 : StateIndex(defaultState); }

// Stops at the first problem. Passing means that the names used by transitions and conditions
// resolve, which lets the Animator use the looked-up indices directly.
std::optional<std::string> AnimatorController::Validate() const {
  if (states.empty()) return "it has no states";
  if (DefaultStateIndex() < 0) return fmt::format("default state '{}' does not exist", defaultState);
  if (auto dup = FirstDuplicate(states)) return fmt::format("state '{}' appears twice", *dup);
  if (auto dup = FirstDuplicate(parameters)) return fmt::format("parameter '{}' appears twice", *dup);
  for (const AnimatorState& s : states)
    if (auto error = CheckState(s)) return error;
  for (const AnimatorTransition& t : transitions) {
    const std::string label = fmt::format("transition '{}' -> '{}'", t.from.empty() ? "any state" : t.from, t.to);
    if (!t.from.empty() && StateIndex(t.from) < 0) return label + ": no such source state";
    if (StateIndex(t.to) < 0) return label + ": no such target state";
    // Without either, the transition would hold at once and its source state would be left as soon
    // as it was entered.
    if (t.conditions.empty() && !t.exitTime) return label + " has neither a condition nor an exit time";
    for (const AnimatorCondition& c : t.conditions) {
      const int p = ParameterIndex(c.parameter);
      if (p < 0) return fmt::format("{}: no parameter '{}'", label, c.parameter);
      // Taking a transition uses up a set trigger; waiting for an unset one would hold at rest,
      // with nothing to use up.
      if (parameters[static_cast<size_t>(p)].kind == ParameterKind::Trigger && !c.value)
        return fmt::format("{}: trigger '{}' can only be waited for as set", label, c.parameter);
    }
  }
  return std::nullopt;
}

namespace {

// at() throws when a required key is missing, while value() supplies a default for an optional one
// but still throws on a wrong type.
AnimatorState ParseState(const nlohmann::json& j) {
  AnimatorState s{.name = j.at("name").get<std::string>(),
                  .clip = j.value("clip", std::string()),
                  .length = j.value("length", 1.0f),
                  .loop = j.value("loop", false),
                  .speed = j.value("speed", 1.0f),
                  .events = {}};
  for (const auto& e : j.value("events", nlohmann::json::array()))
    s.events.push_back({.time = e.at("time").get<float>(), .handler = e.at("handler").get<std::string>()});
  return s;
}

AnimatorParameter ParseParameter(const nlohmann::json& j) {
  const std::string kind = j.value("kind", std::string("bool"));
  if (kind != "bool" && kind != "trigger") throw std::invalid_argument("kind must be \"bool\" or \"trigger\"");
  return {.name = j.at("name").get<std::string>(),
          .kind = kind == "bool" ? ParameterKind::Bool : ParameterKind::Trigger,
          .defaultValue = j.value("default", false)};
}

AnimatorTransition ParseTransition(const nlohmann::json& j) {
  AnimatorTransition t;
  t.from = j.value("from", std::string());
  t.to = j.at("to").get<std::string>();
  for (const auto& c : j.value("when", nlohmann::json::array()))
    t.conditions.push_back({.parameter = c.at("parameter").get<std::string>(), .value = c.value("value", true)});
  // Stays empty when the key is absent, which differs from 0: an empty exit time does not count as
  // something to wait for in Validate.
  if (j.contains("exitTime")) t.exitTime = j.at("exitTime").get<float>();
  return t;
}

// Adds the list and position to an entry's error, so a third state without a name is reported as
// "states[2]: ..." followed by the JSON library's message.
template <class T, class Parse>
void ParseList(const nlohmann::json& document, const char* key, std::vector<T>& out, Parse parse) {
  const auto& list = document.value(key, nlohmann::json::array());
  for (size_t i = 0; i < list.size(); ++i) {
    try {
      out.push_back(parse(list[i]));
    } catch (const std::exception& e) {
      throw std::invalid_argument(fmt::format("{}[{}]: {}", key, i, e.what()));
    }
  }
}

}  // namespace

std::optional<AnimatorController> ParseAnimatorController(const nlohmann::json& document, std::string& error) {
  AnimatorController c;
  try {
    if (!document.is_object()) throw std::invalid_argument("the document is not an object");
    c.name = document.value("name", std::string());
    c.defaultState = document.value("default", std::string());
    ParseList(document, "states", c.states, ParseState);
    ParseList(document, "parameters", c.parameters, ParseParameter);
    ParseList(document, "transitions", c.transitions, ParseTransition);
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  // Checked after all three lists are read, since transitions refer to states and parameters by
  // name.
  if (auto invalid = c.Validate()) {
    error = *invalid;
    return std::nullopt;
  }
  return c;
}

}  // namespace eng
