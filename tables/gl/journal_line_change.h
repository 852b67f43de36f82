// One run of the journal line's field-change hook: the changed field F (some steps replace it),
// the currency-chosen flag C and what the sub-ledger step found, for that run only. Internal to
// the journal line's sources.
#pragma once

#include <cstdint>

#include "platform/text.h"
#include "platform/variant.h"

namespace brennic {

class GLJournalLineObject;
class TTableGLJournalLine;
class TvqDefaultDatabase;
class TvqField;
class TvqTable;
struct JournalLineAddedFields;

struct JournalLineChange {
  JournalLineChange(TTableGLJournalLine& lines, TvqField& changed);

  void Run();

  // The steps (journal_line_change.cpp).
  void SubaccountEntered();
  void StandardTextEntered();
  void JournalTypeChanged();
  void InvoiceNumberChanged();
  void AccountChanged();
  void CustomerLedgerCodeChanged();
  void ReferenceChanged();
  void AmountChanged();
  void LocalAmountFromCurAmount();
  // Step 6 (journal_line_subledger.cpp): the target of the journal type decides the rest.
  void SubLedgerChanged();
  void CustomerOrVendorLine(bool customer);
  void JobLine();
  void AssetLine();
  void LotteryLine(int32_t type);
  // The routines of the hook (journal_line_rates.cpp).
  void RefreshTaxPercent();
  void ApplyAmountInput();
  void ApplyAmountInputToCurAmount();
  void SetExchangeRate(bool force);
  // journal_line_dimensions.cpp
  void ApplyAccountDimensions(const String& account, bool toOffset);
  void SetDimensionDefault(const String& source, int32_t n, int32_t allowPosting,
                           const String& defaultValue, TvqField* target);
  void SubLedgerDimension1Default();
  void ApplyCustomerCurrency(bool useCurrency, const String& currency);

  bool Is(const TvqField* field) const { return F == field; }
  int32_t JournalType() const;
  String Text(const TvqField* field) const;
  // Without change events; the field keeps what the hook wrote.
  void Quiet(TvqField* field, const Variant& value);
  void QuietText(TvqField* field, const String& value) { Quiet(field, Variant::Str(value)); }
  // With change events: the hook runs for the field in turn.
  void Assign(TvqField* field, const Variant& value);
  // The field's value before the current edit; empty outside an edit.
  String OldText(TvqField* field) const;

  TTableGLJournalLine& lines;
  GLJournalLineObject& row;
  const JournalLineAddedFields& in;
  TvqDefaultDatabase& company;
  TvqField* F;
  bool C = false;
  // Step 6 found a ledger code of the sub-ledger: its default department and the target's.
  bool ledgerCodeFound = false;
  String ledgerDim1, targetDim1;
};

// A field of the row a company lookup left its table on.
String RowText(TvqTable& table, const char16_t* name);
bool RowBoolean(TvqTable& table, const char16_t* name);

}  // namespace brennic
