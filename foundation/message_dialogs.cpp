#include "foundation/message_dialogs.h"

#include <exception>

#include "foundation/image_lists.h"
#include "foundation/logger_manager.h"
#include "foundation/messages.h"
#include "foundation/process_identity.h"
#include "platform/console.h"
#include "platform/exception.h"

namespace brennic {

bool AutoAnswerDialogs = false;
bool RaiseDialogErrors = false;
bool NoDialogUserInterface = false;
bool DialogStayOnTop = false;
std::function<void(const String&, TMsgDlgType)> OnNonInteractiveDialog;
std::function<void(const String&, int)> DialogLogProc;
std::function<int16_t(const String&, TMsgDlgType, TMsgDlgButtons)> DialogAnswerHook;

namespace {

struct ButtonStyle {
  TMsgDlgBtn button;
  int16_t modalResult;
  const char16_t* caption;
  int32_t messageId;  // 0: the caption is not a catalogue message
  bool formatted;     // false: the toolkit's own caption, shown as it is
};

// In the order the window lays them out.
constexpr ButtonStyle kButtonStyles[] = {
    {mbYes, mrYes, u"&Já", 3013041, true},
    {mbNo, mrNo, u"&Nei", 3013043, true},
    {mbOK, mrOk, u"Í lagi", 3013036, true},
    {mbCancel, mrCancel, u"Hætta við", 3013044, true},
    {mbAbort, mrAbort, u"Abort", 0, false},
    {mbRetry, mrRetry, u"Retry", 0, false},
    {mbIgnore, mrIgnore, u"Ignore", 0, false},
    {mbAll, mrAll, u"&All", 0, false},
    {mbNoToAll, mrNoToAll, u"Nei við öllu", 0, true},
    {mbYesToAll, mrYesToAll, u"Já við öllu", 3013042, true},
    {mbHelp, mrHelp, u"&Help", 0, false},
    {mbClose, mrClose, u"Close", 0, false},
};

String ButtonCaption(const ButtonStyle& style) {
  if (!style.formatted) return style.caption;
  if (style.messageId == 0) return SafeFormat(style.caption, {});
  return FormatCatalogMessage(style.caption, {}, style.messageId);
}

String CaptionFor(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return FormatCatalogMessage(u"Viðvörun", {}, 3013035);
    case mtError:
      return FormatCatalogMessage(u"Villa", {}, 3013037);
    case mtInformation:
      return FormatCatalogMessage(u"Upplýsingar", {}, 3013039);
    case mtConfirmation:
      return FormatCatalogMessage(u"Staðfesting", {}, 3038623);
    default:
      return {};
  }
}

int16_t AutoAnswer(TMsgDlgButtons buttons) {
  static constexpr std::pair<TMsgDlgBtn, int16_t> kOrder[] = {{mbNo, mrNo},
                                                              {mbYes, mrYes},
                                                              {mbCancel, mrCancel},
                                                              {mbYesToAll, mrYesToAll},
                                                              {mbNoToAll, mrNoToAll}};
  for (const auto& [button, result] : kOrder) {
    if (buttons.Contains(button)) return result;
  }
  return mrOk;
}

void LogShown(const String& text, TMsgDlgType type) {
  if (!DialogLogProc) return;
  switch (type) {
    case mtError:
      DialogLogProc(u"Error: " + text, 2);
      break;
    case mtWarning:
      DialogLogProc(u"Warning: " + text, 1);
      break;
    case mtConfirmation:
      DialogLogProc(u"Question: " + text, 0);
      break;
    default:
      DialogLogProc(u"Information: " + text, 0);
      break;
  }
}

int ButtonIndex(const TMessageDialogForm& form, TMsgDlgBtn button) {
  for (size_t i = 0; i < form.buttons.size(); ++i) {
    if (form.buttons[i].button == button) return static_cast<int>(i);
  }
  return -1;
}

String CurrentExceptionMessage() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return FromUtf8(e.what());
  } catch (...) {
    return {};
  }
}

}  // namespace

int16_t TMessageDialogForm::ShowModal() const {
  ConsoleWriteError(caption.empty() ? text : caption + u": " + text);
  if (focusedIndex < 0 || focusedIndex >= static_cast<int>(buttons.size())) return mrNone;
  return buttons[focusedIndex].modalResult;
}

