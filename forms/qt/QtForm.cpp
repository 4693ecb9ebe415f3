#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "forms/Backend.h"
#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/qt/QtAccessible.h"
#include "forms/qt/QtAccessibleWidget.h"
#include "forms/qt/QtAnnouncer.h"
#include "forms/qt/QtCaptionLayout.h"
#include "forms/qt/QtFont.h"
#include "forms/qt/QtForm.h"
#include "forms/qt/QtSystemColours.h"
#include "forms/qt/QtText.h"
#include "forms/qt/QtWidget.h"
#include "forms/qt/QtX11.h"

namespace Quorvane {

namespace {

// The form's window; it tells the form when its client area changes size
// and when it is closed, or destroyed by another client of the X server
// (QtX11.h).
class TFormWindow final : public QWidget {
 public:
  explicit TFormWindow(TFormEvents& events) : FEvents(events) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    FEvents.ClientResized({event->size().width(), event->size().height()});
  }

  void closeEvent(QCloseEvent* event) override {
    QWidget::closeEvent(event);
    FEvents.Closed();
  }

 private:
  TFormEvents& FEvents;
  const TX11DestroyWatch FDestroyWatch{*this, [this] { FEvents.Closed(); }};
};

// A form's window to assistive tools: a frame, as an application's main
// window is on every desktop (Qt's own interface makes a plain widget a
// filler), named by its caption. Its children come in the order they were
// made, which is the order a reader meets them on the screen. The
// announcer's notification is none of them (QtAnnouncer.h).
class TFormWindowAccessible final : public TQtAccessibleWidget {
 public:
  explicit TFormWindowAccessible(TFormWindow& window) : TQtAccessibleWidget(&window, QAccessible::Window) {}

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
      if (object->isWidgetType() && !static_cast<QWidget*>(object)->isWindow() && !IsAnnouncement(*object))
        children.push_back(static_cast<QWidget*>(object));
    }
    return children;
  }
};

