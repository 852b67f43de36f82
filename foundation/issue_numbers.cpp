#include "foundation/issue_numbers.h"

#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/text_helpers.h"

namespace brennic {

AnsiStr DefaultIssueNumber() { return "999999"; }

AnsiStr NormalizeIssueNumber(const AnsiStr& text) {
  if (text.empty()) return DefaultIssueNumber();
  if (text.size() >= 6) return text.substr(text.size() - 6);
  const AnsiStr padded = ZeroPadShort(text, 6);
  const AnsiStr yearAndIssue = padded.substr(padded.size() - 4);
  return (yearAndIssue.substr(0, 2) > "80" ? "19" : "20") + yearAndIssue;
}

bool IsValidIssueNumber(const AnsiStr& text, bool showError) {
  const bool valid = text.empty() || (text.size() == 6 && IsNumericShort(text));
  if (!valid && showError) ShowErrorMsg(IssueNumberErrorText(text));
  return valid;
}

String IssueNumberErrorText(const AnsiStr& text) {
  if (IsValidIssueNumber(text, false)) return String();
  return FormatCatalogMessage(
      u"Tölublað þarf að vera 6 tölustafir á forminu ÁÁÁÁTB. T.d. 202001. Formið %s er rangt!",
      {FromAnsi(text)}, 3030625);
}

}  // namespace brennic
