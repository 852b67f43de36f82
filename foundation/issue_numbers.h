// Publication issue numbers: six digits YYYYNN; "999999" stands for no issue.
#pragma once

#include "platform/text.h"

namespace brennic {

AnsiStr DefaultIssueNumber();
// Empty gives "999999"; six characters stay; longer texts keep their last six; shorter ones are
// zero-padded to YYNN and get the century: "19" when YY is above "80", else "20".
AnsiStr NormalizeIssueNumber(const AnsiStr& text);
// Empty, or six numeric characters. With showError, an invalid number is shown in the error
// dialog.
bool IsValidIssueNumber(const AnsiStr& text, bool showError);
// Empty for a valid number, else the Icelandic error text naming it.
String IssueNumberErrorText(const AnsiStr& text);

}  // namespace brennic
