#pragma once
// ListenerMethods<T>: the listener methods of class T and their event names, declared by T itself (C++ has no
// method markers to scan). EventManager::Register(obj) reads them from T::DescribeListeners:
//
//   class Shop : public eng::Behaviour {
//   public:
//       static void DescribeListeners(GGame::ListenerMethods<Shop>& m) {
//           m.On(&Shop::Refresh, {"coins", "skin"});      // one marker per name
//           m.On(&Shop::Recharge, {"recharge"});          // one parameter: receives Send's argument
//       }
//       void Refresh();
//       void Recharge(const GGame::RechargeEventData& data);
//   };
//
// Methods with more than one parameter are skipped, as the marker rules say.
#include <any>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace GGame {

template <class T>
class ListenerMethods {
public:
  struct Method {
    std::string key;                 ///< identity of the method within T
    int arity;                       ///< 0 or 1
    std::vector<std::string> types;  ///< one per marker
    std::function<void(T&, const std::any*)> call;
  };

  template <class R, class... P>
  void On(R (T::*method)(P...), std::initializer_list<std::string> types) {
    Add<R (T::*)(P...), P...>(method, types);
  }
  template <class R, class... P>
  void On(R (T::*method)(P...) const, std::initializer_list<std::string> types) {
    Add<R (T::*)(P...) const, P...>(method, types);
  }

  const std::vector<Method>& methods() const { return methods_; }

private:
  template <class M, class... P>
  void Add(M method, std::initializer_list<std::string> types) {
    if constexpr (sizeof...(P) <= 1) {
      std::string key(typeid(T).name());
      key.append(reinterpret_cast<const char*>(&method), sizeof(method));
      methods_.push_back({std::move(key), static_cast<int>(sizeof...(P)), types, Binder<M, P...>(method)});
    }
  }

  template <class M>
  static std::function<void(T&, const std::any*)> Binder(M method) {
    return [method](T& obj, const std::any*) { (obj.*method)(); };
  }

  template <class M, class P>
  static std::function<void(T&, const std::any*)> Binder(M method) {
    using Arg = std::decay_t<P>;
    return [method](T& obj, const std::any* a) {
      if constexpr (std::is_same_v<Arg, std::any>) (obj.*method)(*a);
      else (obj.*method)(std::any_cast<const Arg&>(*a));  // std::bad_any_cast on another type
    };
  }

  std::vector<Method> methods_;
};

}  // namespace GGame
