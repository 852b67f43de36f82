// One run of the account checks of a journal line over one account; private to the journal
// line sources.
#pragma once

#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/journal_line_validation.h"

namespace brennic::journal_line_accounts {

inline bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }
inline bool Flag(TvqField* field) { return field->GetAsBoolean(); }
inline int32_t Code(TvqField* field) { return field->GetAsInteger(); }

enum class Next { kGoOn, kStop };

// One run over one account; A is the run's account number.
class AccountChecks {
 public:
  AccountChecks(JournalLineValidation& v, const AccountRun& run, GLAccountObject& account)
      : v(v), run(run), acc(account), A(run.account) {}

  Next AccountOpen();
  Next CurrencyMarked();
  Next DirectPostingOnly();
  Next PostingAccount();
  Next Vat();
  Next Currency();
  Next Dimensions();
  Next References();
  Next DebitOnly();
  Next CreditOnly();

 private:
  void VatIceland();
  void VatElsewhere();
  void CurrencyAmounts(const String& currency);
  void Dimension1();
  // Dimensions 2 and 3 share their pattern: the texts differ.
  struct DimensionTexts;
  void Dimension(const DimensionTexts& texts, TvqField* value, int32_t rule, const String& own,
                 bool exists, bool closed);
  void FundBankAccount();
  bool HeadIsSystemJournal();

  JournalLineValidation& v;
  const AccountRun& run;
  GLAccountObject& acc;
  const String A;
};

}  // namespace brennic::journal_line_accounts
