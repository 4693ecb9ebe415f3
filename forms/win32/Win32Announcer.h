// A form window's announcements to assistive tools on the Win32 backend,
// the way of a Windows dialog: a live region, a child window that shows
// nothing and holds the announced text as its name, marked polite for UI
// Automation (its LiveSetting property, set through the property services
// of oleacc) and reported changed with EVENT_OBJECT_LIVEREGIONCHANGED; and
// where the system has it (Windows 10 1709 on), a UI Automation
// notification of the text, which supersedes one not yet spoken.
//
// A tool reads a region's name when it handles the event, maybe after the
// next result: a region renamed meanwhile would be read with that result
// twice. So each announcement names a region that has kept its name for a
// while, or a new one; results that come together have regions of their
// own. Making a window costs Wine some thirty round trips to its server,
// so the next new region is made ahead, off the result's way to the
// screen: on a timer of the form's, once the window has drawn the result.
//
// COM and the property services are loaded only once a tool listens (a
// WinEvent hook for live regions, or a UI Automation client, which the
// first announcement loads UI Automation's library to ask about).
#pragma once

#include <windows.h>

#include <chrono>
#include <string_view>
#include <vector>

#include "platform/Seam.h"

namespace Quorvane {

// The system calls an announcement makes, each named as the system names
// it. Tests install a double through TSeam<IWin32Announcements> and read
// what was asked; under Wine the property services answer E_NOTIMPL and
// there are no notifications.
class IWin32Announcements {
 public:
  // IsWinEventHookInstalled(EVENT_OBJECT_LIVEREGIONCHANGED), or
  // UiaClientsAreListening where the system has it.
  virtual bool ToolsListening() = 0;
  // IAccPropServices::SetHwndProp: the region's LiveSetting, polite; whether the system took it.
  virtual bool SetPoliteLiveSetting(HWND region) = 0;
  // NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region, OBJID_CLIENT, CHILDID_SELF).
  virtual void NotifyLiveRegionChanged(HWND region) = 0;
  // UiaRaiseNotificationEvent on the region's host provider, an action
  // completed whose most recent text supersedes the others; whether it was raised.
  virtual bool RaiseNotification(HWND region, std::string_view text) = 0;

 protected:
  ~IWin32Announcements() = default;
};

class TWin32Announcer {
 public:
  // The form's timer (WM_TIMER) that makes the next region.
  static constexpr UINT_PTR RegionTimer = 1;

  // Announces on behalf of the form's window, whose live regions the announcements make.
  void Announce(HWND form, std::string_view text);
  // RegionTimer went off: makes the region the next announcement will
  // need, unless it can rename one.
  void MakeNextRegion(HWND form);

 private:
  struct TRegion {
    HWND Window;                                  // the form's
    bool Polite = false;                          // the system took its live setting
    std::chrono::steady_clock::time_point Named;  // when it was last announced
  };

  // Whether an announcement at that time would need a new region.
  bool NextNeedsNewRegion(std::chrono::steady_clock::time_point now) const;
  // A new region on the form, with no text, or nullptr where the system made none.
  HWND NewRegion(HWND form);

  std::vector<TRegion> FRegions;  // the one announced longest ago first
  HWND FNextRegion = nullptr;     // made ahead, not yet announced
  int FMade = 0;                  // regions made so far
};

// The form's live region of the newest announcement; nullptr before any.
HWND Win32AnnouncementRegion(HWND form);

}  // namespace Quorvane