Qt::WindowFlags FlagsOf(const TForm::TBorderIcons& icons) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (icons.SystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (icons.Minimize) flags |= Qt::WindowMinimizeButtonHint;
  if (icons.Maximize) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// A Qt window is sized by its client area and leaves the frame to the
// window manager.
class TQtFormPeer final : public TFormPeer, public TQtWidgetPeer {
 public:
  TQtFormPeer(const TForm& form, TFormEvents& events) : FWindow(events), FAnnouncer(FWindow) {
    FWindow.setObjectName(QStringFromText(form.Name()));
    FWindow.setWindowFlags(FlagsOf(form.BorderIcons()));
    FWindow.setWindowTitle(QStringFromText(form.Caption()));
    QPalette palette = FWindow.palette();
    SetSystemColour(palette, QPalette::Window, form.Color());
    FWindow.setPalette(palette);
    ApplyFont(FWindow, form.Font());
    FWindow.setMinimumWidth(form.MinClientWidth());
    FWindow.setMaximumWidth(form.MaxClientWidth() == 0 ? QWIDGETSIZE_MAX : form.MaxClientWidth());
    FWindow.move(form.Left(), form.Top());
    FWindow.resize(form.ClientSize().Width, form.ClientSize().Height);
  }

  QWidget& Widget() override { return FWindow; }

  void SetCaption(std::string_view caption) override { FWindow.setWindowTitle(QStringFromText(caption)); }

  // The first control has the keyboard's focus from the start, where Space
  // or Enter presses it, so the window shows that focus as it does once
  // Tab has moved it; showing a window clears the mark.
  void Show() override {
    FWindow.show();
    FWindow.setAttribute(Qt::WA_KeyboardFocusChange);
  }
  void Close() override { FWindow.close(); }
  void Repaint() override { FWindow.repaint(); }
  void Announce(std::string_view text) override { FAnnouncer.Announce(text); }

  // What a label on the window showing the text in the font asks for, laid
  // out as the label will lay it out (its own measure, once it is made).
  TSize TextSize(std::string_view text, const TFont& font) const override {
    const QSize size = TQtCaptionLayout(QStringFromText(text), QtFont(FWindow.font(), font), FWindow).Size();
    return {size.width(), size.height()};
  }

  // What a status bar of the backend's kind asks for, measured on one that
  // is never shown: its text's height and the bar's frame around it. The
  // bar lays out its panel, hidden as it stays, only when told to.
  int StatusBarHeight() const override {
    if (!FMeasureBar) {
      FMeasureBar = std::make_unique<QStatusBar>();
      FMeasureBar->setFont(QApplication::font("QStatusBar"));
      FMeasurePanel = new QLabel(QStringLiteral("Xg"), FMeasureBar.get());
      QSizePolicy policy = FMeasurePanel->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      FMeasurePanel->setSizePolicy(policy);
      FMeasureBar->addWidget(FMeasurePanel, 1);
      FMeasureBar->layout()->setGeometry(QRect(0, 0, 100, 100));
    }
    return FMeasurePanel->sizeHint().height() + 100 - FMeasurePanel->height();
  }

  // What a memo of the backend's kind asks for, measured on one that is
  // never shown: its lines as its document lays them, each its line
  // spacing rounded up to whole pixels; the document's margin above and
  // below and one pixel more, which the box keeps clear of its lines when
  // it scrolls to its end; the frame; and the scroll bar.
  int MemoHeight(int lines, const TFont& font, bool horizontalScrollBar) const override {
    if (!FMeasureMemo) FMeasureMemo = std::make_unique<QPlainTextEdit>();
    QPlainTextEdit& box = *FMeasureMemo;
    box.setFont(QtFont(FWindow.font(), font));
    const int line = static_cast<int>(std::ceil(QFontMetricsF(box.font()).lineSpacing()));
    const int margin = static_cast<int>(std::ceil(box.document()->documentMargin()));
    const int bar = horizontalScrollBar ? box.horizontalScrollBar()->sizeHint().height() : 0;
    return lines * line + 2 * margin + 1 + 2 * box.frameWidth() + bar;
  }

  void SetClientSize(TSize client) override { FWindow.resize(client.Width, client.Height); }

  // The screen at the window's place, else the one Qt gives it. Qt's
  // coordinates are the layout's pixels at every scale.
  TRect WorkArea() const override {
    const QScreen* screen = QGuiApplication::screenAt(FWindow.pos());
    if (screen == nullptr) screen = FWindow.screen();
    if (screen == nullptr) return {};
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
  }
  void SetPlace(int left, int top) override { FWindow.move(left, top); }

  void SetTabOrder(std::span<TControlPeer* const> order) override {
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(&WidgetOf(*order[i - 1]), &WidgetOf(*order[i]));
    if (!order.empty()) WidgetOf(*order.front()).setFocus();
  }

 private:
  // Every control peer of this backend is a Qt one.
  static QWidget& WidgetOf(TControlPeer& peer) { return dynamic_cast<TQtWidgetPeer&>(peer).Widget(); }

  TFormWindow FWindow;
  mutable std::unique_ptr<QStatusBar> FMeasureBar;  // no window's child: never shown, never listed to assistive
                                                    // tools; made when first asked
  mutable QLabel* FMeasurePanel = nullptr;          // the bar's
  mutable std::unique_ptr<QPlainTextEdit> FMeasureMemo;  // the same, made when first asked
  TQtAnnouncer FAnnouncer;
};

}  // namespace

std::unique_ptr<TFormPeer> NewQtForm(const TForm& form, TFormEvents& events) {
  return std::make_unique<TQtFormPeer>(form, events);
}

QAccessibleInterface* FormWindowAccessible(const QString&, QObject* object) {
  auto* window = dynamic_cast<TFormWindow*>(object);
  return window != nullptr ? new TFormWindowAccessible(*window) : nullptr;
}

QWidget& QtWidget(const TForm& form) { return dynamic_cast<TQtWidgetPeer&>(form.Peer()).Widget(); }
QWidget& QtWidget(const TControl& control) { return dynamic_cast<TQtWidgetPeer&>(*control.Peer()).Widget(); }

}  // namespace Quorvane
