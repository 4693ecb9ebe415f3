// What every native control of the headless backend does alike: it says in
// the record (HeadlessRecord.h) when it is made, where and with what text,
// every call it is given, and when it goes.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "forms/Backend.h"
#include "forms/Control.h"
#include "forms/LayoutError.h"

namespace Quorvane {

namespace Headless {

// Adds "name: what" to the record, when there is one.
void Say(const std::string& name, const std::string& what);

inline std::string PlaceText(const TRect& bounds) {
  return std::to_string(bounds.Left) + "," + std::to_string(bounds.Top) + " " + std::to_string(bounds.Width) + "x" +
         std::to_string(bounds.Height);
}

}  // namespace Headless

// What names a headless control in the record.
class THeadlessNamed {
 public:
  explicit THeadlessNamed(std::string name) : FName(std::move(name)) {}
  virtual ~THeadlessNamed() = default;
  const std::string& Name() const { return FName; }

 protected:
  const std::string FName;
};

template <typename Interface>
class THeadlessControlPeer : public Interface, public THeadlessNamed {
 public:
  THeadlessControlPeer(const TControl& control, std::string_view text) : THeadlessNamed(control.Name()) {
    Headless::Say(FName, "made at " + Headless::PlaceText(control.BoundsRect()) + " " + Quoted(text));
  }
  ~THeadlessControlPeer() override { Headless::Say(FName, "gone"); }
  void SetBounds(const TRect& bounds) override { Headless::Say(FName, "bounds " + Headless::PlaceText(bounds)); }
};

}  // namespace Quorvane
