/*
 * Checks where a message dialog goes: answered automatically, thrown as an exception, passed to a
 * callback, or shown on standard error and logged. Process-wide flags decide in the order
 * auto-answer, raise, no user interface, and a call from a worker thread is treated like the last
 * of these. The fixture resets the flags and callbacks around each test and records what reaches
 * the log.
 */
#include "foundation/message_dialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/stock_messages.h"
#include "platform/exception.h"

namespace brennic {
namespace {

// Resets the routing state and records what reaches the log and the non-interactive callback.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    // The callback holds a pointer to this fixture, so TearDown has to remove it before the
    // fixture is destroyed.
    DialogLogProc = [this](const String& text, int level) { logged.emplace_back(text, level); };
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    AutoAnswerDialogs = RaiseDialogErrors = NoDialogUserInterface = DialogStayOnTop = false;
    OnNonInteractiveDialog = nullptr;
    DialogLogProc = nullptr;
  }
  // Shows on the main thread and returns (result, what went to standard error).
  std::pair<int16_t, std::string> Shown(const std::function<int16_t()>& call) {
    testing::internal::CaptureStderr();
    const int16_t result = call();
    return {result, testing::internal::GetCapturedStderr()};
  }

  std::vector<std::pair<String, int>> logged;
};

// The set of buttons decides, not the order in which they are listed. With OK alone or no button
// at all nothing in the priority list matches, and the answer is mrOk.
TEST_F(DialogTest, AutoAnswerPicksTheFirstOfNoYesCancelYesToAllNoToAll) {
  AutoAnswerDialogs = true;
  struct Case {
    TMsgDlgButtons buttons;
    int16_t expected;
  };
  const Case cases[] = {
      {{mbYes, mbNo, mbCancel}, mrNo},
      {{mbYes, mbCancel}, mrYes},
      {{mbOK}, mrOk},
      {{mbCancel, mbYesToAll}, mrCancel},
      {{mbYesToAll, mbNoToAll}, mrYesToAll},
      {{mbNoToAll, mbOK}, mrNoToAll},
      {{}, mrOk},
  };
  testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    // The default button is Yes in each call and has no influence: the first case still gives
    // mrNo.
    EXPECT_EQ(MessageDialog(u"q", mtConfirmation, c.buttons, mbYes), c.expected)
        << c.buttons.Bits();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(logged.empty());
}

TEST_F(DialogTest, PrecedenceAutoAnswerThenRaiseThenNoWindow) {
  int routed = 0;
  OnNonInteractiveDialog = [&](const String&, TMsgDlgType) { ++routed; };
  AutoAnswerDialogs = RaiseDialogErrors = NoDialogUserInterface = true;
  // All three flags are set; a normal return shows that auto-answer comes before raising.
  EXPECT_EQ(ErrorDialog(u"boom"), mrOk);

  AutoAnswerDialogs = false;
  try {
    ErrorDialog(u"boom");
    FAIL() << "not raised";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"boom");
  }
  EXPECT_EQ(routed, 0);

  RaiseDialogErrors = false;
  // The answer is mrOk even to a yes/no question, so a caller that compares with mrYes or mrNo
  // matches neither.
  EXPECT_EQ(AskYesNo(u"go?", true), mrOk);
  EXPECT_EQ(routed, 1);
  EXPECT_TRUE(logged.empty());
}

TEST_F(DialogTest, WorkerThreadGetsOkAndNothingIsShownOrLogged) {
  int16_t result = 0;
  testing::internal::CaptureStderr();
  std::thread worker([&] { result = ConfirmationDialog(u"Eyða?", true); });
  // The result may be read only after the join, since the worker writes it.
  worker.join();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(result, mrOk);
  EXPECT_TRUE(logged.empty());

  std::vector<std::pair<String, TMsgDlgType>> routed;
  OnNonInteractiveDialog = [&](const String& text, TMsgDlgType type) {
    routed.emplace_back(text, type);
  };
  // The same flags make a shown warning return mrCancel, as the next test expects; off the main
  // thread they do not count and the answer is mrOk.
  std::thread second([&] { result = WarningDialog(u"Varúð", true, true); });
  second.join();
  EXPECT_EQ(result, mrOk);
  ASSERT_EQ(routed.size(), 1u);
  EXPECT_EQ(routed[0].first, u"Varúð");
  EXPECT_EQ(routed[0].second, mtWarning);
}