std::unique_ptr<TMessageDialogForm> CreateStyledMessageDialog(const String& text, TMsgDlgType type,
                                                              TMsgDlgButtons buttons,
                                                              TMsgDlgBtn defaultButton) {
  auto form = std::make_unique<TMessageDialogForm>();
  form->text = text;
  const bool infoLike = type == mtInformation || type == mtConfirmation;
  form->layout = infoLike ? mtError : type;
  if (infoLike && SharedImageLists != nullptr) {
    GetImageList32(*SharedImageLists);
    form->iconIndex = type == mtInformation ? 1 : 92;
  }
  form->caption = CaptionFor(type);
  for (const ButtonStyle& style : kButtonStyles) {
    if (!buttons.Contains(style.button)) continue;
    if (style.button == defaultButton) form->focusedIndex = static_cast<int>(form->buttons.size());
    form->buttons.push_back({style.button, style.modalResult, ButtonCaption(style)});
  }
  // A default button that is not shown leaves the toolkit's focus: OK, else Yes, else the first.
  if (form->focusedIndex < 0 && !form->buttons.empty()) {
    const int ok = ButtonIndex(*form, mbOK);
    const int yes = ButtonIndex(*form, mbYes);
    form->focusedIndex = ok >= 0 ? ok : yes >= 0 ? yes : 0;
  }
  form->stayOnTop = DialogStayOnTop;
  return form;
}

int16_t MessageDialog(const String& text, TMsgDlgType type, TMsgDlgButtons buttons,
                      TMsgDlgBtn defaultButton) {
  if (DialogAnswerHook) return DialogAnswerHook(text, type, buttons);
  if (AutoAnswerDialogs) return AutoAnswer(buttons);
  if (RaiseDialogErrors) {
    TLoggerManager& trace = GetLoggerManager();
    if (type == mtWarning) {
      trace.LogWarning(text);
    } else if (type == mtError) {
      trace.LogError(text);
    } else {
      trace.LogMessage(text);
    }
    throw Exception(text);
  }
  if (NoDialogUserInterface || !IsMainThread(0)) {
    if (OnNonInteractiveDialog) OnNonInteractiveDialog(text, type);
    return mrOk;
  }
  const int16_t result = CreateStyledMessageDialog(text, type, buttons, defaultButton)->ShowModal();
  LogShown(text, type);
  return result;
}

int16_t ErrorDialog(const String& text) { return MessageDialog(text, mtError, {mbOK}, mbOK); }
int16_t ShowErrorMessage(const String& text) { return ErrorDialog(text); }
int16_t ShowErrorMsg(const String& text) { return ErrorDialog(text); }
int16_t ShowErrorText(const String& text) { return ErrorDialog(text); }

int16_t WarningDialog(const String& text, bool withCancel, bool defaultCancel) {
  TMsgDlgButtons buttons{mbOK};
  if (withCancel) buttons.Include(mbCancel);
  return MessageDialog(text, mtWarning, buttons, withCancel && defaultCancel ? mbCancel : mbOK);
}

int16_t ShowWarning(const String& text, bool withCancel) {
  return WarningDialog(text, withCancel, false);
}

int16_t InformationDialog(const String& text) {
  return MessageDialog(text, mtInformation, {mbOK}, mbOK);
}
int16_t ShowInformation(const String& text) { return InformationDialog(text); }

int16_t ConfirmationDialog(const String& text, bool defaultNo, bool yesToAll, bool withCancel,
                           bool noToAll) {
  TMsgDlgButtons buttons{mbYes, mbNo};
  if (yesToAll) buttons.Include(mbYesToAll);
  if (withCancel) buttons.Include(mbCancel);
  if (noToAll) buttons.Include(mbNoToAll);
  return MessageDialog(text, mtConfirmation, buttons, defaultNo ? mbNo : mbYes);
}

int16_t AskYesNo(const String& text, bool defaultNo, bool yesToAll, bool withCancel) {
  return ConfirmationDialog(text, defaultNo, yesToAll, withCancel, false);
}

bool IsHandlingException() { return std::current_exception() != nullptr; }

void ShowExceptionError(const String& text) {
  if (IsHandlingException()) {
    ShowErrorMsg(CurrentExceptionMessage() + u"\n" + text);
  } else {
    ShowErrorMsg(text);
  }
}

}  // namespace brennic
