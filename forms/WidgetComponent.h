// TWidgetComponent: a component that a Qt widget shows, the window of a
// form or a control on it. It owns its widget, and carries the font
// properties that the window and its controls share: a control's font is
// the window's until the layout sets one of its own.
#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"

namespace Quorvane {

class TWidgetComponent : public TComponent {
 public:
  QWidget& Widget() const { return *FWidget; }

  // The component's name, also the widget's object name, so that tools and
  // tests find the widget by the name the layout gives.
  void Rename(std::string name);

  void SetFontName(std::string family);
  // Negative: the character height in pixels (-12 for a 12-pixel font).
  void SetFontHeight(int64_t height);
  // Any of fsBold, fsItalic, fsUnderline, fsStrikeOut.
  void SetFontStyle(TIdentifierSet style);
  void SetFontColor(TIdentifier colour);
  // ANSI_CHARSET only, see DisplayText.h.
  void SetFontCharset(TIdentifier charset);

  // Paints the widget now, without returning to the event loop: a command
  // that holds the window's thread shows its progress while input waits.
  void Repaint() { FWidget->repaint(); }

  // Called once the whole form has been loaded, before its OnCreate.
  virtual void Loaded() {}

  static const TClassInfo ClassInfo;

 protected:
  TWidgetComponent(TComponent* owner, std::unique_ptr<QWidget> widget);
  ~TWidgetComponent() override;

  // A stored pixel count as Qt takes it; one beyond Qt's widget sizes throws
  // TLayoutValueError.
  static int Pixels(int64_t value);

 private:
  std::unique_ptr<QWidget> FWidget;
};

}  // namespace Quorvane
