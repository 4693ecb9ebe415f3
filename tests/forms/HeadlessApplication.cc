#include "tests/forms/HeadlessApplication.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/Backend.h"

namespace Quorvane::Testing {

namespace {
TApplication* Application = nullptr;
}  // namespace

TApplication& HeadlessApplication() { return *Application; }

}  // namespace Quorvane::Testing

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  Quorvane::TApplication application;
  application.Initialize({"quorvane", "org.quorvane.Quorvane", [] { return std::string("quorvane"); }},
                         &Quorvane::OpenWindowSystem);
  Quorvane::Testing::Application = &application;
  return RUN_ALL_TESTS();
}