// The flags of the call choose the result of a shown dialog. The console gets the Icelandic
// caption while the log gets an English prefix, with level 2 for errors, 1 for warnings and 0 for
// questions and information.
TEST_F(DialogTest, ShownDialogsWriteCaptionAndTextAndAreLoggedWithTheirLevel) {
  struct Case {
    std::function<int16_t()> call;
    int16_t result;
    std::string console;
    String log;
    int level;
  };
  const Case cases[] = {
      {[] { return ErrorDialog(u"Villa kom upp"); }, mrOk, "Villa: Villa kom upp\n",
       u"Error: Villa kom upp", 2},
      {[] { return ShowWarning(u"Athugið", true); }, mrOk, "Viðvörun: Athugið\n",
       u"Warning: Athugið", 1},
      {[] { return WarningDialog(u"Athugið", true, true); }, mrCancel, "Viðvörun: Athugið\n",
       u"Warning: Athugið", 1},
      {[] { return AskYesNo(u"Halda áfram?", true, false, true); }, mrNo,
       "Staðfesting: Halda áfram?\n", u"Question: Halda áfram?", 0},
      {[] { return ConfirmationDialog(u"Öll?"); }, mrYes, "Staðfesting: Öll?\n", u"Question: Öll?",
       0},
      {[] { return ShowInformation(u"Lokið"); }, mrOk, "Upplýsingar: Lokið\n",
       u"Information: Lokið", 0},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that the size check below counts one dialog.
    logged.clear();
    const auto [result, console] = Shown(c.call);
    EXPECT_EQ(result, c.result) << console;
    EXPECT_EQ(console, c.console);
    ASSERT_EQ(logged.size(), 1u) << console;
    EXPECT_EQ(logged[0].first, c.log);
    EXPECT_EQ(logged[0].second, c.level);
  }
}

TEST_F(DialogTest, ButtonsCaptionsAndFocus) {
  // Without Cancel the default-Cancel flag cannot apply: OK alone, focused.
  auto warning = CreateStyledMessageDialog(u"w", mtWarning, {mbOK}, mbOK);
  ASSERT_EQ(warning->buttons.size(), 1u);
  EXPECT_EQ(warning->buttons[0].caption, u"Í lagi");
  EXPECT_EQ(warning->focusedIndex, 0);

  auto question = CreateStyledMessageDialog(u"q", mtConfirmation, {mbYes, mbNo, mbCancel}, mbNo);
  ASSERT_EQ(question->buttons.size(), 3u);
  EXPECT_EQ(question->buttons[0].caption, u"&Já");
  EXPECT_EQ(question->buttons[1].caption, u"&Nei");
  EXPECT_EQ(question->buttons[2].caption, u"Hætta við");
  EXPECT_EQ(question->buttons[question->focusedIndex].button, mbNo);
  EXPECT_EQ(question->layout, mtError);  // information and confirmation use the error layout
  EXPECT_EQ(question->caption, u"Staðfesting");

  // The buttons are a set, so the order of this list is lost and No to all is placed before Yes to
  // all.
  auto all = CreateStyledMessageDialog(u"q", mtConfirmation, {mbYesToAll, mbNoToAll}, mbOK);
  EXPECT_EQ(all->buttons[0].caption, u"Nei við öllu");
  EXPECT_EQ(all->buttons[1].caption, u"Já við öllu");
  EXPECT_EQ(all->focusedIndex, 0);  // the default button is not shown

  // The flag is read when the dialog is created, so it must be set first.
  DialogStayOnTop = true;
  EXPECT_TRUE(CreateStyledMessageDialog(u"x", mtError, {mbOK}, mbOK)->stayOnTop);
}

TEST_F(DialogTest, ShowExceptionErrorAddsTheCurrentMessage) {
  auto [outside, console] = Shown([] {
    // Outside a handler there is no current exception, and the text is shown alone. The return
    // value just satisfies the signature that Shown expects.
    ShowExceptionError(u"Texti");
    return mrOk;
  });
  EXPECT_EQ(console, "Villa: Texti\n");
  EXPECT_FALSE(IsHandlingException());

  logged.clear();
  try {
    throw std::runtime_error("disk full");
  } catch (...) {
    EXPECT_TRUE(IsHandlingException());
    // This must run inside the catch block, because the current exception exists only there.
    Shown([] {
      ShowExceptionError(u"Texti");
      return mrOk;
    });
  }
  ASSERT_EQ(logged.size(), 1u);
  // The exception's message comes first, then a line feed and the caller's text.
  EXPECT_EQ(logged[0].first, u"Error: disk full\nTexti");
}

// The kind of item comes first and its key follows in double quotes; just the first of the three
// texts ends with a full stop.
TEST(StockMessages, Texts) {
  EXPECT_EQ(FormatNotExistsMessage(u"Viðskiptamaður", u"100"),
            u"Viðskiptamaður \"100\" er ekki til.");
  EXPECT_EQ(FormatInactiveMessage(u"Vara", u"A1"), u"Vara \"A1\" óvirk");
  EXPECT_EQ(FormatClosedMessage(u"Verk", u"7"), u"Verk \"7\" lokaður");
}

}  // namespace
}  // namespace brennic
