// One validation of a journal line: the reporting shared by its steps (refusals through the
// table, warnings to the caller's list, the offset account's prefix) and the check groups kept in
// their own files. Private to the journal line sources.
#pragma once

#include <cstdint>

#include "platform/format.h"
#include "tables/gl/journal_line_table.h"
#include "tables/validation_messages.h"

namespace brennic {

class GLAccountObject;
class GLJournalLineObject;
class TvqDefaultDatabase;

// The journal types whose sub-ledger the line names.
inline constexpr int32_t kGLJournalType = 0, kCustomerJournalType = 1, kVendorJournalType = 2,
                         kJobJournalType = 3, kAssetJournalType = 5, kDonationJournalType = 8,
                         kLotteryDrawJournalType = 10, kLotteryPrizeJournalType = 11;

// What one run of the account checks is about: the line's own account or the offset account.
struct AccountRun {
  String account;
  TvqField* accountField;
  TvqField* dim1;
  TvqField* dim2;
  TvqField* dim3;
  TvqField* reference;
  // The line's TaxCode for the line's own account; null for the offset account.
  TvqField* taxCode;
  bool isOffset;
};

struct JournalLineValidation {
  JournalLineValidation(TTableGLJournalLine& table, StringList* warningList);

  void Run();

  // A refusal of text formatted with the catalogue id (0: the plain formatter), behind the
  // current prefix unless unprefixed.
  void Refuse(const char16_t* text, const FormatArgs& args, int32_t id, TvqField* field,
              bool unprefixed = false);
  void Warn(const char16_t* text, const FormatArgs& args, int32_t id, bool unprefixed = false);

  int32_t HeadInteger(const char16_t* name);
  String HeadText(const char16_t* name);
  String Value(TvqField* field) const;

  // journal_line_account_checks.cpp
  void RunAccountChecks(const AccountRun& run);
  // journal_line_type_checks.cpp
  void RunJournalTypeChecks();

  TTableGLJournalLine& lines;
  TvqDefaultDatabase& company;
  GLJournalLineObject& line;
  const JournalLineAddedFields& added;
  StringList* warnings;
  TValidationMessages messages;
  // "[Mótbókunarlykill <account>]: " while the offset account's run reports; empty otherwise.
  String prefix;

 private:
  void CheckPeriod();
  void CheckAccounts();
  void CheckAmountTextAndVoucher();
};

}  // namespace brennic
