#include "window/main.h"

#include "platform/ClassRegistry.h"
#include "text/ValueText.h"

namespace Quorvane {

namespace {

constexpr TPublishedField Fields[] = {
    PublishedField<&TFormMain::QuorvaneTimer>("QuorvaneTimer"),
    PublishedField<&TFormMain::Label1>("Label1"),
    PublishedField<&TFormMain::Label2>("Label2"),
    PublishedField<&TFormMain::Label3>("Label3"),
    PublishedField<&TFormMain::Label4>("Label4"),
    PublishedField<&TFormMain::btnStart>("btnStart"),
    PublishedField<&TFormMain::btnStop>("btnStop"),
    PublishedField<&TFormMain::btnLap>("btnLap"),
    PublishedField<&TFormMain::btnTest>("btnTest"),
    PublishedField<&TFormMain::btnClear>("btnClear"),
    PublishedField<&TFormMain::btnExit>("btnExit"),
    PublishedField<&TFormMain::Memo1>("Memo1"),
    PublishedField<&TFormMain::StatusBar1>("StatusBar1"),
};

constexpr TMethodInfo Methods[] = {
    PublishedMethod<&TFormMain::FormCreate>("FormCreate"),
    PublishedMethod<&TFormMain::btnStartClick>("btnStartClick"),
    PublishedMethod<&TFormMain::btnStopClick>("btnStopClick"),
    PublishedMethod<&TFormMain::btnLapClick>("btnLapClick"),
    PublishedMethod<&TFormMain::btnTestClick>("btnTestClick"),
    PublishedMethod<&TFormMain::btnClearClick>("btnClearClick"),
    PublishedMethod<&TFormMain::btnExitClick>("btnExitClick"),
};

}  // namespace

const TClassInfo TFormMain::ClassInfo{"TFormMain", &TForm::ClassInfo, &CreateComponent<TFormMain>, {}, Methods};

TFormMain::TFormMain(TComponent* owner) : TForm(owner) {}

std::span<const TPublishedField> TFormMain::PublishedFields() const { return Fields; }

void TFormMain::FormCreate(TComponent*) {
  Label1->SetCaption("Frequency / Hz = " + ValueText(Extended::FromInt64(QuorvaneTimer->Frequency())));
  Label2->SetCaption("Tick / msec = " + ValueText(QuorvaneTimer->Tick()));
  Label3->SetCaption("Elapsed Time / msec = " + ValueText(QuorvaneTimer->Elapsed()));
}

void TFormMain::btnStartClick(TComponent*) {}

void TFormMain::btnStopClick(TComponent*) {}

void TFormMain::btnLapClick(TComponent*) {}

void TFormMain::btnTestClick(TComponent*) {}

void TFormMain::btnClearClick(TComponent*) {}

void TFormMain::btnExitClick(TComponent*) {}

void RegisterFormMainClasses() { RegisterClass(TQuorvaneTimer::ClassInfo); }

}  // namespace Quorvane
