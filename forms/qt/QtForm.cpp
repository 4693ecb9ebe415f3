#include <QAccessibleWidget>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "forms/Backend.h"
#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/qt/QtAccessible.h"
#include "forms/qt/QtControls.h"
#include "forms/qt/QtFont.h"
#include "forms/qt/QtSystemColours.h"
#include "forms/qt/QtText.h"
#include "forms/qt/QtWidget.h"

namespace Quorvane {

namespace {

// The form's window; it tells the form when its client area changes size,
// and keeps the reading order of its controls.
class TFormWindow final : public QWidget {
 public:
  explicit TFormWindow(TFormEvents& events) : FEvents(events) {}

  const std::vector<const QWidget*>& ReadingOrder() const { return FReadingOrder; }
  void SetReadingOrder(std::vector<const QWidget*> order) { FReadingOrder = std::move(order); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    FEvents.ClientResized({event->size().width(), event->size().height()});
  }

 private:
  TFormEvents& FEvents;
  std::vector<const QWidget*> FReadingOrder;  // its controls, which are its children
};

// A form's window to assistive tools: a frame, as an application's main
// window is on every desktop (Qt's own interface makes a plain widget a
// filler), named by its caption. Its children come in reading order rather
// than in the order they were created; any child outside that order (none,
// once the form is loaded) follows in the order of creation.
class TFormWindowAccessible final : public QAccessibleWidget {
 public:
  explicit TFormWindowAccessible(TFormWindow& window) : QAccessibleWidget(&window, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = Children();
    return index >= 0 && index < static_cast<int>(children.size())
               ? QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)])
               : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    const std::vector<QWidget*> children = Children();
    const auto found = std::find(children.begin(), children.end(), child->object());
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
  }

 private:
  std::vector<QWidget*> Children() const {
    std::vector<QWidget*> children;
    for (QObject* object : widget()->children()) {
      if (object->isWidgetType() && !static_cast<QWidget*>(object)->isWindow())
        children.push_back(static_cast<QWidget*>(object));
    }
    const std::vector<const QWidget*>& order = static_cast<const TFormWindow&>(*widget()).ReadingOrder();
    auto place = [&order](const QWidget* child) {
      return std::find(order.begin(), order.end(), child) - order.begin();
    };
    std::stable_sort(children.begin(), children.end(),
                     [&place](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
    return children;
  }
};

// A Qt window is sized by its client area and leaves the frame to the
// window manager.
class TQtFormPeer final : public TFormPeer, public TQtWidgetPeer {
 public:
  explicit TQtFormPeer(TFormEvents& events) : FWindow(events) {}

  QWidget& Widget() override { return FWindow; }

  void SetName(std::string_view name) override { FWindow.setObjectName(QStringFromText(name)); }
  std::string Caption() const override { return TextFromQString(FWindow.windowTitle()); }
  void SetCaption(std::string_view caption) override { FWindow.setWindowTitle(QStringFromText(caption)); }
  void SetPosition(int left, int top) override { FWindow.move(left, top); }
  TSize ClientSize() const override { return {FWindow.width(), FWindow.height()}; }
  void SetClientSize(TSize client) override { FWindow.resize(client.Width, client.Height); }
  void SetMinClientWidth(int width) override { FWindow.setMinimumWidth(width); }
  void SetMaxClientWidth(int width) override { FWindow.setMaximumWidth(width == 0 ? QWIDGETSIZE_MAX : width); }

  void SetBorderIcons(bool systemMenu, bool minimize, bool maximize) override {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (maximize) flags |= Qt::WindowMaximizeButtonHint;
    FWindow.setWindowFlags(flags);
  }

  void SetColour(TSystemColour colour) override {
    QPalette palette = FWindow.palette();
    SetSystemColour(palette, QPalette::Window, colour);
    FWindow.setPalette(palette);
  }

  void SetFont(const TFont& font) override { ShowFont(FWindow, font); }

  void SetTabOrder(std::span<TControlPeer* const> order) override {
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(&WidgetOf(*order[i - 1]), &WidgetOf(*order[i]));
    if (!order.empty()) WidgetOf(*order.front()).setFocus();
  }

  void SetReadingOrder(std::span<TControlPeer* const> order) override {
    std::vector<const QWidget*> widgets;
    for (TControlPeer* control : order) widgets.push_back(&WidgetOf(*control));
    FWindow.SetReadingOrder(std::move(widgets));
  }

  // The first control has the keyboard's focus from the start, where Space
  // or Enter presses it, so the window shows that focus as it does once
  // Tab has moved it; showing a window clears the mark.
  void Show() override {
    FWindow.show();
    FWindow.setAttribute(Qt::WA_KeyboardFocusChange);
  }
  void Close() override { FWindow.close(); }
  void Repaint() override { FWindow.repaint(); }

  std::unique_ptr<TLabelPeer> NewLabel() override { return NewQtLabel(FWindow); }
  std::unique_ptr<TButtonPeer> NewButton(TButton& button) override { return NewQtButton(FWindow, button); }
  std::unique_ptr<TMemoPeer> NewMemo() override { return NewQtMemo(FWindow); }
  std::unique_ptr<TStatusBarPeer> NewStatusBar() override { return NewQtStatusBar(FWindow); }

 private:
  // Every control peer of this backend is a Qt one.
  static QWidget& WidgetOf(TControlPeer& peer) { return dynamic_cast<TQtWidgetPeer&>(peer).Widget(); }

  TFormWindow FWindow;
};

}  // namespace

std::unique_ptr<TFormPeer> NewFormPeer(TFormEvents& events) { return std::make_unique<TQtFormPeer>(events); }

QAccessibleInterface* FormWindowAccessible(const QString&, QObject* object) {
  auto* window = dynamic_cast<TFormWindow*>(object);
  return window != nullptr ? new TFormWindowAccessible(*window) : nullptr;
}

QWidget& QtWidget(TForm& form) { return dynamic_cast<TQtWidgetPeer&>(form.Peer()).Widget(); }
QWidget& QtWidget(TControl& control) { return dynamic_cast<TQtWidgetPeer&>(control.Peer()).Widget(); }

}  // namespace Quorvane
