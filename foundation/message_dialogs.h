// Every message shown to a person and every yes/no decision goes through MessageDialog. This is a
// console program: a dialog "window" writes its caption and text to standard error and answers
// with its focused (default) button; nothing ever waits for the keyboard. The routing state can
// answer by itself, raise the text, or hand it to a callback when no window may be shown.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/text.h"

namespace brennic {

enum TMsgDlgType : uint8_t {
  mtWarning = 0,
  mtError = 1,
  mtInformation = 2,
  mtConfirmation = 3,
  mtCustom = 4,
};

enum TMsgDlgBtn : uint8_t {
  mbYes = 0,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp,
  mbClose,
};

// A set of buttons: bit n = button n.
class TMsgDlgButtons {
 public:
  constexpr TMsgDlgButtons() = default;
  constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
    for (TMsgDlgBtn b : buttons) Include(b);
  }
  constexpr void Include(TMsgDlgBtn b) { fBits = static_cast<uint16_t>(fBits | (1u << b)); }
  constexpr bool Contains(TMsgDlgBtn b) const { return (fBits >> b) & 1u; }
  constexpr uint16_t Bits() const { return fBits; }

 private:
  uint16_t fBits = 0;
};

// Modal results, as the callers compare them.
constexpr int16_t mrNone = 0;
constexpr int16_t mrOk = 1;
constexpr int16_t mrCancel = 2;
constexpr int16_t mrAbort = 3;
constexpr int16_t mrRetry = 4;
constexpr int16_t mrIgnore = 5;
constexpr int16_t mrYes = 6;
constexpr int16_t mrNo = 7;
constexpr int16_t mrClose = 8;
constexpr int16_t mrHelp = 9;
constexpr int16_t mrAll = 12;
constexpr int16_t mrNoToAll = 13;
constexpr int16_t mrYesToAll = 14;

// Routing state: set at start-up, read on every call without a lock. All off or empty at start.
extern bool AutoAnswerDialogs;
extern bool RaiseDialogErrors;
extern bool NoDialogUserInterface;
extern bool DialogStayOnTop;
extern std::function<void(const String& text, TMsgDlgType type)> OnNonInteractiveDialog;
// Told of every dialog that was shown: "Error: "/"Warning: "/"Question: "/"Information: " and
// the text, with the level 2, 1, 0 or 0.
extern std::function<void(const String& text, int level)> DialogLogProc;
// When set, answers every dialog before the routing above: a caller that must decide for the
// person (a test, a scripted run) gives the modal result here.
extern std::function<int16_t(const String& text, TMsgDlgType type, TMsgDlgButtons buttons)>
    DialogAnswerHook;

struct TDialogButton {
  TMsgDlgBtn button;
  int16_t modalResult;
  String caption;
};

// The built (not yet shown) dialog; the caller owns it.
class TMessageDialogForm {
 public:
  String caption;  // empty: the toolkit's own
  String text;
  TMsgDlgType layout = mtError;  // information and confirmation get the error layout
  int iconIndex = -1;            // of the shared 32-pixel image list; -1 the layout's own icon
  std::vector<TDialogButton> buttons;
  int focusedIndex = -1;  // into buttons
  bool stayOnTop = false;
  bool centred = true;

  // Writes caption and text to standard error; answers with the focused button's modal result
  // (mrNone when the dialog has no buttons).
  int16_t ShowModal() const;
};

std::unique_ptr<TMessageDialogForm> CreateStyledMessageDialog(const String& text, TMsgDlgType type,
                                                              TMsgDlgButtons buttons,
                                                              TMsgDlgBtn defaultButton);

int16_t MessageDialog(const String& text, TMsgDlgType type, TMsgDlgButtons buttons,
                      TMsgDlgBtn defaultButton);

int16_t ErrorDialog(const String& text);
int16_t ShowErrorMessage(const String& text);
int16_t ShowErrorMsg(const String& text);
int16_t ShowErrorText(const String& text);
int16_t WarningDialog(const String& text, bool withCancel = false, bool defaultCancel = false);
int16_t ShowWarning(const String& text, bool withCancel = false);
int16_t InformationDialog(const String& text);
int16_t ShowInformation(const String& text);
int16_t ConfirmationDialog(const String& text, bool defaultNo = false, bool yesToAll = false,
                           bool withCancel = false, bool noToAll = false);
int16_t AskYesNo(const String& text, bool defaultNo = false, bool yesToAll = false,
                 bool withCancel = false);

// True inside an exception handler (an exception is current).
bool IsHandlingException();
// The current exception's message, a line feed and text; text alone outside a handler.
void ShowExceptionError(const String& text);

}  // namespace brennic
