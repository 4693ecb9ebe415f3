// TForm: a window built from its stored layout. The layout gives the
// window's own settings, then its components in the order they are created;
// its events name handler methods of the form's class. A class derived from
// TForm publishes its handlers in its ClassInfo and its component fields in
// PublishedFields, and overrides FormClass and PublishedFields to return them.
#pragma once

#include <QSize>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "forms/PublishedField.h"
#include "forms/WidgetComponent.h"

namespace Quorvane {

class TForm : public TWidgetComponent {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  // Builds the form from the layout stored for its class (a resource named
  // after the class, see window/CMakeLists.txt), or from the given text;
  // a layout that cannot be built throws TLayoutError.
  void LoadStoredLayout();
  void LoadLayout(std::string_view text, std::string origin);

  virtual const TClassInfo& FormClass() const { return ClassInfo; }
  virtual std::span<const TPublishedField> PublishedFields() const { return {}; }

  std::string Caption() const;
  void SetCaption(std::string caption);
  // The window's place on the screen and its outer size, frame included
  // (WindowFrame.h).
  void SetLeft(int64_t left);
  void SetTop(int64_t top);
  int Width() const;
  int Height() const;
  void SetWidth(int64_t width);
  void SetHeight(int64_t height);
  // Limits of the outer width; 0 for none.
  void SetMinWidth(int64_t width);
  void SetMaxWidth(int64_t width);
  // bsSizeable: a frame that resizes the window within its limits.
  void SetBorderStyle(TIdentifier style);
  // Any of biSystemMenu (with the close box), biMinimize, biMaximize.
  void SetBorderIcons(TIdentifierSet icons);
  void SetColor(TIdentifier colour);
  void SetOnCreate(TNotifyEvent handler) { FOnCreate = handler; }

  void Show();
  // Closes the window; closing the main form ends the application.
  void Close();

  // Sets the tab order and gives the first control in it the focus.
  void Loaded() override;
  // Runs OnCreate, once the whole form has been built and loaded.
  void DoCreate();
  // Lets every control follow the client area to its new size.
  void ClientResized(QSize client);

  static const TClassInfo ClassInfo;

 private:
  TNotifyEvent FOnCreate;
};

}  // namespace Quorvane
