// Exceptions across the terminal module's edge in the game's own setting: this program has
// the C++ library and its unwinder linked in, as the game has, and the module (edge_module.cpp)
// unwinds with the shared ones. What a call in the module throws reaches the program as the
// same exception; what the program's hook throws ends the call that ran it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/errors.h"
#include "platform/screen.h"
#include "platform/term/module_edge.h"

namespace rl {
namespace {

template <typename T>
T* entry(const char* name) {
  static void* module = ::dlopen(EDGE_TEST_MODULE, RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    ADD_FAILURE() << ::dlerror();
    return nullptr;
  }
  return reinterpret_cast<T*>(::dlsym(module, name));
}

std::unique_ptr<FrontEnd> across_edge() {
  auto* make = entry<EdgeFrontEnd*()>("edge_test_front_end");
  return rethrow_from_edge(std::unique_ptr<EdgeFrontEnd>(make()));
}

TEST(ModuleEdge, WhatTheModuleThrowsIsThrownAgainOnTheGamesSide) {
  auto front_end = across_edge();
  Screen screen;
  try {
    front_end->read_line(screen, 1);
    ADD_FAILURE() << "no write error";
  } catch (const OutputFailed& e) {
    EXPECT_STREQ(e.what(), "write error: Input/output error");
  }
  EXPECT_THROW(front_end->wait_key(screen), std::bad_alloc);
  try {
    front_end->frame(screen);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "curses cannot read keys");
  }
  EXPECT_THROW(front_end->finish(screen), std::runtime_error);  // not even an exception
  // Each failure is told once: the next call goes as usual, its answer and its cut kept.
  EXPECT_EQ(front_end->read_line(screen, 4), "with");
  EXPECT_TRUE(front_end->last_answer_cut());
  front_end->text_mode(screen);
}

TEST(ModuleEdge, TheGamesHookRunsOnItsSideAndItsFailureEndsTheCall) {
  auto front_end = across_edge();
  auto* passed = entry<int()>("edge_test_hooks_passed");
  Screen screen;
  int hooks = 0;
  front_end->on_wait([&hooks] { ++hooks; });
  EXPECT_EQ(front_end->read_line(screen, 2), "after the hook");
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(passed(), 1);
  front_end->on_wait([] { throw OutputFailed("the save's disk is full"); });
  try {
    front_end->read_line(screen, 2);
    ADD_FAILURE() << "the hook's failure was lost";
  } catch (const OutputFailed& e) {
    EXPECT_STREQ(e.what(), "the save's disk is full");
  }
  EXPECT_EQ(passed(), 1) << "the call went on after its hook failed";
  EXPECT_EQ(front_end->read_line(screen, 3), "wit");
}

TEST(ModuleEdgeDeathTest, WithoutTheEdgeTheModulesExceptionEndsTheProgram) {
  // What the edge is for: the two unwinders cannot hand one exception over.
#ifdef EDGE_TEST_SANITIZED
  // The sanitizers' runtime brings the shared unwinder into the program and the handover
  // may then work: the edge does not depend on it either way.
  GTEST_SKIP() << "the sanitizers' runtime changes the program's unwinding";
#endif
  auto* bare = entry<FrontEnd*()>("edge_test_bare_front_end");
  EXPECT_DEATH(
      {
        std::unique_ptr<FrontEnd> front_end(bare());
        Screen screen;
        try {
          front_end->read_line(screen, 1);
        } catch (const OutputFailed&) {
          std::exit(0);
        }
      },
      "");
}

}  // namespace
}  // namespace rl
