// Collects the texts of the dialogs a test triggers (through the dialog log) and keeps the
// console quiet; the routing state comes back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "foundation/message_dialogs.h"

namespace brennic::test_support {

class DialogCapture {
 public:
  DialogCapture() : fOldLog(DialogLogProc) {
    DialogLogProc = [this](const String& text, int) { fTexts.push_back(text); };
    testing::internal::CaptureStderr();
  }
  ~DialogCapture() {
    testing::internal::GetCapturedStderr();
    DialogLogProc = fOldLog;
  }
  DialogCapture(const DialogCapture&) = delete;
  DialogCapture& operator=(const DialogCapture&) = delete;

  // "Error: <text>" and so on, in the order shown.
  const std::vector<String>& Texts() const { return fTexts; }

 private:
  std::function<void(const String&, int)> fOldLog;
  std::vector<String> fTexts;
};

}  // namespace brennic::test_support
