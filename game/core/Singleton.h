// One instance per scene of a component class, found on first use and created when missing.
// The class derives from Singleton<itself> (or Singleton<itself, Base> to share a component base with
// classes that are not one per scene); its destruction forgets the remembered instance, so the next
// scene finds its own. Like every component, it is used from the frame loop's one thread only.
#pragma once

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

template <class T, class Base = Component>
class Singleton : public Base {
 public:
  using Base::Base;

  static T& Instance() {
    if (!Find()) {
      // A component that needs references from the scene cannot be made up here: the scene
      // builder must have added it.
      if constexpr (std::is_default_constructible_v<T>) {
        instance = &Scene::Active().CreateObject(TypeName()).template AddComponent<T>();
      } else {
        std::fprintf(stderr, "the scene has no %s, and it cannot be made without the scene's references\n",
                     TypeName().c_str());
        std::abort();
      }
    }
    return *instance;
  }

  // The scene's instance when it has one, without creating it: for the few callers that also run in
  // scenes without T (the shell's sound in the loading scene).
  static T* Find() {
    if (!instance) instance = Scene::Active().template FindObjectOfType<T>();
    return instance;
  }

  ~Singleton() override {
    if (instance == this) instance = nullptr;
  }

 private:
  static std::string TypeName() {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : typeid(T).name();
    std::free(demangled);
    return name;
  }

  static inline T* instance = nullptr;
};
