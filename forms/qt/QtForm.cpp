#include <QResizeEvent>
#include <QWidget>

#include "forms/Backend.h"
#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/qt/QtControls.h"
#include "forms/qt/QtFont.h"
#include "forms/qt/QtSystemColours.h"
#include "forms/qt/QtText.h"
#include "forms/qt/QtWidget.h"

namespace Quorvane {

namespace {

// The form's window; it tells the form when its client area changes size.
class TFormWindow final : public QWidget {
 public:
  explicit TFormWindow(TFormEvents& events) : FEvents(events) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    FEvents.ClientResized({event->size().width(), event->size().height()});
  }

 private:
  TFormEvents& FEvents;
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

  void Show() override { FWindow.show(); }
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

QWidget& QtWidget(TForm& form) { return dynamic_cast<TQtWidgetPeer&>(form.Peer()).Widget(); }
QWidget& QtWidget(TControl& control) { return dynamic_cast<TQtWidgetPeer&>(control.Peer()).Widget(); }

}  // namespace Quorvane
