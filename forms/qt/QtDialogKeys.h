// The keys of a Windows dialog, for any clickable control of the Qt backend:
// each way of pressing runs the command at the moment the dialog manager
// marks the press, and every press runs it once.
#pragma once

class QAbstractButton;

namespace Quorvane {

// From now on, and for as long as the button lives:
//  - Alt and its access key click it at once, anywhere in its window (Qt's
//    own shortcut would click a tenth of a second later and drop a second
//    press meanwhile);
//  - while it has the focus, Return and Enter click it as the key goes
//    down, and a letter alone, with Shift or nothing else, clicks at once
//    the button of the window whose access key it is;
//  - Space clicks it as the key is let go, and the mouse as its button is
//    let go over it, as Qt does by itself, but before the button is drawn
//    anew;
//  - a key held down presses once: its repeats press nothing.
void AddDialogKeys(QAbstractButton& button);

}  // namespace Quorvane
